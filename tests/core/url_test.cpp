#include <orva/core/ovurl.h>

#include <gtest/gtest.h>

TEST(OvUrl, Parsing) {
    struct Case {
        const char* text;
        bool valid;
        const char* scheme;
        const char* path;
        const char* toString;
    };
    const Case cases[] = {
        {"pak:/orva/imports/OrvaSorn/Controls/Ostrel/Button.tev", true, "pak",
         "/orva/imports/OrvaSorn/Controls/Ostrel/Button.tev",
         "pak:/orva/imports/OrvaSorn/Controls/Ostrel/Button.tev"},
        {"pak:images/x.png", true, "pak", "images/x.png", "pak:images/x.png"},
        {"pak:", true, "pak", "", "pak:"},
        {"PAK:/x", true, "pak", "/x", "pak:/x"},
        {"pak:/a%20b/%C3%A9", true, "pak", "/a b/\xC3\xA9", "pak:/a b/\xC3\xA9"},
        {"pak:/%2e%2e/x", true, "pak", "/../x", "pak:/../x"},
        {"pak:/100%", true, "pak", "/100%", "pak:/100%25"}, // tolerant: stray percent kept
        {"pak:/%zz", true, "pak", "/%zz", "pak:/%25zz"},
        {"file:///home/u/img/", true, "file", "/home/u/img/", "file:///home/u/img/"},
        {"file://host/share/x", true, "file", "/share/x", "file://host/share/x"},
        {"button-background.png", true, "", "button-background.png", "button-background.png"},
        {"images/x.9.png?x=1#top", true, "", "images/x.9.png", "images/x.9.png?x=1#top"},
        {":/themes/dark/", false, "", "", ""}, // ':' in the first segment of a relative reference
        {"http://h:80x/y", true, "http", "/y", "http://h:80x/y"},
        {"  pak:/x  ", true, "pak", "/x", "pak:/x"},
    };
    for (const Case& c : cases) {
        OvUrl url(OvString(c.text));
        EXPECT_EQ(url.isValid(), c.valid) << c.text;
        EXPECT_EQ(url.scheme().toStdString(), c.scheme) << c.text;
        EXPECT_EQ(url.path().toStdString(), c.path) << c.text;
        EXPECT_EQ(url.toString().toStdString(), c.toString) << c.text;
    }
}

TEST(OvUrl, StrictModeRejectsMalformedInput) {
    for (const char* text : {"pak:/%zz", "pak:/100%", "pak:/a b", "pak:/%4"}) {
        OvUrl url(OvString(text), OvUrl::StrictMode);
        EXPECT_FALSE(url.isValid()) << text;
        EXPECT_TRUE(url.toString().isEmpty()) << text;
    }
    EXPECT_TRUE(OvUrl(OvString("pak:/%41"), OvUrl::StrictMode).isValid());
    // Tolerant mode keeps what strict mode refuses.
    EXPECT_EQ(OvUrl(OvString("pak:/a b\x7F"), OvUrl::TolerantMode).path().toStdString(),
              "/a b\x7F");
}

TEST(OvUrl, EmptyAndGarbageNeverCrash) {
    EXPECT_TRUE(OvUrl().isEmpty());
    EXPECT_TRUE(OvUrl(OvString("")).isEmpty());
    EXPECT_TRUE(OvUrl(OvString("   ")).isEmpty());
    for (const char* text :
         {":", "::::", "%", "//", "?#", "a:b:c", "\x01\x02", "[::1", "pak://", "#"}) {
        OvUrl url{OvString(text)};
        (void)url.toString();
        (void)url.path();
    }
    OvUrl invalid{OvString(":x")};
    EXPECT_FALSE(invalid.isValid());
    EXPECT_FALSE(invalid.isEmpty());
}

TEST(OvUrl, LocalFiles) {
    EXPECT_EQ(OvUrl::fromLocalFile(OvString("/opt/img/")).toString().toStdString(),
              "file:///opt/img/");
    EXPECT_EQ(OvUrl::fromLocalFile(OvString("/")).toString().toStdString(), "file:///");
    EXPECT_EQ(OvUrl::fromLocalFile(OvString("paket/img/")).toString().toStdString(),
              "file:paket/img/");
    EXPECT_EQ(OvUrl::fromLocalFile(OvString("file:///x/")).path().toStdString(), "file:///x/");
    EXPECT_EQ(OvUrl::fromLocalFile(OvString("/a b%/")).toString().toStdString(), "file:///a b%25/");
    // The characters a path escapes: reserved ones, control characters and DEL; others stay.
    EXPECT_EQ(OvUrl::fromLocalFile(OvString("/a?b#c\x01-\x7F~@[z/")).toString().toStdString(),
              "file:///a%3Fb%23c%01-%7F~@[z/");
    EXPECT_TRUE(OvUrl::fromLocalFile(OvString("")).isEmpty());
    EXPECT_EQ(OvUrl::fromLocalFile(OvString("/x")).toLocalFile().toStdString(), "/x");
}

TEST(OvUrl, ResolvesRelativeReferences) {
    OvUrl base(OvString("pak:/orva/imports/OrvaSorn/Controls/Ostrel/Button.tev"));
    EXPECT_EQ(base.resolved(OvUrl(OvString("images/x.png"))).toString().toStdString(),
              "pak:/orva/imports/OrvaSorn/Controls/Ostrel/images/x.png");
    EXPECT_EQ(base.resolved(OvUrl(OvString("../impl/y.tev"))).toString().toStdString(),
              "pak:/orva/imports/OrvaSorn/Controls/impl/y.tev");
    EXPECT_EQ(base.resolved(OvUrl(OvString("/z"))).toString().toStdString(), "pak:/z");
    EXPECT_EQ(base.resolved(OvUrl(OvString("file:///q"))).toString().toStdString(), "file:///q");
    OvUrl dir = OvUrl::fromLocalFile(OvString("/opt/img/"));
    EXPECT_EQ(dir.resolved(OvUrl(OvString("a.png"))).toString().toStdString(),
              "file:///opt/img/a.png");
}

TEST(OvUrl, EqualWhenTheirTextsAre) {
    struct Case {
        const char* a;
        const char* b;
        bool equal;
    };
    // Spelling that parsing evens out, such as "%20" or an uppercase scheme, makes no difference.
    // A "?" or "#" with nothing after it does, as it stays in the text.
    const Case cases[] = {
        {"pak:/a/b.png", "pak:/a/b.png", true},
        {"pak:/a%20b", "pak:/a b", true},
        {"pak:/100%", "pak:/100%25", true},
        {"PAK:/x", "pak:/x", true},
        {"pak:/x", "pak:/y", false},
        {"pak:/x", "pak:/x/", false},
        {"pak:/x?", "pak:/x", false},
        {"pak:/x?a", "pak:/x?b", false},
        {"pak:/x#", "pak:/x", false},
        {"pak:/x#a", "pak:/x#a", true},
        {"file://h/x", "file:///x", false},
        {"file:///x", "x", false},
        {":x", ":y", true}, // invalid ones alike
        {":x", "pak:/x", false},
        {"", "", true},
        {"", "pak:", false},
    };
    for (const Case& c : cases) {
        const OvUrl a{OvString(c.a)}, b{OvString(c.b)};
        EXPECT_EQ(a == b, c.equal) << c.a << " / " << c.b;
        EXPECT_EQ(b == a, c.equal) << c.b << " / " << c.a;
        // Ties equality to the text for each pair. An invalid URL has an empty text but is not
        // isEmpty(), so emptiness is compared as well.
        EXPECT_EQ(a == b, a.isEmpty() == b.isEmpty() && a.toString() == b.toString())
            << c.a << " / " << c.b;
    }
}
