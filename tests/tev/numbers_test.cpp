#include <orva/tev/ovtevnumbers.h>
#include <orva/tev/ovtevtext.h>
#include <orva/tev/ovtevvalue.h>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Same number, telling the zeros apart and NaN equal to NaN.
bool same(double a, double b) {
    if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
    return a == b && std::signbit(a) == std::signbit(b);
}

} // namespace

TEST(TevNumbers, MaxAndMinZerosAndNaN) {
    struct Case {
        double a, b, max, min;
    };
    const Case cases[] = {
        {-0.0, +0.0, +0.0, -0.0},
        {+0.0, -0.0, +0.0, -0.0},
        {-0.0, -0.0, -0.0, -0.0},
        {+0.0, +0.0, +0.0, +0.0},
        {kNaN, 1, kNaN, kNaN},
        {1, kNaN, kNaN, kNaN},
        {kNaN, kNaN, kNaN, kNaN},
        {1, 2, 2, 1},
        {2, 1, 2, 1},
        {-kInf, kInf, kInf, -kInf},
        {-1, -0.0, -0.0, -1},
        {3, 3, 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << ", " << c.b);
        EXPECT_TRUE(same(ovTevMax(c.a, c.b), c.max)) << ovTevMax(c.a, c.b);
        EXPECT_TRUE(same(ovTevMin(c.a, c.b), c.min)) << ovTevMin(c.a, c.b);
    }
}

TEST(TevNumbers, RoundHalvesUp) {
    const std::pair<double, double> cases[] = {
        {0.5, 1},
        {1.5, 2},
        {2.5, 3},
        {-0.5, -0.0},
        {-1.5, -1},
        {-2.5, -2},
        {-0.2, -0.0},
        {0.2, 0},
        {-0.0, -0.0},
        {0.49999999999999994, 0},
        {4503599627370495.5, 4503599627370496},
        {-4503599627370495.5, -4503599627370495},
        {kNaN, kNaN},
        {kInf, kInf},
        {-kInf, -kInf},
        {7, 7},
        {-2.6, -3},
    };
    for (const auto& [x, expected] : cases)
        EXPECT_TRUE(same(ovTevRound(x), expected)) << x << " gave " << ovTevRound(x);
}

TEST(TevNumbers, ToInt32) {
    const std::pair<double, int32_t> cases[] = {
        {2147483648.0, -2147483647 - 1},
        {-1.5, -1},
        {kNaN, 0},
        {kInf, 0},
        {-kInf, 0},
        {-0.0, 0},
        {0, 0},
        {2147483647.0, 2147483647},
        {4294967296.0, 0},
        {4294967297.5, 1},
        {-2147483649.0, 2147483647},
        {1.9, 1},
        {-1e20, -1661992960},
        {3e9, -1294967296},
    };
    for (const auto& [x, expected] : cases)
        EXPECT_EQ(ovTevToInt32(x), expected) << x;
}

TEST(TevNumbers, StringToNumber) {
    const std::pair<const char*, double> cases[] = {
        {"", 0},        {"  ", 0},     {"12", 12},   {" 12 ", 12},       {"-1.5", -1.5},
        {"+3", 3},      {".5", 0.5},   {"5.", 5},    {"1e3", 1000},      {"1E-2", 0.01},
        {"0x1F", 31},   {"0b101", 5},  {"0o17", 15}, {"Infinity", kInf}, {"-Infinity", -kInf},
        {"12px", kNaN}, {"abc", kNaN}, {"1e", kNaN}, {"0x", kNaN},       {"-0x10", kNaN},
        {"inf", kNaN},  {"nan", kNaN}, {".", kNaN},  {"\t\n42\r", 42},   {"1 2", kNaN},
        {"-0", -0.0},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_TRUE(same(ovTevStringToNumber(ovTevUtf16(text)), expected)) << '"' << text << '"';
}

TEST(TevNumbers, NumberToString) {
    const std::pair<double, const char*> cases[] = {
        {0, "0"},
        {-0.0, "0"},
        {1, "1"},
        {-1.5, "-1.5"},
        {0.1, "0.1"},
        {1e21, "1e+21"},
        {1e20, "100000000000000000000"},
        {1.5e-7, "1.5e-7"},
        {0.000001, "0.000001"},
        {123.456, "123.456"},
        {kNaN, "NaN"},
        {kInf, "Infinity"},
        {-kInf, "-Infinity"},
        {2147483648.0, "2147483648"},
        {0.1 + 0.2, "0.30000000000000004"},
    };
    for (const auto& [x, expected] : cases)
        EXPECT_EQ(ovTevUtf8(ovTevNumberToString(x)), expected) << x;
}

TEST(TevNumbers, Truth) {
    struct Case {
        OvTevValue value;
        bool truth;
    };
    int object = 0;
    const Case cases[] = {
        {OvTevValue(0.0), false},
        {OvTevValue(-0.0), false},
        {OvTevValue(kNaN), false},
        {OvTevValue(0.5), true},
        {OvTevValue(-kInf), true},
        {OvTevValue(u""), false},
        {OvTevValue(u"0"), true},
        {OvTevValue(u"false"), true},
        {OvTevValue(), false},
        {OvTevValue::null(), false},
        {OvTevValue(OvTevObjectRef{&object}), true},
        {OvTevValue(OvTevObjectRef{nullptr}), false},
        {OvTevValue(OvTevValue::List{}), true},
        {OvTevValue(OvTevUrl{u""}), true},
        {OvTevValue(false), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.value.toBoolean(), c.truth) << c.value.debugString();
}
