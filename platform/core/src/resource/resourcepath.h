#pragma once
// Turning ":/path" and "pak:" URLs into the components a lookup walks.

#include "resourcecollection.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace OvResourceDetail {

// The components of a resource path, kept inline for the usual depths.
class ResourcePath {
public:
    // From ":/a/b" or a "pak:" URL; false if it is neither or does not stay inside the root.
    bool parse(std::string_view pathOrUrl);
    // From an already decoded path, such as the path of a parsed URL.
    bool parseDecoded(std::string_view path);

    std::size_t size() const { return m_size; }
    std::uint64_t hash() const { return m_hash; }
    const Component& operator[](std::size_t i) const { return i < Inline ? m_inline[i] : m_more[i - Inline]; }

private:
    static constexpr std::size_t Inline = 16;
    bool split(std::string_view path);
    void push(std::string_view name);
    void pop();

    std::array<Component, Inline> m_inline{};
    std::vector<Component> m_more;
    std::size_t m_size = 0;
    std::uint64_t m_hash = 0;
    std::string m_decoded; // owns the bytes when percent-escapes were decoded
};

} // namespace OvResourceDetail
