#include <orva/core/ovdir.h>

#include <vector>

OvString OvDir::cleanPath(const OvString& path) {
    if (path.isEmpty()) return path;
    const std::u16string_view in = path.view();
    const bool absolute = in.front() == u'/';
    std::vector<std::u16string_view> parts;
    std::size_t i = 0;
    while (i < in.size()) {
        std::size_t j = in.find(u'/', i);
        if (j == std::u16string_view::npos) j = in.size();
        std::u16string_view seg = in.substr(i, j - i);
        if (seg.empty() || seg == u".") {
            // skip
        } else if (seg == u"..") {
            if (!parts.empty() && parts.back() != u"..")
                parts.pop_back();
            else if (!absolute)
                parts.push_back(seg);
        } else {
            parts.push_back(seg);
        }
        i = j + 1;
    }
    std::u16string out;
    if (absolute) out.push_back(u'/');
    for (std::size_t k = 0; k < parts.size(); ++k) {
        if (k) out.push_back(u'/');
        out.append(parts[k]);
    }
    if (out.empty()) out.push_back(u'.');
    return OvString(std::move(out));
}
