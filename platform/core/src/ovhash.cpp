#include <orva/core/ovhash.h>

#include <orva/core/ovenv.h>

#include <random>
#include <string>

std::size_t OvHashSeed::globalSeed() {
    static const std::size_t seed = [] {
        OvByteArray fixed = ovgetenv("ORVA_HASH_SEED");
        if (!fixed.isNull() && !fixed.isEmpty())
            return static_cast<std::size_t>(std::stoull(fixed.toStdString(), nullptr, 0));
        std::random_device device;
        return (static_cast<std::size_t>(device()) << 32) ^ device();
    }();
    return seed;
}

namespace {
// 64-bit FNV-1a over the bytes, mixed with the seed.
std::size_t hashBytes(const unsigned char* p, std::size_t n, std::size_t seed) {
    std::uint64_t h = 0xcbf29ce484222325ull ^ (seed * 0x9E3779B97F4A7C15ull);
    for (std::size_t i = 0; i < n; ++i) {
        h ^= p[i];
        h *= 0x100000001b3ull;
    }
    h ^= h >> 33;
    return static_cast<std::size_t>(h);
}
} // namespace

std::size_t ovHash(std::u16string_view key, std::size_t seed) {
    return hashBytes(reinterpret_cast<const unsigned char*>(key.data()),
                     key.size() * sizeof(char16_t), seed);
}

std::size_t ovHash(const OvString& key, std::size_t seed) {
    return ovHash(key.view(), seed);
}

std::size_t ovHash(const OvByteArray& key, std::size_t seed) {
    return hashBytes(reinterpret_cast<const unsigned char*>(key.constData()),
                     static_cast<std::size_t>(key.size()), seed);
}
