#include <orva/ostrelimpl/ovsornimagematch.h>

#include <gtest/gtest.h>

namespace {

using namespace OvSornImageMatch;

// The order is a preference: where a nine-patch and a plain file are otherwise equal, the
// nine-patch wins.
constexpr Kind ninePatchKinds[] = {Kind::NinePatch, Kind::Plain};

WordSet wordSet(const std::vector<std::string>& words, const std::vector<std::string>& active) {
    WordSet set = 0;
    for (const std::string& a : active)
        for (std::size_t i = 0; i < words.size(); ++i)
            if (words[i] == a) set |= WordSet(1) << i;
    return set;
}

std::string pick(const std::vector<std::string>& files, const char* base,
                 const std::vector<std::string>& words, const std::vector<std::string>& active,
                 double scale = 1) {
    const Table table = buildTable(files, base, words, ninePatchKinds);
    const File* f = choose(table, wordSet(words, active), scale);
    return f ? f->name : std::string();
}

TEST(ImageMatch, TheRule) {
    const std::vector<std::string> files = {"b.9.png",
                                            "b-checked.9.png",
                                            "b-checked-disabled.9.png",
                                            "b-highlighted-disabled.9.png",
                                            "b-highlighted-checked.9.png",
                                            "b-partially-checked-pressed.9.png",
                                            "b-pressed.9.png",
                                            "b-hovered.9.png",
                                            "bx-pressed.9.png",
                                            "b-unknownword.9.png",
                                            "b-pressed.txt",
                                            "other-checked.9.png"};
    const std::vector<std::string> words = {"disabled",          "pressed",     "checked",
                                            "partially-checked", "highlighted", "hovered"};
    struct Case {
        const char* what;
        std::vector<std::string> active;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"no word: the file without words", {}, "b.9.png"},
        {"exact set", {"checked"}, "b-checked.9.png"},
        {"order of the list does not matter", {"disabled", "checked"}, "b-checked-disabled.9.png"},
        {"most words win", {"checked", "disabled", "hovered"}, "b-checked-disabled.9.png"},
        {"ties: earliest list words win",
         {"disabled", "checked", "highlighted"},
         "b-checked-disabled.9.png"},
        {"ties between single words", {"pressed", "hovered"}, "b-pressed.9.png"},
        {"a hyphenated word is one word",
         {"partially-checked", "pressed"},
         "b-partially-checked-pressed.9.png"},
        {"half a hyphenated word is not it", {"checked", "pressed"}, "b-pressed.9.png"},
        {"nothing fits: the file without words", {"disabled"}, "b.9.png"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pick(files, "b", words, c.active), c.expected) << c.what;

    // Files of other bases, unknown words and other extensions never count.
    const Table table = buildTable(files, "b", words, ninePatchKinds);
    for (const File& f : table.files) {
        EXPECT_NE(f.name, "bx-pressed.9.png");
        EXPECT_NE(f.name, "b-unknownword.9.png");
        EXPECT_NE(f.name, "b-pressed.txt");
    }
}

TEST(ImageMatch, BaseWithoutFilesOrWithoutAWordlessFile) {
    EXPECT_EQ(pick({"a.9.png"}, "b", {"pressed"}, {"pressed"}), "");
    EXPECT_EQ(pick({}, "b", {}, {}), "");
    // Only word-carrying files: some fit only when their words are active.
    const std::vector<std::string> drawer = {"d-top.9.png", "d-left.9.png"};
    EXPECT_EQ(pick(drawer, "d", {"top", "left"}, {"left"}), "d-left.9.png");
    EXPECT_EQ(pick(drawer, "d", {"top", "left"}, {}), "");
}

TEST(ImageMatch, KindsAndScales) {
    const std::vector<std::string> files = {"p.png",    "p@2x.png", "p@3x.png",
                                            "p@4x.png", "p.9.png",  "p-on@3x.9.png"};
    struct Case {
        double dpr;
        std::vector<std::string> active;
        const char* expected;
    };
    for (const Case& c : {Case{1, {}, "p.9.png"}, Case{1.5, {}, "p@2x.png"},
                          Case{2, {}, "p@2x.png"}, Case{4, {}, "p@4x.png"}, Case{5, {}, "p@4x.png"},
                          Case{1, {"on"}, "p-on@3x.9.png"}, Case{4, {"on"}, "p-on@3x.9.png"}})
        EXPECT_EQ(pick(files, "p", {"on"}, c.active, c.dpr), c.expected) << c.dpr;
    // The plain selector does not take nine-patch files, and the other way round only as a
    // fallback.
    constexpr Kind plainOnly[] = {Kind::Plain};
    const Table plain = buildTable(files, "p", std::vector<std::string>{"on"}, plainOnly);
    EXPECT_EQ(choose(plain, 1, 1)->name, "p.png");
}

// Words that are made of other words of the list ("a", "a-a", "a-a-a") give a suffix of n parts
// exponentially many splits; which one counts is settled without trying them all.
TEST(ImageMatch, OverlappingHyphenatedWordsOnLongNames) {
    const std::vector<std::string> words = {"a", "a-a", "a-a-a"};
    std::string parts;
    for (int i = 0; i < 60; ++i)
        parts += "-a";
    struct Case {
        std::string suffix;
        bool splits;
        WordSet set; // with the list in its own order: the earliest word at each position
    };
    for (const Case& c :
         {Case{parts, true, 0b001}, Case{parts + "-b", false, 0}, Case{"-b" + parts, false, 0},
          Case{parts + "-", false, 0}, Case{"-a-a", true, 0b001}, Case{"", true, 0}}) {
        WordSet set = 0;
        EXPECT_EQ(splitStates(c.suffix, words, &set), c.splits) << c.suffix;
        if (c.splits) {
            EXPECT_EQ(set, c.set) << c.suffix;
        }
    }
    // Through a table, whose list is tried longest word first: 60 parts are twenty "a-a-a".
    const std::vector<std::string> files = {"s" + parts + ".9.png", "s" + parts + "-b.9.png",
                                            "s-a-a-a-a.9.png"};
    const Table table = buildTable(files, "s", words, ninePatchKinds);
    ASSERT_EQ(table.variants.size(), 2u);
    EXPECT_EQ(table.variants[0].words, WordSet(0b100));
    EXPECT_EQ(table.variants[1].words, WordSet(0b101)); // "a-a-a" then "a"
    EXPECT_EQ(pick(files, "s", words, {"a-a-a"}), files[0]);
}

} // namespace
