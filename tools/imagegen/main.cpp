// imagegen [--manifest FILE] [--jobs N] OUTDIR
//
// Draws the default image set into OUTDIR: every variant of the table at the scales 1 to 4.
// With --manifest, also writes the sorted file names, one per line, to FILE.

#include "render.h"
#include "table.h"

#include <tooloptions/toolfiles.h>
#include <tooloptions/tooloptions.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <iostream>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;
using namespace imagegen;

namespace {

struct Job {
    const Form* form;
    const Variant* variant;
    int scale;
    std::string name;
};

} // namespace

int main(int argc, char** argv) {
    std::string manifest, outDir;
    unsigned jobsWanted = std::max(1u, std::thread::hardware_concurrency());
    ToolCommandLine line;
    line.tool = "imagegen";
    line.synopses = {"[--manifest FILE] [--jobs N] OUTDIR"};
    line.options = {
        {"--manifest", "FILE", "also write the sorted file names, one per line",
         [&](const std::string& file) {
             manifest = file;
             return std::string();
         }},
        {"--jobs", "N", "draw with N threads (default: one per processor)",
         [&](const std::string& count) -> std::string {
             unsigned n = 0;
             auto [end, ec] = std::from_chars(count.data(), count.data() + count.size(), n);
             if (ec != std::errc() || end != count.data() + count.size() || n == 0)
                 return "--jobs needs a positive whole number, not \"" + count + "\"";
             jobsWanted = n;
             return {};
         }},
    };
    line.positional = [&](const std::string& folder) -> std::string {
        if (!outDir.empty()) return "only one OUTDIR, not also \"" + folder + "\"";
        outDir = folder;
        return {};
    };
    line.check = [&] { return outDir.empty() ? std::string("no OUTDIR given") : std::string(); };
    line.notes = "Draws the default image set into OUTDIR: every picture at the scales 1 to 4, "
                 "named as the\n"
                 "style looks them up (docs/images.md).\n";
    if (std::optional<int> exitStatus = line.parseOrExit(argc, argv)) return *exitStatus;

    std::vector<Job> jobs;
    std::set<std::string> names;
    for (const Form& form : imageTable()) {
        for (const Variant& variant : form.variants) {
            for (int scale = 1; scale <= 4; ++scale) {
                std::string name = fileName(form, variant, scale);
                if (!names.insert(name).second) {
                    std::cerr << "imagegen: the table names " << name << " twice\n";
                    return 1;
                }
                jobs.push_back({&form, &variant, scale, std::move(name)});
            }
        }
    }

    std::error_code ec;
    fs::create_directories(outDir, ec);
    if (ec) {
        std::cerr << "imagegen: cannot create " << outDir << ": " << ec.message() << "\n";
        return 1;
    }

    std::atomic<std::size_t> next{0};
    std::atomic<bool> failed{false};
    std::mutex errors;
    auto work = [&] {
        for (std::size_t i = next++; i < jobs.size() && !failed; i = next++) {
            const Job& job = jobs[i];
            try {
                const std::vector<std::uint8_t> bytes =
                    renderFile(*job.form, *job.variant, job.scale);
                std::string error;
                if (toolWriteFile(
                        (fs::path(outDir) / job.name).string(),
                        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                        error))
                    continue;
                std::lock_guard lock(errors);
                std::cerr << "imagegen: " << error << "\n";
            } catch (const std::exception& e) {
                std::lock_guard lock(errors);
                std::cerr << "imagegen: " << job.name << ": " << e.what() << "\n";
            }
            failed = true;
        }
    };
    std::vector<std::thread> threads;
    const unsigned count = std::min<std::size_t>(jobsWanted, jobs.size());
    for (unsigned t = 1; t < count; ++t)
        threads.emplace_back(work);
    work();
    for (auto& t : threads)
        t.join();
    if (failed) return 1;

    if (!manifest.empty()) {
        std::string text, error;
        for (const std::string& name : names) // std::set: sorted
            text += name + '\n';
        if (!toolWriteFile(manifest, text, error)) return line.fail(error);
    }
    return 0;
}
