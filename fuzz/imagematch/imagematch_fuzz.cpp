// Arbitrary state lists and folder file names through the image-name matcher, and the names
// through the check of a designer's folder. The input is text: the state words separated by
// "|", the base name, the active words as a number (bit i: word i) and the display scale, then
// one file name a line.

#include <orva/ostrelimpl/ovsornimagematch.h>
#include <orva/ostrelimpl/ovsornimagenames.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <sstream>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace OvSornImageMatch;
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    std::string line, base, choice;
    std::vector<std::string> words, files;
    std::getline(in, line);
    for (std::size_t from = 0; from <= line.size();) {
        const std::size_t bar = std::min(line.find('|', from), line.size());
        words.push_back(line.substr(from, bar - from));
        from = bar + 1;
    }
    std::getline(in, base);
    std::getline(in, choice);
    char* end = nullptr;
    const WordSet active = std::strtoull(choice.c_str(), &end, 10);
    double scale = std::strtod(end, nullptr);
    if (!(scale >= 0 && scale <= 8)) scale = 1;
    while (std::getline(in, line))
        files.push_back(line);

    for (const std::string& file : files) {
        WordSet set = 0;
        if (file.size() >= base.size())
            static_cast<void>(splitStates(std::string_view(file).substr(base.size()), words, &set));
    }
    static constexpr Kind ninePatch[] = {Kind::NinePatch, Kind::Plain}, plain[] = {Kind::Plain},
                          animation[] = {Kind::Animation};
    for (std::span<const Kind> kinds :
         {std::span<const Kind>(ninePatch), std::span<const Kind>(plain),
          std::span<const Kind>(animation)}) {
        const Table table = buildTable(files, base, words, kinds);
        if (const File* f = choose(table, active, scale)) {
            // The choice is one of the table's files, of the base, at a scale of 1 to 4.
            if (f < table.files.data() || f >= table.files.data() + table.files.size() ||
                f->scale < 1 || f->scale > 4 || f->name.compare(0, base.size(), base) != 0)
                std::abort();
        }
    }
    // Every name is looked at, one warning at most each, plus one per base without a rest file.
    if (OvSornImageNames::check(files).size() > 2 * files.size()) std::abort();
    return 0;
}
