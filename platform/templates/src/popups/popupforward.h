#pragma once
// Properties a popup shows as its own that are its popup item's, under the same names.

#include <orva/templates/ovsornpopup.h>

#include <atomic>
#include <memory>
#include <span>

struct OvSornForwarded {
    const char* name;
    OvMetaObject::TypeFunction type;
    bool writable;
    // A size: what is written below 0 (or NaN) is taken as 0.
    bool nonNegative = false;
};

template <typename T> constexpr OvMetaObject::TypeFunction ovSornTypeOf = &OvMetaType::fromType<T>;

// Adds one notify signal per property ("<name>Forwarded"), then the properties, reading and
// writing the popup item's property of the same name.
void ovSornForwardProperties(OvMetaObjectBuilder& b, std::span<const OvSornForwarded> list);
// Called when something connects to a signal of the popup: for a "<name>Forwarded" signal, the
// first time, raises it from then on when the popup item's property changes. A popup pays for
// the connections of the properties someone follows only.
// `connections` are kept by the popup's signal they raise.
void ovSornForwardSignal(
    OvSornPopup* popup, const OvMetaObject::MethodData* signal,
    std::vector<std::pair<const OvMetaObject::MethodData*, OvConnection>>& connections);
