#include <orva/core/ovobject.h>
#include <orva/core/ovvariant.h>

#include <gtest/gtest.h>

#include <cmath>

TEST(OvVariant, InvalidState) {
    OvVariant v;
    EXPECT_FALSE(v.isValid());
    EXPECT_FALSE(v.metaType().isValid());
    EXPECT_EQ(v.data(), nullptr);
    EXPECT_FALSE(v.toBool());
    EXPECT_TRUE(std::isnan(v.toDouble()));
    EXPECT_EQ(v, OvVariant());
}

TEST(OvVariant, CopyMoveAndTypedAccess) {
    OvVariant a(OvString("pak:/x"));
    OvVariant b = a;
    EXPECT_EQ(a, b);
    EXPECT_NE(a.data(), b.data());
    ASSERT_NE(b.get<OvString>(), nullptr);
    EXPECT_EQ(b.get<double>(), nullptr);
    OvVariant c = std::move(a);
    EXPECT_FALSE(a.isValid());
    EXPECT_EQ(c.value<OvString>(), OvString("pak:/x"));
    EXPECT_NE(OvVariant(1), OvVariant(1.0)); // different types
}

TEST(OvVariant, ToNumber) {
    struct Case {
        OvVariant value;
        double expected;
    };
    const Case cases[] = {
        {OvVariant(true), 1},      {OvVariant(false), 0},
        {OvVariant(7), 7},         {OvVariant(-2.5), -2.5},
        {OvVariant("  12  "), 12}, {OvVariant(""), 0},
        {OvVariant("0x1F"), 31},   {OvVariant("1e3"), 1000},
        {OvVariant(".5"), 0.5},    {OvVariant("-Infinity"), -INFINITY},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.value.toDouble(), c.expected) << c.value.toString().toStdString();
    for (const char* text : {"12px", "1e", "--1", "0x", "infinity", "\xC3\xA9"})
        EXPECT_TRUE(std::isnan(OvVariant(text).toDouble())) << text;
}

TEST(OvVariant, ToStringAndBool) {
    struct Case {
        double number;
        const char* text;
    };
    const Case cases[] = {{0, "0"},
                          {-0.0, "0"},
                          {1.5, "1.5"},
                          {100, "100"},
                          {1e21, "1e+21"},
                          {1e20, "100000000000000000000"},
                          {1e-7, "1e-7"},
                          {0.000001, "0.000001"},
                          {-3.25, "-3.25"},
                          {NAN, "NaN"},
                          {INFINITY, "Infinity"},
                          {0.1 + 0.2, "0.30000000000000004"},
                          {123456.789, "123456.789"}};
    for (const Case& c : cases)
        EXPECT_EQ(OvVariant(c.number).toString().toStdString(), c.text);
    EXPECT_EQ(OvVariant(true).toString().toStdString(), "true");
    EXPECT_EQ(OvVariant(OvUrl(OvString("pak:/x/"))).toString().toStdString(), "pak:/x/");
    EXPECT_FALSE(OvVariant(NAN).toBool());
    EXPECT_FALSE(OvVariant(-0.0).toBool());
    EXPECT_TRUE(OvVariant("false").toBool()); // non-empty text is true
    EXPECT_FALSE(OvVariant("").toBool());
    EXPECT_FALSE(OvVariant(static_cast<OvObject*>(nullptr)).toBool());
}

TEST(OvVariant, ToInt32) {
    struct Case {
        double in;
        int out;
    };
    const Case cases[] = {{2147483648.0, -2147483647 - 1},
                          {-1.5, -1},
                          {NAN, 0},
                          {INFINITY, 0},
                          {-INFINITY, 0},
                          {4294967297.0, 1},
                          {-2147483649.0, 2147483647},
                          {3.99, 3}};
    for (const Case& c : cases)
        EXPECT_EQ(OvVariant(c.in).toInt(), c.out) << c.in;
}

TEST(OvVariant, ObjectPointers) {
    OvObject object;
    OvVariant v(&object);
    EXPECT_EQ(v.toObject(), &object);
    EXPECT_EQ(v.value<OvObject*>(), &object);
    EXPECT_TRUE(v.toBool());
    EXPECT_EQ(OvVariant(42).toObject(), nullptr);
}
