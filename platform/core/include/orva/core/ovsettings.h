#pragma once
// Settings read from an INI file: groups of keys. Missing file, group or key read as absent.

#include <orva/core/ovvariant.h>

#include <map>
#include <string>

class OvSettings {
public:
    // Reads the file now; an unreadable file gives empty settings.
    explicit OvSettings(const OvString& fileName);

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
    static int handler(void* user, const char* section, const char* name, const char* value);
    std::string fullKey(const OvString& key) const;

    OvString m_fileName;
    OvString m_group;
    bool m_loaded = false;
    std::map<std::string, std::string> m_values; // "group/key" -> value
};
