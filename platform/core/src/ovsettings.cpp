#include <orva/core/ovsettings.h>

#include <ini.h>

OvSettings::OvSettings(const OvString& fileName) : m_fileName(fileName)
{
    if (fileName.isEmpty()) return;
    m_loaded = ini_parse(fileName.toStdString().c_str(), &OvSettings::handler, this) == 0;
    if (!m_loaded) m_values.clear();
}

int OvSettings::handler(void* user, const char* section, const char* name, const char* value)
{
    auto* self = static_cast<OvSettings*>(user);
    if (!name) return 1; // section header only
    std::string key = section && *section ? std::string(section) + "/" + name : std::string(name);
    std::string text = value ? value : "";
    // Values may be quoted to keep leading or trailing blanks.
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') text = text.substr(1, text.size() - 2);
    self->m_values[key] = text;
    return 1;
}

void OvSettings::beginGroup(const OvString& group)
{
    m_group = group;
}

void OvSettings::endGroup()
{
    m_group = OvString();
}

std::string OvSettings::fullKey(const OvString& key) const
{
    if (m_group.isEmpty()) return key.toStdString();
    return m_group.toStdString() + "/" + key.toStdString();
}

bool OvSettings::contains(const OvString& key) const
{
    return m_values.count(fullKey(key)) != 0;
}

bool OvSettings::containsGroup(const OvString& group) const
{
    const std::string prefix = group.toStdString() + "/";
    auto it = m_values.lower_bound(prefix);
    return it != m_values.end() && it->first.compare(0, prefix.size(), prefix) == 0;
}

OvVariant OvSettings::value(const OvString& key) const
{
    auto it = m_values.find(fullKey(key));
    if (it == m_values.end()) return OvVariant();
    return OvVariant(OvString::fromUtf8(it->second));
}
