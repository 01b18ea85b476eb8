// Reading through the resource system against the bare work: one hash of the path and a memcpy
// for the plain images, zlib inflate for a compressed source. Prints the ratios after the run.

#include "benchratios.h"

#include <orva/core/ovresource.h>

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <cstdio>
#include <cstring>
#include <functional>

namespace {

// Each benchmark moves the same bytes either through the resource system or by the bare operation
// beneath it, so that the ratio shows what the resource layer adds. The image list and the choice
// of compressed source are made once and shared by both sides. The buffers are reused across
// iterations, and each result is exposed to the optimiser so that the copying really takes place.
const std::string moduleFolder = ":/orva/imports/OrvaSorn/Controls/Ostrel/";

struct Image {
    std::string path;
    // A view, not a copy: it is kept after the opened entry is gone, so it relies on the
    // resource's stored bytes staying in place.
    std::string_view stored;
};

// Filled on the first call. A folder that can't be listed counts as empty, and the image loops
// then have nothing to do.
const std::vector<Image>& images() {
    static const std::vector<Image> list = [] {
        std::vector<Image> result;
        for (const std::string& name :
             OvResource::list(moduleFolder + "images").value_or(std::vector<std::string>{}))
            result.push_back({moduleFolder + "images/" + name,
                              OvResource::open(moduleFolder + "images/" + name)->stored});
        return result;
    }();
    return list;
}

// The first compressed control source of the module, else the packed fixture.
const std::string& compressedSource() {
    static const std::string path = [] {
        for (const std::string& name :
             OvResource::list(moduleFolder).value_or(std::vector<std::string>{})) {
            const auto e = OvResource::open(moduleFolder + name);
            // The entry is tested before its compressed flag is read, since opening a listed name
            // may give nothing.
            if (name.ends_with(".tev") && e && e->compressed) return moduleFolder + name;
        }
        // Reached when no listed name is both a .tev file and compressed.
        return std::string(":/ostrel-bench/Repeated.tev");
    }();
    return path;
}

std::uint64_t totalBytes() {
    std::uint64_t n = 0;
    for (const Image& i : images())
        n += i.stored.size();
    return n;
}

// The bare work for every image: a memcpy of its bytes, with one hash of its path first when
// `hashPath` (the least a lookup by path can do).
void copyImages(benchmark::State& state, bool hashPath) {
    std::string buffer;
    std::size_t largest = 0;
    for (const Image& i : images())
        largest = std::max(largest, i.stored.size());
    // Sized once for the largest image, so nothing is allocated while timing: images of 300, 1200
    // and 500 bytes share a buffer of 1200.
    buffer.resize(largest);
    for (auto _ : state) {
        for (const Image& i : images()) {
            // The hash is otherwise unused, and without DoNotOptimize the compiler could remove
            // it.
            if (hashPath) benchmark::DoNotOptimize(std::hash<std::string_view>()(i.path));
            std::memcpy(buffer.data(), i.stored.data(), i.stored.size());
            benchmark::DoNotOptimize(buffer.data());
            // Together with the exposed pointer this forces the copied bytes to be written, as
            // each copy would otherwise be overwritten by the next without being read.
            benchmark::ClobberMemory();
        }
    }
    // Ten iterations over images of 2,000 bytes in total count as 20,000 bytes, which turns the
    // time into a throughput.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * totalBytes()));
    state.counters["files"] = static_cast<double>(images().size());
}

void BM_ImagesMemcpy(benchmark::State& state) {
    copyImages(state, false);
}

void BM_ImagesHashMemcpy(benchmark::State& state) {
    copyImages(state, true);
}

void BM_ImagesRead(benchmark::State& state) {
    std::string buffer;
    for (auto _ : state) {
        for (const Image& i : images()) {
            // The read fills the same string each time, so storage it has already gained can be
            // reused.
            if (!OvResource::read(i.path, buffer)) state.SkipWithError("image read failed");
            benchmark::DoNotOptimize(buffer.data());
            benchmark::ClobberMemory();
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * totalBytes()));
    state.counters["files"] = static_cast<double>(images().size());
}

void BM_SourceInflateBare(benchmark::State& state) {
    const auto entry = OvResource::open(compressedSource());
    const std::string_view stored = entry->stored;
    // The stored data starts with the plain size as four bytes, highest first: 00 00 10 00 gives
    // 4096. The casts to unsigned char keep bytes from 0x80 up from being sign-extended into the
    // higher bits.
    const uLong plain = (uLong(static_cast<unsigned char>(stored[0])) << 24) |
                        (uLong(static_cast<unsigned char>(stored[1])) << 16) |
                        (uLong(static_cast<unsigned char>(stored[2])) << 8) |
                        uLong(static_cast<unsigned char>(stored[3]));
    std::string buffer(plain, '\0');
    for (auto _ : state) {
        // Both sizes are set anew in each iteration because uncompress2 overwrites them, with the
        // bytes produced and the bytes consumed.
        uLongf size = plain;
        uLong sourceSize = stored.size() - 4;
        // The zlib stream begins after the four size bytes, hence the offset here and the 4 taken
        // off the source size.
        if (uncompress2(reinterpret_cast<Bytef*>(buffer.data()), &size,
                        reinterpret_cast<const Bytef*>(stored.data() + 4), &sourceSize) != Z_OK)
            state.SkipWithError("inflate failed");
        benchmark::DoNotOptimize(buffer.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * plain));
    state.SetLabel(compressedSource());
}

void BM_SourceRead(benchmark::State& state) {
    std::string buffer;
    for (auto _ : state) {
        if (!OvResource::read(compressedSource(), buffer))
            state.SkipWithError("source read failed");
        benchmark::DoNotOptimize(buffer.data());
        benchmark::ClobberMemory();
    }
    // The buffer still holds the last read, so its size is the length of the source as delivered
    // by the resource system.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * buffer.size()));
    state.SetLabel(compressedSource());
}

BENCHMARK(BM_ImagesMemcpy);
BENCHMARK(BM_ImagesHashMemcpy);
BENCHMARK(BM_ImagesRead);
BENCHMARK(BM_SourceInflateBare);
BENCHMARK(BM_SourceRead);

} // namespace

int main(int argc, char** argv) {
    // Without images the image loops still run but copy nothing, so their ratios say nothing about
    // reading; the note makes that visible.
    if (images().empty()) std::printf("note: no images in the image collection\n");
    // The lower the ratio the better: a source read of 105 µs against a bare inflate of 100 µs is
    // 1.05 and meets the goal of 1.1.
    return benchRatioMain(
        argc, argv,
        {{"images: resource read / hash + memcpy", "BM_ImagesRead", "BM_ImagesHashMemcpy", 3},
         {"images: resource read / memcpy", "BM_ImagesRead", "BM_ImagesMemcpy", 3},
         {"compressed source: resource read / bare inflate", "BM_SourceRead",
          "BM_SourceInflateBare", 1.1}});
}
