#pragma once
// Settings read from an INI file: groups of keys. Missing file, group or key read as absent.
// A line that is neither "[group]" nor "key = value" (or "key: value") is warned about with its
// number and skipped; ';' and '#' start comment lines.

#include <orva/core/ovvariant.h>

#include <map>
#include <string>
#include <string_view>

class OvSettings {
public:
    // Reads the file now; an unreadable file (or one that is no regular file, or is larger
    // than maxFileBytes) gives empty settings, with a warning unless it does not exist.
    explicit OvSettings(const OvString& fileName);

    // Settings from text already read; `fileName` names it in warnings.
    OvSettings(const OvString& fileName, std::string_view text);

    static constexpr std::size_t maxFileBytes = 1 << 20;

    bool isLoaded() const { return m_loaded; }
    OvString fileName() const { return m_fileName; }

    // Keys are looked up inside the current group ("" is the top level).
    void beginGroup(const OvString& group);
    void endGroup();
    OvString group() const { return m_group; }
    bool contains(const OvString& key) const;
    bool containsGroup(const OvString& group) const;
    // The value as a string variant, or an invalid variant when the key is absent.
    OvVariant value(const OvString& key) const;

private:
    void parse(std::string_view text);
    std::string fullKey(const OvString& key) const;

    OvString m_fileName;
    OvString m_group;
    bool m_loaded = false;
    std::map<std::string, std::string> m_values; // "group/key" -> value
};
