// First byte even: the rest is the stored bytes of a compressed entry. Odd: the rest is a path
// or URL looked up in a small registered collection.

#include <orva/core/ovresource.h>

#include <cstdint>
#include <string>

namespace {

// Root "/f" with the file "/f/a" holding "x"; see the format in ovresource.h.
const unsigned char tree[] = {
    0, 0, 0, 3,
    0, 0, 0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 4, 0, 2, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 11, 0, 0, 0, 0, 0, 1, 0, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0,
};
unsigned char names[4 + 7 + 7];
const unsigned char data[] = {0, 0, 0, 5, 0, 0, 0, 1, 'x'};

void putName(std::size_t at, char c)
{
    const std::uint32_t h = ovResourceNameHash(std::string_view(&c, 1));
    names[at] = 0;
    names[at + 1] = 1;
    for (int i = 0; i < 4; ++i)
        names[at + 2 + i] = static_cast<unsigned char>(h >> (24 - 8 * i));
    names[at + 6] = static_cast<unsigned char>(c);
}

bool setUp()
{
    names[3] = 14;
    putName(4, 'f');
    putName(11, 'a');
    return ovRegisterResourceData(3, tree, names, data);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    static const bool registered = setUp();
    if (!registered)
        __builtin_trap(); // the fixture tables above are wrong
    if (size == 0)
        return 0;
    const std::string_view rest(reinterpret_cast<const char*>(bytes + 1), size - 1);
    std::string out;
    if (bytes[0] % 2 == 0) {
        if (OvResource::inflateStored(rest, out) && out.size() > 1032 * rest.size())
            __builtin_trap();
    } else {
        OvResource::read(rest, out);
        OvResource::list(rest);
        OvResource::isFolder(rest);
    }
    return 0;
}
