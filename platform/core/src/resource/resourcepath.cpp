#include "resourcepath.h"

namespace OvResourceDetail {

namespace {
int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Percent-decodes `in`; false for a malformed escape.
bool percentDecode(std::string_view in, std::string& out)
{
    out.clear();
    out.reserve(in.size());
    for (std::size_t i = 0; i < in.size(); ++i) {
        if (in[i] != '%') {
            out.push_back(in[i]);
            continue;
        }
        const int hi = i + 1 < in.size() ? hexValue(in[i + 1]) : -1;
        const int lo = i + 2 < in.size() ? hexValue(in[i + 2]) : -1;
        if (hi < 0 || lo < 0)
            return false;
        out.push_back(static_cast<char>(hi * 16 + lo));
        i += 2;
    }
    return true;
}
} // namespace

bool ResourcePath::parse(std::string_view s)
{
    if (s.starts_with(':'))
        return split(s.substr(1));
    if (!s.starts_with("pak:"))
        return false;
    s.remove_prefix(4);
    if (s.starts_with("//")) {
        // Only an empty authority: "pak:///a/b".
        s.remove_prefix(2);
        if (!s.starts_with('/'))
            return false;
    }
    const std::size_t end = s.find_first_of("?#");
    if (end != std::string_view::npos)
        s = s.substr(0, end);
    if (s.find('%') == std::string_view::npos)
        return split(s);
    std::string decoded;
    if (!percentDecode(s, decoded))
        return false;
    m_decoded = std::move(decoded);
    return split(m_decoded);
}

bool ResourcePath::parseDecoded(std::string_view path)
{
    return split(path);
}

void ResourcePath::push(std::string_view name)
{
    const Component c{name, ovResourceNameHash(name)};
    if (m_size < Inline)
        m_inline[m_size] = c;
    else if (m_size - Inline < m_more.size())
        m_more[m_size - Inline] = c;
    else
        m_more.push_back(c);
    ++m_size;
}

void ResourcePath::pop()
{
    --m_size;
}

bool ResourcePath::split(std::string_view path)
{
    m_size = 0;
    std::size_t pos = 0;
    while (pos <= path.size()) {
        std::size_t slash = path.find('/', pos);
        if (slash == std::string_view::npos)
            slash = path.size();
        const std::string_view name = path.substr(pos, slash - pos);
        pos = slash + 1;
        if (name.empty() || name == ".")
            continue;
        if (name == "..") {
            if (m_size == 0)
                return false;
            pop();
            continue;
        }
        push(name);
    }
    m_hash = 0;
    for (std::size_t i = 0; i < m_size; ++i)
        m_hash = extendPathHash(m_hash, (*this)[i].hash);
    return true;
}

} // namespace OvResourceDetail
