#pragma once
// The compiled-unit registry: the process-wide table from the resource path of each control
// source to its compiled unit and binding table, and the engine's cache hook that reads it.

#include <orva/core/ovhash.h>
#include <orva/core/ovstring.h>
#include <orva/tev/ovtevaotcontext.h>
#include <orva/tev/ovtevregistration.h>

class OvUrl;

// What the hook answers: the unit, the first entry of its binding table, a reserved null.
using CachedUnitRecord = OvTevPrivate::CachedTevUnit;
// One entry of a binding table: function index, return type, argument types, function.
using CompiledBindingEntry = OvTevPrivate::AOTCompiledFunction;

class UnitRegistry {
public:
    // The registry, built on first use (thread-safe) unless it has been torn down at exit.
    static const UnitRegistry* instance();
    // Built at load by the library's static initialiser, if not built or destroyed yet.
    static void ensureBuilt();
    static bool isDestroyed();

    const CachedUnitRecord* find(const OvString& resourcePath) const;
    // The keys in insertion order (the module description's order).
    const std::vector<OvString>& keys() const { return m_keys; }

private:
    UnitRegistry();
    static void tearDown();

    OvStringHash<const CachedUnitRecord*> unitsByResourcePath;
    std::vector<OvString> m_keys;
};

// The cache hook: the record of a `pak:` URL of a control source, or null.
const CachedUnitRecord* findCompiledUnit(const OvUrl& url);
