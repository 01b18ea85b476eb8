#pragma once
// A control's palette as documents see it (`control.palette.buttonText`): one colour property
// per role, read from the colour group the control is in (the disabled group while the
// control is disabled, else the active one). Registered as the type "OvSornPalette*".

#include <orva/core/ovobject.h>
#include <orva/gui/ovpalette.h>
#include <orva/sorn/ovsornvaluesupport.h>

class OvSornItem;

class OvSornPalette : public OvObject {
    OV_OBJECT
public:
    // Signal 0: a role, the palette or the colour group changed.
    explicit OvSornPalette(OvObject* parent = nullptr);

    const OvPalette& palette() const { return m_palette; }
    void setPalette(const OvPalette& palette);
    OvPalette::ColorGroup colorGroup() const { return m_group; }
    void setColorGroup(OvPalette::ColorGroup group);
    // Keeps the colour group on the disabled one while `item` is disabled, else the active one.
    void followEnabled(OvSornItem* item);

    // The role's colour in the current group.
    OvColor color(OvPalette::ColorRole role) const { return m_palette.color(m_group, role); }
    // Sets the role in every group (a document writing `palette.buttonText: "red"`).
    void setColor(OvPalette::ColorRole role, const OvColor& color);

    void changed();

private:
    OvPalette m_palette;
    OvPalette::ColorGroup m_group = OvPalette::Active;
};
