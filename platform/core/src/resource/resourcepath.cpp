#include "resourcepath.h"

namespace OvResourceDetail {

namespace {
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Percent-decodes `in`; false for a malformed escape.
bool percentDecode(std::string_view in, std::string& out) {
    out.clear();
    out.reserve(in.size());
    for (std::size_t i = 0; i < in.size(); ++i) {
        if (in[i] != '%') {
            out.push_back(in[i]);
            continue;
        }
        const int hi = i + 1 < in.size() ? hexValue(in[i + 1]) : -1;
        const int lo = i + 2 < in.size() ? hexValue(in[i + 2]) : -1;
        if (hi < 0 || lo < 0) return false;
        out.push_back(static_cast<char>(hi * 16 + lo));
        i += 2;
    }
    return true;
}
} // namespace

bool ResourcePath::parse(std::string_view s) {
    if (s.starts_with(':')) return take(s.substr(1));
    if (!s.starts_with("pak:")) return false;
    s.remove_prefix(4);
    if (s.starts_with("//")) {
        // Only an empty authority: "pak:///a/b".
        s.remove_prefix(2);
        if (!s.starts_with('/')) return false;
    }
    const std::size_t end = s.find_first_of("?#");
    if (end != std::string_view::npos) s = s.substr(0, end);
    if (s.find('%') == std::string_view::npos) return take(s);
    std::string decoded;
    if (!percentDecode(s, decoded)) return false;
    m_decoded = std::move(decoded);
    return take(m_decoded);
}

bool ResourcePath::parseDecoded(std::string_view path) {
    return take(path);
}

bool ResourcePath::take(std::string_view path) {
    m_path = path;
    m_hash = pathHash(path);
    m_clean = false;
    return true;
}

bool ResourcePath::makeClean() {
    if (m_clean) return true;
    // Rebuilt name by name; ".." goes up one folder, never above the root.
    const std::string_view path = m_path;
    std::string rebuilt;
    std::size_t pos = 0;
    while (pos <= path.size()) {
        std::size_t slash = path.find('/', pos);
        if (slash == std::string_view::npos) slash = path.size();
        const std::string_view name = path.substr(pos, slash - pos);
        pos = slash + 1;
        if (name.empty() || name == ".") continue;
        if (name == "..") {
            if (rebuilt.empty()) return false;
            rebuilt.resize(rebuilt.rfind('/'));
            continue;
        }
        rebuilt += '/';
        rebuilt += name;
    }
    m_rebuilt = std::move(rebuilt);
    m_clean = true;
    if (m_rebuilt != m_path) {
        m_path = m_rebuilt;
        m_hash = pathHash(m_path);
    }
    return true;
}

} // namespace OvResourceDetail
