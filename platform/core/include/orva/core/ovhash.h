#pragma once
// Hashing with a process-wide seed and a hash table keyed the toolkit's way.

#include <orva/core/ovstring.h>

#include <unordered_map>

// The process-wide hash seed, fixed on first use from ORVA_HASH_SEED when set, else random.
class OvHashSeed {
public:
    static std::size_t globalSeed();
};

std::size_t ovHash(const OvString& key, std::size_t seed = 0);
std::size_t ovHash(const OvByteArray& key, std::size_t seed = 0);
std::size_t ovHash(std::u16string_view key, std::size_t seed);

struct OvStringHasher {
    using is_transparent = void;
    std::size_t operator()(const OvString& key) const {
        return ovHash(key.view(), OvHashSeed::globalSeed());
    }
    std::size_t operator()(std::u16string_view key) const {
        return ovHash(key, OvHashSeed::globalSeed());
    }
};
struct OvStringEqual {
    using is_transparent = void;
    bool operator()(const OvString& a, const OvString& b) const { return a.view() == b.view(); }
    bool operator()(const OvString& a, std::u16string_view b) const { return a.view() == b; }
    bool operator()(std::u16string_view a, const OvString& b) const { return a == b.view(); }
};

// Hash table keyed by OvString, hashed with ovHash and the global seed.
template <typename V>
using OvStringHash = std::unordered_map<OvString, V, OvStringHasher, OvStringEqual>;

template <> struct std::hash<OvString> {
    std::size_t operator()(const OvString& key) const {
        return ovHash(key.view(), OvHashSeed::globalSeed());
    }
};
