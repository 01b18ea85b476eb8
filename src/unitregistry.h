#pragma once
// The compiled-unit registry: the process-wide table from the resource path of each control
// source to its compiled unit and binding table, and the engine's cache hook that reads it.

#include <orva/core/ovstring.h>
#include <orva/tev/ovtevaotcontext.h>
#include <orva/tev/ovtevregistration.h>

#include <vector>

class OvUrl;

// What the hook answers: the unit, the first entry of its binding table, a reserved null.
using CachedUnitRecord = OvTevPrivate::CachedTevUnit;
// One entry of a binding table: function index, return type, argument types, function.
using CompiledBindingEntry = OvTevPrivate::AOTCompiledFunction;

struct UnitRecordEntry;

class UnitRegistry {
public:
    // The registry, built on first use (thread-safe) unless it has been torn down at exit.
    static const UnitRegistry* instance();
    // Built at load by the library's static initialiser, if not built or destroyed yet.
    static void ensureBuilt();
    static bool isDestroyed();

    const CachedUnitRecord* find(const OvString& resourcePath) const;

private:
    UnitRegistry();
    static void tearDown();

    // The compiled records ordered by resource path (static data; nothing is copied or hashed).
    std::vector<const UnitRecordEntry*> m_byResourcePath;
    std::size_t m_sharedPrefix = 0; // bytes at the start of every one of those paths
};

// The cache hook: the record of a `pak:` URL of a control source, or null.
const CachedUnitRecord* findCompiledUnit(const OvUrl& url);
