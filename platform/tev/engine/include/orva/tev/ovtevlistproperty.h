#pragma once
// A list-valued property of objects, as the engine fills it (default properties, `data`,
// `transitions`): a handle with the list's operations.

#include <orva/core/ovmetatype.h>

class OvObject;

template <typename T> struct OvTevListProperty {
    using AppendFunction = void (*)(OvTevListProperty*, T*);
    using CountFunction = ovsizetype (*)(OvTevListProperty*);
    using AtFunction = T* (*)(OvTevListProperty*, ovsizetype);
    using ClearFunction = void (*)(OvTevListProperty*);

    OvObject* object = nullptr;
    void* data = nullptr;
    AppendFunction append = nullptr;
    CountFunction count = nullptr;
    AtFunction at = nullptr;
    ClearFunction clear = nullptr;
};

OV_DECLARE_METATYPE(OvTevListProperty<OvObject>, "OvTevListProperty<OvObject>")
