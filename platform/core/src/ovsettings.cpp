#include <orva/core/ovsettings.h>

#include <orva/core/ovregularfile.h>
#include <orva/core/ovwarning.h>

#include <string_view>

// The reader is our own rather than a general INI library: lines may be of any length, and a
// bad line is reported with its number and skipped while the good ones are kept.

namespace {

// Has no '\n', at which the parser splits. The '\r' makes lines ending in "\r\n" lose it when
// trimmed.
constexpr std::string_view blanks = " \t\r\f\v";

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

} // namespace

OvSettings::OvSettings(const OvString& fileName) : m_fileName(fileName) {
    if (fileName.isEmpty()) return;
    const std::string path = fileName.toStdString();
    OvRegularFile file(path);
    std::string why = file.why();
    if (file.isOpen() && std::size_t(file.size()) > maxFileBytes)
        why = "is larger than " + std::to_string(maxFileBytes) + " bytes";
    if (!why.empty()) {
        // A missing file is the common case of no settings and no fault.
        if (file.error() != OvRegularFile::Missing)
            ovWarningOnce("settings:" + path,
                          "settings file " + path + " " + why + "; it is not used");
        return;
    }
    std::string text(std::size_t(file.size()), '\0');
    text.resize(file.read(text.data(), text.size()));
    m_loaded = true;
    parse(text);
}

OvSettings::OvSettings(const OvString& fileName, std::string_view text)
    : m_fileName(fileName), m_loaded(true) {
    parse(text);
}

void OvSettings::parse(std::string_view text) {
    // Skips a UTF-8 byte order mark, which would otherwise become part of the first key or hide a
    // '['.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    const std::string path = m_fileName.toStdString();
    std::string section;
    int lineNumber = 0;
    while (!text.empty()) {
        ++lineNumber;
        const std::size_t newline = text.find('\n');
        std::string_view line = trimmed(text.substr(0, newline));
        // The last line may lack a newline; then all the remaining text is consumed and the loop
        // ends.
        text.remove_prefix(newline == std::string_view::npos ? text.size() : newline + 1);
        if (line.empty() || line.front() == ';' || line.front() == '#') continue;
        std::string problem;
        if (line.front() == '[') {
            // Text after the bracket is ignored. A heading without one leaves the previous section
            // in force, and "[]" returns to keys without a prefix.
            const std::size_t close = line.find(']');
            if (close == std::string_view::npos)
                problem = "a group name without ']'";
            else
                section = std::string(trimmed(line.substr(1, close - 1)));
        } else if (const std::size_t equals = line.find_first_of("=:");
                   equals == std::string_view::npos) {
            problem = "neither a [group] nor a key = value";
        } else if (trimmed(line.substr(0, equals)).empty()) {
            problem = "a value without a key";
        } else {
            // Only the first '=' or ':' separates, so "a=b:c" gives key "a" and value "b:c".
            std::string_view value = trimmed(line.substr(equals + 1));
            // A comment may follow a value after a blank.
            for (std::size_t i = 1; i < value.size(); ++i)
                if ((value[i] == ';' || value[i] == '#') &&
                    (value[i - 1] == ' ' || value[i - 1] == '\t')) {
                    // In "red ; note" the mark at index 4 follows a blank, which leaves "red";
                    // "a;b" is kept whole.
                    value = trimmed(value.substr(0, i));
                    break;
                }
            // Values may be quoted to keep leading or trailing blanks.
            if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
                value = value.substr(1, value.size() - 2);
            const std::string_view key = trimmed(line.substr(0, equals));
            // A repeated key overwrites the earlier value. Key "size" under [ui] is stored as
            // "ui/size".
            m_values[section.empty() ? std::string(key) : section + "/" + std::string(key)] =
                std::string(value);
        }
        if (!problem.empty())
            ovWarning("settings file " + path + ", line " + std::to_string(lineNumber) + ": " +
                      problem + "; the line is ignored");
    }
}

void OvSettings::beginGroup(const OvString& group) {
    // Groups don't nest: a second call replaces the first, and endGroup clears whatever is set.
    m_group = group;
}

void OvSettings::endGroup() {
    m_group = OvString();
}

std::string OvSettings::fullKey(const OvString& key) const {
    if (m_group.isEmpty()) return key.toStdString();
    return m_group.toStdString() + "/" + key.toStdString();
}

bool OvSettings::contains(const OvString& key) const {
    return m_values.count(fullKey(key)) != 0;
}

bool OvSettings::containsGroup(const OvString& group) const {
    const std::string prefix = group.toStdString() + "/";
    // Since the keys are sorted, the first one not less than "ui/" begins with it if any key does.
    // The slash keeps "uix/a" from matching group "ui". The current group plays no part.
    auto it = m_values.lower_bound(prefix);
    return it != m_values.end() && it->first.compare(0, prefix.size(), prefix) == 0;
}

OvVariant OvSettings::value(const OvString& key) const {
    // A found value is always returned as a string; a missing key gives an empty variant.
    auto it = m_values.find(fullKey(key));
    if (it == m_values.end()) return OvVariant();
    return OvVariant(OvString::fromUtf8(it->second));
}
