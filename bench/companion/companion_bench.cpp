// Metrics of every nine-patch file of the default set through NinePatchImage, against reading
// and decoding the same files with libpng alone; and one selector choice after a state change.
#include <orva/ostrelimpl/ovsornimagematch.h>
#include <orva/ostrelimpl/ovsornimagenames.h>
#include <orva/ostrelimpl/ovsornimageselector.h>
#include <orva/ostrelimpl/ovsornninepatchimage.h>

#include <benchmark/benchmark.h>
#include <png.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::vector<fs::path>& ninePatchFiles() {
    static const std::vector<fs::path> files = [] {
        std::vector<fs::path> out;
        std::error_code error;
        for (const auto& e : fs::directory_iterator(OSTREL_IMAGE_DIR, error))
            if (e.path().string().ends_with(".9.png")) out.push_back(e.path());
        std::sort(out.begin(), out.end());
        return out;
    }();
    return files;
}

void BM_NinePatchImageMetrics(benchmark::State& state) {
    const auto& files = ninePatchFiles();
    if (files.empty()) {
        state.SkipWithError("no image set");
        return;
    }
    std::vector<OvUrl> urls;
    for (const fs::path& f : files)
        urls.push_back(OvUrl::fromLocalFile(OvString::fromUtf8(f.string())));
    OvSornNinePatchImage image;
    double sum = 0;
    for (auto _ : state) {
        for (const OvUrl& url : urls) {
            image.setSource(url);
            sum += image.leftPadding() + image.topInset() + image.implicitWidth();
        }
        image.setSource(OvUrl());
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * std::int64_t(files.size()));
    state.counters["files"] = double(files.size());
}

void BM_PlainLibpngDecode(benchmark::State& state) {
    const auto& files = ninePatchFiles();
    if (files.empty()) {
        state.SkipWithError("no image set");
        return;
    }
    std::vector<std::uint8_t> pixels;
    std::string bytes;
    std::size_t total = 0;
    for (auto _ : state) {
        for (const fs::path& f : files) {
            std::ifstream in(f, std::ios::binary);
            bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            png_image image{};
            image.version = PNG_IMAGE_VERSION;
            if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) continue;
            image.format = PNG_FORMAT_RGBA;
            pixels.resize(PNG_IMAGE_SIZE(image));
            png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr);
            total += pixels.size();
        }
    }
    benchmark::DoNotOptimize(total);
    state.SetItemsProcessed(state.iterations() * std::int64_t(files.size()));
}

const std::vector<const char*> buttonWords = {"disabled",  "pressed", "checked",
                                              "checkable", "focused", "highlighted",
                                              "mirrored",  "flat",    "hovered"};

OvList<OvVariant> buttonStates(const std::vector<const char*>& active) {
    OvList<OvVariant> list;
    for (const char* w : buttonWords) {
        OvVariantMap entry;
        entry[OvString(w)] =
            OvVariant(std::find_if(active.begin(), active.end(), [&](const char* a) {
                          return std::string(a) == w;
                      }) != active.end());
        list.append(OvVariant(entry));
    }
    return list;
}

// A button pressed and released: the engine hands a new state list, the selector chooses.
void BM_SelectorChoiceAfterStateChange(benchmark::State& state) {
    if (ninePatchFiles().empty()) {
        state.SkipWithError("no image set");
        return;
    }
    OvSornNinePatchImageSelector selector;
    selector.setSource(OvUrl(
        OvString::fromUtf8("file://" + std::string(OSTREL_IMAGE_DIR) + "/button-background")));
    const OvList<OvVariant> lists[2] = {buttonStates({"hovered"}),
                                        buttonStates({"pressed", "hovered"})};
    int i = 0;
    for (auto _ : state) {
        selector.setStates(lists[i ^= 1]);
        benchmark::DoNotOptimize(selector.url());
    }
}

// The rule alone on the button's table.
void BM_MatchRule(benchmark::State& state) {
    std::vector<std::string> names;
    for (const fs::path& f : ninePatchFiles())
        names.push_back(f.filename().string());
    const std::vector<std::string> words(buttonWords.begin(), buttonWords.end());
    constexpr OvSornImageMatch::Kind kinds[] = {OvSornImageMatch::Kind::NinePatch,
                                                OvSornImageMatch::Kind::Plain};
    const auto table = OvSornImageMatch::buildTable(names, "button-background", words, kinds);
    OvSornImageMatch::WordSet active = 0;
    for (auto _ : state) {
        active = (active + 0x25) & 0x1ff;
        benchmark::DoNotOptimize(OvSornImageMatch::choose(table, active, 1));
    }
}

// A name whose state suffix splits into the list's words in exponentially many ways ("a",
// "a-a", "a-a-a" against n parts "-a") and then fails on its last word: the time per name
// grows with n, the ratio of the two sizes shows how fast.
void BM_MatchOverlappingWords(benchmark::State& state) {
    const std::vector<std::string> words = {"a", "a-a", "a-a-a"};
    std::string name = "s";
    for (std::int64_t i = 0; i < state.range(0); ++i)
        name += "-a";
    const std::vector<std::string> files = {name + "-b.9.png", name + ".9.png"};
    constexpr OvSornImageMatch::Kind kinds[] = {OvSornImageMatch::Kind::NinePatch};
    for (auto _ : state)
        benchmark::DoNotOptimize(OvSornImageMatch::buildTable(files, "s", words, kinds));
    state.SetComplexityN(state.range(0));
}

// The check of a folder's names once it is listed: the default set's 1,288 names (all asked
// for), and as many names no control asks for, each of which is matched against every base.
void BM_FolderNameCheck(benchmark::State& state) {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& e : fs::directory_iterator(OSTREL_IMAGE_DIR, error))
        names.push_back(e.path().filename().string());
    if (names.empty()) {
        state.SkipWithError("no image set");
        return;
    }
    if (state.range(0) == 1)
        for (std::string& name : names)
            name = "holiday-" + name;
    for (auto _ : state)
        benchmark::DoNotOptimize(OvSornImageNames::check(names));
    state.SetItemsProcessed(state.iterations() * std::int64_t(names.size()));
}

} // namespace

BENCHMARK(BM_NinePatchImageMetrics)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainLibpngDecode)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SelectorChoiceAfterStateChange);
BENCHMARK(BM_MatchRule);
BENCHMARK(BM_FolderNameCheck)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MatchOverlappingWords)->Arg(34)->Arg(68)->Complexity();
BENCHMARK_MAIN();
