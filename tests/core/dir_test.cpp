#include <orva/core/ovdir.h>

#include <gtest/gtest.h>

TEST(OvDir, CleanPath) {
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {"", ""},
        {"/", "/"},
        {"//", "/"},
        {".", "."},
        {"./", "."},
        {"/orva/./imports//OrvaSorn/", "/orva/imports/OrvaSorn"},
        {"/a/b/../c", "/a/c"},
        {"/a/../../b", "/b"},  // cannot climb above the root
        {"a/../../b", "../b"}, // a relative path keeps the climb
        {"a/..", "."},
        {"a//b///c/", "a/b/c"},
        {"/..", "/"},
        {"../x/./y", "../x/y"},
        {"orva/x.tev", "orva/x.tev"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OvDir::cleanPath(OvString(c.in)).toStdString(), c.out) << '"' << c.in << '"';
}
