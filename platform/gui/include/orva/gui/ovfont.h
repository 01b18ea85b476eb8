#pragma once
// A font request: families in order of preference, point size, weight and slant. A size or
// weight of -1 means "not set"; whoever draws then uses its default.

#include <orva/core/ovmetatype.h>
#include <orva/core/ovstring.h>

#include <vector>

class OvFont {
public:
    OvFont() = default;
    explicit OvFont(std::vector<OvString> families, int pointSize = -1, int weight = -1,
                    bool italic = false)
        : m_families(std::move(families)), m_pointSize(pointSize), m_weight(weight),
          m_italic(italic) {}

    // The first family, or an empty string when none is set.
    OvString family() const { return m_families.empty() ? OvString("") : m_families.front(); }
    const std::vector<OvString>& families() const { return m_families; }
    int pointSize() const { return m_pointSize; }
    int weight() const { return m_weight; }
    bool italic() const { return m_italic; }

    void setFamilies(std::vector<OvString> families) { m_families = std::move(families); }
    void setPointSize(int size) { m_pointSize = size; }
    void setWeight(int weight) { m_weight = weight; }
    void setItalic(bool italic) { m_italic = italic; }

    friend bool operator==(const OvFont& a, const OvFont& b) = default;

private:
    std::vector<OvString> m_families;
    int m_pointSize = -1;
    int m_weight = -1;
    bool m_italic = false;
};

OV_DECLARE_METATYPE(OvFont, "OvFont")
