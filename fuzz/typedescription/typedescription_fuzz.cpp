// Arbitrary bytes as the type description tevc reads (written by tevtypes), then the lookups the
// native code generator makes in it.
#include "typedescription.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    const auto description = TevcTypeDescription::parse(
        std::string(reinterpret_cast<const char*>(data), size), "fuzz.types", error);
    if (!description) return 0;
    for (const auto& [name, cls] : description->classes) {
        for (const auto& [property, ignored] : cls.properties)
            (void)description->findProperty(name, property);
        for (const auto& [key, ignored] : cls.enumOfKey)
            (void)description->findEnumKey(name, key);
        (void)description->findProperty(name, "");
        (void)description->findEnumKey(name, "");
    }
    for (const auto& [document, names] : description->types)
        for (const auto& [typeName, ignored] : names)
            (void)description->classOf(document, typeName);
    return 0;
}
