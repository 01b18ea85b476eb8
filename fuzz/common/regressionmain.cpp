// Passes every file below the folders given on the command line through the fuzz target's
// entry point, as the fuzzer would: the seed corpus and the inputs that once crashed stay
// checked in every build. A folder that is missing, or no input at all, fails the run: a wrong
// path must not pass as "nothing to check".

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FOLDER...\n", argv[0]);
        return 2;
    }
    int inputs = 0;
    for (int i = 1; i < argc; ++i) {
        std::error_code error;
        if (!fs::is_directory(argv[i], error)) {
            std::fprintf(stderr, "%s: %s is not a folder\n", argv[0], argv[i]);
            return 1;
        }
        for (const auto& entry : fs::recursive_directory_iterator(argv[i])) {
            if (!entry.is_regular_file()) continue;
            std::ifstream in(entry.path(), std::ios::binary);
            const std::string bytes{std::istreambuf_iterator<char>(in),
                                    std::istreambuf_iterator<char>()};
            if (!in && !in.eof()) {
                std::fprintf(stderr, "%s: cannot read %s\n", argv[0], entry.path().c_str());
                return 1;
            }
            std::printf("%s (%zu bytes)\n", entry.path().c_str(), bytes.size());
            std::fflush(stdout);
            LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                   bytes.size());
            ++inputs;
        }
    }
    if (inputs == 0) {
        std::fprintf(stderr, "%s: the folders hold no input\n", argv[0]);
        return 1;
    }
    std::printf("%d inputs passed\n", inputs);
    return 0;
}
