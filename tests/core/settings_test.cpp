/*
 * Writes small settings files to the test's temporary folder, loads them with OvSettings and
 * checks what can be looked up. Warnings go to stderr, so tests that care about them capture it
 * around the constructor, which is where the file is read. A missing file is silent, a malformed
 * line costs only itself, and a path that is no regular file is refused with a warning.
 */
#include <orva/core/ovsettings.h>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <fstream>
#include <string>

namespace {
// Returns the full path for the caller to load and later remove. The name is appended directly, so
// it relies on TempDir() ending in a slash.
std::string writeFile(const char* name, const char* text) {
    std::string path = ::testing::TempDir() + name;
    // The stream is a temporary that is destroyed at the end of this statement, so the text is
    // flushed and closed before anyone opens the path.
    std::ofstream(path) << text;
    return path;
}
} // namespace

TEST(OvSettings, GroupsAndKeys) {
    const std::string path = writeFile(
        "ostrel-settings.ini", "[Controls]\nStyle=Ostrel\n\n[Ostrel]\nPath=/opt/img\nEmpty=\n"
                               "Quoted=\" x \"\n");
    OvSettings settings(OvString(path.c_str()));
    ASSERT_TRUE(settings.isLoaded());
    EXPECT_TRUE(settings.containsGroup(OvString("Ostrel")));
    // A group has to match by its whole name; a prefix is not enough.
    EXPECT_FALSE(settings.containsGroup(OvString("Ostr")));
    // From here to endGroup() keys are relative to Ostrel, so "Style", which belongs to Controls,
    // is not found.
    settings.beginGroup(OvString("Ostrel"));
    EXPECT_EQ(settings.value(OvString("Path")).toByteArray().toStdString(), "/opt/img");
    // A key with nothing after "=" gives a valid but empty value, unlike a missing key, whose
    // value is invalid.
    EXPECT_TRUE(settings.value(OvString("Empty")).isValid());
    EXPECT_TRUE(settings.value(OvString("Empty")).toString().isEmpty());
    // Quotes are removed and protect the spaces inside them.
    EXPECT_EQ(settings.value(OvString("Quoted")).toString().toStdString(), " x ");
    EXPECT_FALSE(settings.value(OvString("Style")).isValid());
    EXPECT_FALSE(settings.value(OvString("path")).isValid()); // keys are case-sensitive
    settings.endGroup();
    // Outside any group, the group is written before the key with a slash.
    EXPECT_EQ(settings.value(OvString("Controls/Style")).toString().toStdString(), "Ostrel");
    std::remove(path.c_str());
}

TEST(OvSettings, MissingFileIsEmptyWithoutWarning) {
    ::testing::internal::CaptureStderr();
    OvSettings missing(OvString("/nonexistent/ostrel.ini"));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_FALSE(missing.isLoaded());
    EXPECT_FALSE(missing.value(OvString("Ostrel/Path")).isValid());
}

// A bad line is named with its number and skipped; the good lines around it are kept.
TEST(OvSettings, BadLinesAreWarnedAboutAndSkipped) {
    const std::string path =
        writeFile("ostrel-broken.ini", "\xEF\xBB\xBF; comment\n[Ostrel\nPath=/x\n"
                                       "[Ostrel]\nnot a setting\n= no key\nPath = /y ; why\r\n");
    ::testing::internal::CaptureStderr();
    OvSettings broken(OvString(path.c_str()));
    const std::string warnings = ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(broken.isLoaded());
    EXPECT_EQ(broken.value(OvString("Path")).toString().toStdString(), "/x"); // before any group
    EXPECT_EQ(broken.value(OvString("Ostrel/Path")).toString().toStdString(), "/y");
    EXPECT_NE(warnings.find(path + ", line 2: a group name without ']'"), std::string::npos)
        << warnings;
    EXPECT_NE(warnings.find(path + ", line 5: neither a [group] nor a key = value"),
              std::string::npos)
        << warnings;
    EXPECT_NE(warnings.find(path + ", line 6: a value without a key"), std::string::npos)
        << warnings;
    EXPECT_EQ(warnings.find("line 7"), std::string::npos) << warnings;
    std::remove(path.c_str());
}

TEST(OvSettings, LongLinesAreRead) {
    // A value of 5001 characters and a group name of 300 must both come back whole.
    const std::string folder = "/" + std::string(5000, 'a');
    const std::string path = writeFile(
        "ostrel-long.ini",
        ("[" + std::string(300, 'G') + "]\nk=v\n[Ostrel]\nPath=" + folder + "\n").c_str());
    OvSettings settings(OvString(path.c_str()));
    EXPECT_EQ(settings.value(OvString("Ostrel/Path")).toString().toStdString(), folder);
    EXPECT_TRUE(settings.containsGroup(OvString::fromUtf8(std::string(300, 'G'))));
    std::remove(path.c_str());
}

// A FIFO or a folder named as the settings file is refused without blocking.
TEST(OvSettings, OnlyRegularFilesAreRead) {
    const std::string fifo = ::testing::TempDir() + "ostrel-settings.fifo";
    // A FIFO left by an aborted run would make mkfifo() fail, because the path already exists.
    std::remove(fifo.c_str());
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Opening a FIFO for reading normally waits for a writer, and there is none here, so a plain
    // open would hang the test.
    for (const std::string& path : {fifo, ::testing::TempDir()}) {
        ::testing::internal::CaptureStderr();
        OvSettings settings(OvString::fromUtf8(path));
        const std::string warnings = ::testing::internal::GetCapturedStderr();
        EXPECT_FALSE(settings.isLoaded());
        EXPECT_NE(warnings.find("settings file " + path + " is not a regular file"),
                  std::string::npos)
            << warnings;
    }
    std::remove(fifo.c_str());
}
