#pragma once
// When an entry is stored compressed.

#include <cstdint>

namespace pakc {

// The saving of storing `plain` bytes in `stored` bytes (prefix included), truncated to a whole
// percent; negative when storing costs more.
constexpr std::int64_t savingPercent(std::uint64_t plain, std::uint64_t stored) {
    if (plain == 0) return 0;
    const auto p = static_cast<std::int64_t>(plain), s = static_cast<std::int64_t>(stored);
    return 100 * (p - s) / p;
}

// An entry is compressed exactly when that saves at least 70 percent. `stored` counts the
// 4-byte plain-length prefix in front of the zlib stream.
constexpr bool shouldCompress(std::uint64_t plain, std::uint64_t stored) {
    return plain > 0 && stored < plain && savingPercent(plain, stored) >= 70;
}

} // namespace pakc
