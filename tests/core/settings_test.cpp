#include <orva/core/ovsettings.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

namespace {
std::string writeFile(const char* name, const char* text)
{
    std::string path = ::testing::TempDir() + name;
    std::ofstream(path) << text;
    return path;
}
}

TEST(OvSettings, GroupsAndKeys)
{
    const std::string path = writeFile("ostrel-settings.ini", "[Controls]\nStyle=Ostrel\n\n[Ostrel]\nPath=/opt/img\nEmpty=\n"
                                                              "Quoted=\" x \"\n");
    OvSettings settings(OvString(path.c_str()));
    ASSERT_TRUE(settings.isLoaded());
    EXPECT_TRUE(settings.containsGroup(OvString("Ostrel")));
    EXPECT_FALSE(settings.containsGroup(OvString("Ostr")));
    settings.beginGroup(OvString("Ostrel"));
    EXPECT_EQ(settings.value(OvString("Path")).toByteArray().toStdString(), "/opt/img");
    EXPECT_TRUE(settings.value(OvString("Empty")).isValid());
    EXPECT_TRUE(settings.value(OvString("Empty")).toString().isEmpty());
    EXPECT_EQ(settings.value(OvString("Quoted")).toString().toStdString(), " x ");
    EXPECT_FALSE(settings.value(OvString("Style")).isValid());
    EXPECT_FALSE(settings.value(OvString("path")).isValid()); // keys are case-sensitive
    settings.endGroup();
    EXPECT_EQ(settings.value(OvString("Controls/Style")).toString().toStdString(), "Ostrel");
    std::remove(path.c_str());
}

TEST(OvSettings, MissingOrBrokenFileIsEmpty)
{
    OvSettings missing(OvString("/nonexistent/ostrel.ini"));
    EXPECT_FALSE(missing.isLoaded());
    EXPECT_FALSE(missing.value(OvString("Ostrel/Path")).isValid());
    const std::string path = writeFile("ostrel-broken.ini", "[Ostrel\nPath=/x\n");
    OvSettings broken(OvString(path.c_str()));
    EXPECT_FALSE(broken.isLoaded());
    EXPECT_FALSE(broken.value(OvString("Ostrel/Path")).isValid());
    std::remove(path.c_str());
}
