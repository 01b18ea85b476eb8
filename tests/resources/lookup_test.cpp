// Path forms and lookups that must fail.

#include "resourcetestutil.h"

#include <orva/core/ovbytearray.h>
#include <orva/core/ovstring.h>
#include <orva/core/ovurl.h>

namespace {

class Lookup : public ::testing::Test {
protected:
    ScopedCollection collection{"/lookup-test/Folder",
                                {{"File.txt", "file"},
                                 {"a b%.txt", "spaced"},
                                 {"Sub/Deep.txt", "deep"},
                                 {"Empty.txt", ""}}};
};

TEST_F(Lookup, PathFormsThatResolve) {
    ASSERT_TRUE(collection.registered());
    for (const char* path : {
             ":/lookup-test/Folder/File.txt",
             ":lookup-test/Folder/File.txt",
             "pak:/lookup-test/Folder/File.txt",
             "pak:///lookup-test/Folder/File.txt",
             "pak:/lookup-test/Folder/Fil%65.txt",
             ":/lookup-test//Folder/./File.txt",
             ":/lookup-test/Folder/Sub/../File.txt",
             "pak:/lookup-test/Folder/File.txt?query#fragment",
         }) {
        EXPECT_EQ(OvResource::read(path), "file") << path;
    }
    EXPECT_EQ(OvResource::read("pak:/lookup-test/Folder/a%20b%25.txt"), "spaced");
    EXPECT_EQ(OvResource::read(":/lookup-test/Folder/a b%.txt"), "spaced");
    EXPECT_EQ(OvResource::read(":/lookup-test/Folder/Empty.txt"), "");
}

TEST_F(Lookup, LookupsThatFail) {
    for (const char* path : {
             ":/lookup-test/Folder/file.txt", // letter case differs
             ":/lookup-test/folder/File.txt",
             ":/LOOKUP-TEST/Folder/File.txt",
             ":/lookup-test/Folder/Missing.txt",
             ":/lookup-test/Folder/File.txt/x", // below a file
             ":/lookup-test/Folder/File.tx",
             ":/lookup-test/Folder/Sub/File.txt", // the name, in another folder
             ":/lookup-test/FolderXFile.txt",     // the same length, no folder there
             "/lookup-test/Folder/File.txt",      // no scheme
             "file:/lookup-test/Folder/File.txt",
             "PAK:/lookup-test/Folder/File.txt", // the scheme is compared exactly
             "pak://host/lookup-test/Folder/File.txt",
             "pak:/lookup-test/Folder/File%2.txt", // malformed escape
             ":/../lookup-test/Folder/File.txt",   // above the root
             "",
         }) {
        EXPECT_FALSE(OvResource::exists(path)) << path;
        EXPECT_FALSE(OvResource::read(path)) << path;
    }
}

TEST_F(Lookup, FoldersExistButDoNotRead) {
    EXPECT_TRUE(OvResource::isFolder(":/lookup-test/Folder"));
    EXPECT_TRUE(OvResource::isFolder(":/lookup-test/Folder/"));
    EXPECT_TRUE(OvResource::isFolder(":/"));
    EXPECT_TRUE(OvResource::exists(":/lookup-test/Folder/Sub"));
    EXPECT_FALSE(OvResource::read(":/lookup-test/Folder/Sub"));
    std::string out = "stale";
    EXPECT_FALSE(OvResource::read(":/lookup-test/Folder/Sub", out));
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(OvResource::list(":/lookup-test/Folder"),
              (std::vector<std::string>{"Empty.txt", "File.txt", "Sub", "a b%.txt"}));
    EXPECT_FALSE(OvResource::list(":/lookup-test/Folder/File.txt"));
    EXPECT_FALSE(OvResource::list(":/lookup-test/Nothing"));
}

TEST_F(Lookup, ToolkitTypes) {
    EXPECT_EQ(OvResource::read(OvUrl("pak:/lookup-test/Folder/a%20b%25.txt"))->toStdString(),
              "spaced");
    EXPECT_TRUE(OvResource::exists(OvUrl("pak:///lookup-test/Folder/File.txt")));
    EXPECT_FALSE(OvResource::exists(OvUrl("file:///lookup-test/Folder/File.txt")));
    EXPECT_FALSE(OvResource::exists(OvUrl("pak://host/lookup-test/Folder/File.txt")));
    EXPECT_TRUE(OvResource::isFolder(OvUrl("pak:/lookup-test/Folder/Sub")));
    EXPECT_EQ(OvResource::read(OvString(":/lookup-test/Folder/Sub/Deep.txt"))->toStdString(),
              "deep");
    EXPECT_FALSE(OvResource::read(OvString(":/lookup-test/Folder/sub/Deep.txt")));
    const auto names = OvResource::list(OvString(":/lookup-test/Folder/Sub"));
    ASSERT_TRUE(names);
    ASSERT_EQ(names->size(), 1u);
    EXPECT_EQ((*names)[0], OvString("Deep.txt"));
    EXPECT_EQ(OvResource::list(OvUrl("pak:/lookup-test/Folder/Sub"))->size(), 1u);
}

TEST(LookupOrder, TheMostRecentCollectionWinsForAFileInBoth) {
    ScopedCollection older("/order-test", {{"same.txt", "older"}, {"only-older.txt", "o"}});
    ScopedCollection newer("/order-test", {{"same.txt", "newer"}});
    EXPECT_EQ(OvResource::read(":/order-test/same.txt"), "newer");
    EXPECT_EQ(OvResource::read(":/order-test/only-older.txt"), "o");
    EXPECT_EQ(OvResource::list(":/order-test"),
              (std::vector<std::string>{"only-older.txt", "same.txt"}));
    newer.unregister();
    EXPECT_EQ(OvResource::read(":/order-test/same.txt"), "older");
}

TEST(LookupOrder, OneNameInSeveralFoldersReadsEachFoldersFile) {
    ScopedCollection c(
        "/names-test",
        {{"a/same.txt", "a"}, {"b/same.txt", "b"}, {"a/b/same.txt", "ab"}, {"same.txt", "top"}});
    EXPECT_EQ(OvResource::read(":/names-test/a/same.txt"), "a");
    EXPECT_EQ(OvResource::read(":/names-test/b/same.txt"), "b");
    EXPECT_EQ(OvResource::read(":/names-test/a/b/same.txt"), "ab");
    EXPECT_EQ(OvResource::read(":/names-test/same.txt"), "top");
    EXPECT_FALSE(OvResource::exists(":/names-test/b/a/same.txt"));
    EXPECT_TRUE(OvResource::isFolder(":/names-test/a/b"));
}

TEST(LookupOrder, ManyEntriesInOneFolderAreAllFound) {
    std::vector<pakc::InputFile> files;
    for (int i = 0; i < 500; ++i)
        files.push_back({"f" + std::to_string(i), std::to_string(i * 7)});
    ScopedCollection c("/many", files);
    for (int i = 0; i < 500; ++i)
        EXPECT_EQ(OvResource::read(":/many/f" + std::to_string(i)), std::to_string(i * 7));
    EXPECT_FALSE(OvResource::exists(":/many/f500"));
    EXPECT_EQ(OvResource::list(":/many")->size(), 500u);
}

} // namespace
