// The decoded-picture cache behind OvImageReader::read: one decoded copy per file version,
// shared by its readers, bounded in bytes with the least recently read pictures dropped first.
#include <orva/gui/ovanimatedimage.h>
#include <orva/gui/ovimagereader.h>
#include <orva/gui/ovimagewriter.h>
#include <orva/gui/ovpicturecache.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

OvImage filled(int width, int height, std::uint32_t rrggbbaa) {
    OvImage image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, rrggbbaa);
    return image;
}

class PictureCache : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("sorn-picture-cache-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        OvPictureCache::clear();
    }
    void TearDown() override {
        OvPictureCache::setLimit(OvPictureCache::defaultLimit);
        OvPictureCache::clear();
        fs::remove_all(dir);
    }
    std::string write(const std::string& name, const OvImage& picture) {
        const std::string path = (dir / name).string();
        EXPECT_TRUE(OvImageWriter::writePng(picture, path));
        return path;
    }
    static OvImage read(const std::string& path) {
        OvImageReader::Result r = OvImageReader::read(OvString::fromUtf8(path));
        EXPECT_TRUE(r.ok()) << path << ": " << r.message;
        return r.image;
    }
    fs::path dir;
};

TEST_F(PictureCache, ReadersShareOnePictureUntilTheFileChanges) {
    const std::string path = write("a.png", filled(8, 4, 0xff0000ff));
    const OvImage first = read(path), second = read(path);
    EXPECT_EQ(first.cacheKey(), second.cacheKey());
    EXPECT_EQ(OvPictureCache::count(), 1u);
    EXPECT_EQ(OvPictureCache::bytes(), 8u * 4u * 4u);

    // A writer gets pixels of its own; the cache keeps the file's.
    OvImage edited = first;
    edited.setPixel(0, 0, 0x00ff00ff);
    EXPECT_NE(edited.cacheKey(), first.cacheKey());
    EXPECT_EQ(read(path), filled(8, 4, 0xff0000ff));

    // Same size, a later modification time: read again.
    write("a.png", filled(8, 4, 0x0000ffff));
    fs::last_write_time(path, fs::last_write_time(path) + std::chrono::seconds(2));
    const OvImage changed = read(path);
    EXPECT_EQ(changed, filled(8, 4, 0x0000ffff));
    EXPECT_NE(changed.cacheKey(), first.cacheKey());
    EXPECT_EQ(OvPictureCache::count(), 1u);

    // A file that is gone is not served from the cache.
    fs::remove(path);
    EXPECT_EQ(OvImageReader::read(OvString::fromUtf8(path)).error, OvImageReader::NotFound);
}

// A path, its URL and the URL prepared once read one cached picture, and each sees the file
// change.
TEST_F(PictureCache, PathUrlAndPreparedUrlShareOneEntry) {
    const std::string path = write("b.png", filled(6, 3, 0x123456ff));
    const OvUrl url = OvUrl::fromLocalFile(OvString::fromUtf8(path));
    const OvImageReader::PreparedUrl prepared(url);
    EXPECT_EQ(prepared.url(), url);
    struct Reader {
        const char* name;
        std::function<OvImageReader::Result()> read;
    };
    const Reader readers[] = {
        {"path", [&] { return OvImageReader::read(OvString::fromUtf8(path)); }},
        {"url", [&] { return OvImageReader::read(url); }},
        {"prepared url", [&] { return OvImageReader::read(prepared); }},
    };
    const std::uint64_t first = read(path).cacheKey();
    for (const Reader& r : readers)
        EXPECT_EQ(r.read().image.cacheKey(), first) << r.name;
    EXPECT_EQ(OvPictureCache::count(), 1u);

    for (const Reader& r : readers) {
        const std::uint32_t colour = 0x10000000u * std::uint32_t(&r - readers + 1) + 0xff;
        write("b.png", filled(6, 3, colour));
        fs::last_write_time(path, fs::last_write_time(path) +
                                      std::chrono::seconds(2 * (&r - readers + 1)));
        EXPECT_EQ(r.read().image, filled(6, 3, colour)) << r.name;
    }
    fs::remove(path);
    for (const Reader& r : readers)
        EXPECT_EQ(r.read().error, OvImageReader::NotFound) << r.name;
}

TEST_F(PictureCache, BoundedInBytesLeastRecentlyReadDroppedFirst) {
    const std::size_t each = 16 * 16 * 4;
    OvPictureCache::setLimit(2 * each);
    const std::string a = write("a.png", filled(16, 16, 0x112233ff));
    const std::string b = write("b.png", filled(16, 16, 0x445566ff));
    const std::string c = write("c.png", filled(16, 16, 0x778899ff));
    const std::uint64_t keyA = read(a).cacheKey(), keyB = read(b).cacheKey();
    EXPECT_EQ(read(a).cacheKey(), keyA); // a is now the most recent
    read(c);
    EXPECT_EQ(OvPictureCache::count(), 2u);
    EXPECT_EQ(OvPictureCache::bytes(), 2 * each);
    EXPECT_EQ(read(a).cacheKey(), keyA);
    EXPECT_NE(read(b).cacheKey(), keyB); // b was dropped and decoded again

    // A picture larger than the whole limit is read but not kept; a lower limit drops at once.
    const std::string big = write("big.png", filled(64, 64, 0xffffffff));
    EXPECT_EQ(read(big).width(), 64);
    EXPECT_EQ(OvPictureCache::count(), 2u);
    OvPictureCache::setLimit(each);
    EXPECT_EQ(OvPictureCache::count(), 1u);
    EXPECT_LE(OvPictureCache::bytes(), each);
}

// Readers on several threads, with a limit that keeps dropping pictures while they read.
TEST_F(PictureCache, ReadFromManyThreads) {
    std::vector<std::string> paths;
    std::vector<OvImage> expected;
    for (int i = 0; i < 4; ++i) {
        expected.push_back(filled(12, 10, 0x10203000u + std::uint32_t(i) * 0x10000000u + 0xff));
        paths.push_back(write("t" + std::to_string(i) + ".png", expected.back()));
    }
    OvPictureCache::setLimit(2 * 12 * 10 * 4);
    std::vector<std::thread> threads;
    std::vector<int> wrong(8, 0);
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([&, t] {
            for (int k = 0; k < 200; ++k) {
                const std::size_t i = std::size_t(k + t) % paths.size();
                if (!(OvImageReader::read(OvString::fromUtf8(paths[i])).image == expected[i]))
                    ++wrong[std::size_t(t)];
            }
        });
    for (std::thread& t : threads)
        t.join();
    EXPECT_EQ(wrong, std::vector<int>(8, 0));
    EXPECT_LE(OvPictureCache::bytes(), OvPictureCache::limit());
}

// Animations read and drawn on several threads, with a limit that holds a few frames only: the
// cache keeps dropping frames, and whole animations, while others decode them.
TEST_F(PictureCache, AnimationFramesFromManyThreads) {
    const std::string path = std::string(OSTREL_IMAGE_DIR) + "/busyindicator-animation.webp";
    std::ifstream in(path, std::ios::binary);
    if (!in) GTEST_SKIP() << "no image set";
    std::stringstream bytes;
    bytes << in.rdbuf();
    const std::string file = bytes.str();
    OvAnimatedImage all;
    ASSERT_TRUE(OvAnimatedImage::decodeWebP(file.data(), file.size(), all).ok());
    const int frames = all.frameCount();
    OvPictureCache::setLimit(5 * std::size_t(all.width()) * std::size_t(all.height()) * 4);
    const OvUrl url = OvUrl::fromLocalFile(OvString::fromUtf8(path));
    std::vector<std::thread> threads;
    std::vector<int> wrong(8, 0);
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([&, t] {
            for (int k = 0; k < 120; ++k) {
                OvAnimatedImage animation;
                if (!OvAnimatedImage::read(url, animation).ok()) {
                    ++wrong[std::size_t(t)];
                    continue;
                }
                // Forwards from a frame of its own, now and then back to an earlier one.
                const int i = (k * 7 + t * 3) % frames;
                for (int f : {i, (i + 1) % frames, i / 2})
                    if (!(animation.frameImage(f) == all.frameImage(f))) ++wrong[std::size_t(t)];
            }
        });
    for (std::thread& t : threads)
        t.join();
    EXPECT_EQ(wrong, std::vector<int>(8, 0));
    EXPECT_LE(OvPictureCache::bytes(), OvPictureCache::limit());
}

} // namespace
