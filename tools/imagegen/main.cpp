// imagegen [--manifest FILE] [--jobs N] OUTDIR
//
// Draws the default image set into OUTDIR: every variant of the table at the scales 1 to 4.
// With --manifest, also writes the sorted file names, one per line, to FILE.

#include "render.h"
#include "table.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;
using namespace imagegen;

namespace {

struct Job {
    const Form *form;
    const Variant *variant;
    int scale;
    std::string name;
};

int usage()
{
    std::cerr << "usage: imagegen [--manifest FILE] [--jobs N] OUTDIR\n";
    return 2;
}

bool writeFile(const fs::path &path, const std::vector<std::uint8_t> &bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char *>(bytes.data()), std::streamsize(bytes.size()));
    return bool(out.flush());
}

} // namespace

int main(int argc, char **argv)
{
    std::string manifest, outDir;
    unsigned jobsWanted = std::max(1u, std::thread::hardware_concurrency());
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--manifest" && i + 1 < argc)
            manifest = argv[++i];
        else if (arg == "--jobs" && i + 1 < argc)
            jobsWanted = unsigned(std::max(1, std::atoi(argv[++i])));
        else if (!arg.empty() && arg[0] != '-' && outDir.empty())
            outDir = arg;
        else
            return usage();
    }
    if (outDir.empty())
        return usage();

    std::vector<Job> jobs;
    std::set<std::string> names;
    for (const Form &form : imageTable()) {
        for (const Variant &variant : form.variants) {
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
            const Job &job = jobs[i];
            try {
                if (writeFile(fs::path(outDir) / job.name, renderFile(*job.form, *job.variant, job.scale)))
                    continue;
                std::lock_guard lock(errors);
                std::cerr << "imagegen: cannot write " << job.name << "\n";
            } catch (const std::exception &e) {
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
    for (auto &t : threads)
        t.join();
    if (failed)
        return 1;

    if (!manifest.empty()) {
        std::ofstream out(manifest, std::ios::trunc);
        for (const std::string &name : names) // std::set: sorted
            out << name << '\n';
        if (!out.flush()) {
            std::cerr << "imagegen: cannot write " << manifest << "\n";
            return 1;
        }
    }
    return 0;
}
