#include <orva/core/ovenv.h>
#include <orva/core/ovhash.h>
#include <orva/core/ovstring.h>

#include <gtest/gtest.h>

#include <cstdlib>

TEST(OvString, NullAndEmptyAreDistinct) {
    OvString null;
    OvString empty = OvString::fromUtf8("");
    EXPECT_TRUE(null.isNull());
    EXPECT_TRUE(null.isEmpty());
    EXPECT_FALSE(empty.isNull());
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_EQ(null, empty); // equality compares code units only
    EXPECT_TRUE(OvString(static_cast<const char*>(nullptr)).isNull());
}

TEST(OvString, Utf8RoundTripAndSurrogates) {
    OvString s = OvString::fromUtf8("a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"); // a é € 😀
    ASSERT_EQ(s.size(), 5);
    EXPECT_EQ(s.at(1), u'\u00E9');
    EXPECT_EQ(s.at(2), u'\u20AC');
    EXPECT_EQ(s.at(3), 0xD83D);
    EXPECT_EQ(s.at(4), 0xDE00);
    EXPECT_EQ(s.toUtf8().toStdString(), "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80");
}

TEST(OvString, InvalidUtf8BecomesReplacementCharacters) {
    struct Case {
        const char* bytes;
        std::u16string expected;
    };
    const Case cases[] = {
        {"a\xFF"
         "b",
         u"a\uFFFDb"},
        {"\xC3", u"\uFFFD"},           // truncated two-byte sequence
        {"\xE2\x82", u"\uFFFD"},       // truncated three-byte sequence: one maximal subpart
        {"\xC0\xAF", u"\uFFFD\uFFFD"}, // overlong encoding
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},           // encoded surrogate
        {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"}, // above U+10FFFF
        {"\x80x", u"\uFFFDx"},                             // stray continuation byte
    };
    for (const Case& c : cases) {
        OvString s = OvString::fromUtf8(c.bytes);
        EXPECT_EQ(std::u16string(s.view()), c.expected) << c.bytes;
    }
    // A lone surrogate encodes as U+FFFD.
    EXPECT_EQ(OvString(std::u16string(1, char16_t(0xD800))).toUtf8().toStdString(), "\xEF\xBF\xBD");
}

TEST(OvString, Latin1AndEditing) {
    OvString s = OvString::fromLatin1("caf\xE9");
    EXPECT_EQ(s.size(), 4);
    EXPECT_EQ(s.at(3), 0xE9);
    EXPECT_EQ(s.toLatin1().toStdString(), "caf\xE9");
    s.append(OvString("/"));
    EXPECT_TRUE(s.endsWith(u'/'));
    s.prepend(OvString("/"));
    EXPECT_TRUE(s.startsWith(OvString("/caf")));
    EXPECT_EQ(s.mid(1, 3), OvString("caf"));
    EXPECT_EQ(s.mid(10), OvString(""));
    EXPECT_LT(OvString("B"), OvString("a")); // by code units
}

TEST(OvHash, SeededAndConsistentWithTable) {
    const std::size_t seed = OvHashSeed::globalSeed();
    EXPECT_EQ(seed, OvHashSeed::globalSeed());
    EXPECT_EQ(ovHash(OvString("abc"), 1), ovHash(OvString("abc"), 1));
    EXPECT_NE(ovHash(OvString("abc"), 1), ovHash(OvString("abc"), 2));
    OvStringHash<int> table;
    table.emplace(OvString("/orva/x"), 1);
    table.emplace(OvString("/orva/y"), 2);
    EXPECT_EQ(table.at(OvString("/orva/y")), 2);
    EXPECT_EQ(table.count(OvString("/Orva/y")), 0u);
    EXPECT_EQ(table.find(std::u16string_view(u"/orva/x"))->second, 1);
}

TEST(OvEnv, UnsetIsNullAndEmptyIsNot) {
    ::unsetenv("OSTREL_TEST_VARIABLE");
    EXPECT_TRUE(ovgetenv("OSTREL_TEST_VARIABLE").isNull());
    ::setenv("OSTREL_TEST_VARIABLE", "", 1);
    OvByteArray empty = ovgetenv("OSTREL_TEST_VARIABLE");
    EXPECT_FALSE(empty.isNull());
    EXPECT_TRUE(empty.isEmpty());
    ::setenv("OSTREL_TEST_VARIABLE", "/opt/img", 1);
    EXPECT_EQ(ovgetenv("OSTREL_TEST_VARIABLE").toStdString(), "/opt/img");
    ::unsetenv("OSTREL_TEST_VARIABLE");
}
