#include <orva/gui/ovimagereader.h>
#include <orva/gui/ovimagewriter.h>
#include <orva/ostrel/ninepatchmarks.h>

#include <gtest/gtest.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

OvImage testPicture() {
    OvImage image(5, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            image.setPixel(x, y,
                           std::uint32_t(x * 50) << 24 | std::uint32_t(y * 80) << 16 | 0x3300 |
                               std::uint32_t(40 + x * 40));
    return image;
}

fs::path tempDir() {
    const fs::path dir = fs::temp_directory_path() / ("sorn-reader-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    return dir;
}

TEST(ImageReader, PngRoundTripFromPathAndFileUrl) {
    const OvImage picture = testPicture();
    const fs::path file = tempDir() / "round@2x.png";
    ASSERT_TRUE(OvImageWriter::writePng(picture, file.string()));
    for (const OvImageReader::Result& r :
         {OvImageReader::read(OvString::fromUtf8(file.string())),
          OvImageReader::read(OvUrl::fromLocalFile(OvString::fromUtf8(file.string()))),
          OvImageReader::read(OvString::fromUtf8("file://" + file.string()))}) {
        ASSERT_TRUE(r.ok()) << r.message;
        EXPECT_EQ(r.image, picture);
        EXPECT_EQ(r.image.devicePixelRatio(), 2);
    }
}

// A file read through its URL is the file's picture, shared by readers until the file changes
// and then read again, whatever its name is written in.
class ImageReaderFileName : public testing::TestWithParam<const char*> {};

TEST_P(ImageReaderFileName, ReadsTheFileAndAgainWhenItChanges) {
    const fs::path folder = tempDir() / (std::string("names-") + GetParam());
    fs::create_directories(folder);
    const fs::path file = folder / (std::string(GetParam()) + "@2x.png");
    const OvUrl url = OvUrl::fromLocalFile(OvString::fromUtf8(file.string()));
    const OvImage first = testPicture();
    // The second picture differs from the first in size as well as pixels, so a stale copy of the
    // first cannot pass for it.
    OvImage second(7, 2);
    second.setPixel(6, 1, 0x336699ff);
    for (const OvImage& picture : {first, second}) {
        ASSERT_TRUE(OvImageWriter::writePng(picture, file.string()));
        const OvImageReader::Result r = OvImageReader::read(url);
        ASSERT_TRUE(r.ok()) << r.message;
        EXPECT_EQ(r.image, picture);
        EXPECT_EQ(r.image.devicePixelRatio(), 2);
        // Equal cache keys for two reads in a row mean that the second one shared the first one's
        // picture.
        EXPECT_EQ(OvImageReader::read(url).image.cacheKey(), r.image.cacheKey());
    }
}

// The names cover plain ASCII, names with bytes outside ASCII, and one that begins in ASCII and
// leaves it only at the end. Each is used for the folder and for the file.
INSTANTIATE_TEST_SUITE_P(Names, ImageReaderFileName,
                         testing::Values("plain", "b\xC3\xBChne", "\xE7\x94\xBB\xE5\x83\x8F",
                                         "ascii-then-\xC3\xA9"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so the index is used instead of the file name.
                             return "Name" + std::to_string(info.index);
                         });

TEST(ImageReader, DamagedBytesGiveErrors) {
    const std::string good = OvImageWriter::encodePng(testPicture());
    ASSERT_GT(good.size(), 40u);
    std::string badCrc = good;
    badCrc[29] ^= 0x01; // inside the header chunk's checksum
    std::string badData = good;
    badData[good.size() - 20] ^= 0x5a; // inside the compressed data or its checksum
    struct Case {
        const char* name;
        std::string bytes;
        OvImageReader::Error error;
    };
    const std::vector<Case> cases = {
        {"empty", "", OvImageReader::UnknownFormat},
        {"not a PNG", "GIF89a and so on", OvImageReader::UnknownFormat},
        {"signature only", good.substr(0, 8), OvImageReader::Truncated},
        {"half a signature", good.substr(0, 4), OvImageReader::Truncated},
        {"cut in the header", good.substr(0, 20), OvImageReader::Truncated},
        {"cut in the data", good.substr(0, good.size() - 16), OvImageReader::Truncated},
        {"no end chunk", good.substr(0, good.size() - 12), OvImageReader::Truncated},
        {"header checksum", badCrc, OvImageReader::Corrupt},
        {"data damaged", badData, OvImageReader::Corrupt},
    };
    for (const Case& c : cases) {
        const OvImageReader::Result r = OvImageReader::decodePng(c.bytes.data(), c.bytes.size());
        EXPECT_EQ(r.error, c.error) << c.name << ": " << r.message;
        EXPECT_TRUE(r.image.isNull()) << c.name;
        EXPECT_FALSE(r.message.empty()) << c.name;
    }
}

TEST(ImageReader, HugeDeclaredSizeIsRefusedBeforeAllocation) {
    std::string png = OvImageWriter::encodePng(testPicture());
    // A width of 100000 in the header, with the header's checksum made to match.
    png[16] = 0, png[17] = 1, png[18] = char(0x86), png[19] = char(0xa0);
    const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(png.data() + 12), 17);
    for (int i = 0; i < 4; ++i)
        png[std::size_t(29 + i)] = char(crc >> (24 - 8 * i) & 0xff);
    const OvImageReader::Result r = OvImageReader::decodePng(png.data(), png.size());
    EXPECT_EQ(r.error, OvImageReader::TooLarge) << r.message;
    EXPECT_TRUE(r.image.isNull());
}

// A file's first bytes are checked before the rest is read: a 1 GiB file (sparse here) that
// is no PNG, or a PNG whose header claims too many pixels, is refused at once.
TEST(ImageReader, FilesAreCheckedBeforeTheyAreRead) {
    std::string claims = OvImageWriter::encodePng(testPicture());
    // 100000 x 100000 in the header.
    for (int at : {16, 20})
        claims[at] = 0, claims[at + 1] = 1, claims[at + 2] = char(0x86),
        claims[at + 3] = char(0xa0);
    struct Case {
        const char* name;
        std::string head;
        long long size;
        OvImageReader::Error error;
        const char* message;
    };
    for (const Case& c :
         {Case{"junk.9.png", "junk, no picture", 1LL << 30, OvImageReader::TooLarge,
               "the file has 1073741824 bytes, more than the limit of 134217728"},
          Case{"junk.png", "junk, no picture", 1LL << 20, OvImageReader::UnknownFormat,
               "not a PNG file"},
          Case{"empty.png", "", 0, OvImageReader::UnknownFormat, "not a PNG file (empty)"},
          Case{"claims.png", claims, 1LL << 20, OvImageReader::TooLarge,
               "the image header gives 100000 x 100000 pixels, more than the limit of 16777216 "
               "(16384 on a side)"}}) {
        const fs::path file = tempDir() / c.name;
        { std::ofstream(file, std::ios::binary) << c.head; }
        fs::resize_file(file, std::uintmax_t(std::max<long long>(c.size, c.head.size())));
        const OvImageReader::Result r = OvImageReader::read(OvString::fromUtf8(file.string()));
        EXPECT_EQ(r.error, c.error) << c.name;
        EXPECT_EQ(r.message, c.message) << c.name;
        EXPECT_TRUE(r.image.isNull()) << c.name;
        fs::remove(file);
    }
}

TEST(ImageReader, MissingFilesAndSchemes) {
    struct Case {
        const char* url;
        OvImageReader::Error error;
    };
    for (const Case& c : {Case{"/nonexistent/x.png", OvImageReader::NotFound},
                          Case{"file:///nonexistent/x.png", OvImageReader::NotFound},
                          Case{"pak:/nonexistent/x.png", OvImageReader::NotFound},
                          Case{":/nonexistent/x.png", OvImageReader::NotFound},
                          Case{"http://example.invalid/x.png", OvImageReader::UnsupportedScheme},
                          Case{"", OvImageReader::NotFound}}) {
        EXPECT_EQ(OvImageReader::read(OvString(c.url)).error, c.error) << c.url;
        EXPECT_EQ(OvImageReader::read(OvUrl(c.url)).error, c.error) << c.url;
    }
}

TEST(ImageReader, ScaleOfFileName) {
    struct Case {
        const char* name;
        int scale;
    };
    for (const Case& c :
         {Case{"a.png", 1}, Case{"a@2x.png", 2}, Case{"a@3x.9.png", 3}, Case{"dir@4x/a.png", 1},
          Case{"a@4x.webp", 4}, Case{"a@5x.png", 1}, Case{"a@2xb.png", 1}, Case{"a@1x.png", 1}})
        EXPECT_EQ(OvImageReader::scaleOfFileName(OvString(c.name).view()), c.scale) << c.name;
}

TEST(ImageReader, ResourcesThroughPakUrlsAndColonPaths) {
    const char* path = "/orva/imports/OrvaSorn/Controls/Ostrel/images/button-background@2x.9.png";
    const OvImageReader::Result viaPak =
        OvImageReader::read(OvUrl(OvString("pak:") + OvString(path)));
    const OvImageReader::Result viaColon = OvImageReader::read(OvString(":") + OvString(path));
    ASSERT_TRUE(viaPak.ok()) << viaPak.message;
    ASSERT_TRUE(viaColon.ok()) << viaColon.message;
    EXPECT_EQ(viaPak.image, viaColon.image);
    EXPECT_EQ(viaPak.image.width(), 90);
    EXPECT_EQ(viaPak.image.height(), 66);
    EXPECT_EQ(viaPak.image.devicePixelRatio(), 2);
}

} // namespace
