// Arbitrary bytes as the text of a settings file, then the lookups the style makes.

#include <orva/core/ovsettings.h>
#include <orva/core/ovwarning.h>

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Warnings are made (and so covered) but not printed.
    static const OvWarningHandler previous = ovSetWarningHandler([](std::string_view) {});
    static_cast<void>(previous);
    OvSettings settings(OvString("fuzz.conf"),
                        std::string_view(reinterpret_cast<const char*>(data), size));
    if (settings.containsGroup(OvString("Ostrel"))) {
        settings.beginGroup(OvString("Ostrel"));
        static_cast<void>(settings.value(OvString("Path")).toString());
        settings.endGroup();
    }
    static_cast<void>(settings.contains(OvString("Controls/Style")));
    return 0;
}
