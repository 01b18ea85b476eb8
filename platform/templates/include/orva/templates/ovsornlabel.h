#pragma once
// T.Label: a text item with what the styles read of a control: the theme's label font and
// palette (`palette`, read from the disabled group while the label is disabled), `linkColor`,
// the `hovered` and `mirrored` states (driven from outside, as on T.Control), four insets and a
// `background` delegate item. The background lies behind the text, placed by the insets
// (x = leftInset, width = width - leftInset - rightInset, and likewise vertically) in each part
// of its geometry that it does not set itself; it does not count in the implicit size, which
// stays the text's own.

#include <orva/sorn/ovsorntext.h>
#include <orva/templates/ovsornpalette.h>

class OvSornLabel : public OvSornText {
    OV_OBJECT
public:
    enum Signal {
        LinkColorChanged,
        HoveredChanged,
        MirroredChanged,
        InsetChanged,
        BackgroundChanged,
        SignalCount
    };
    enum Side { Top, Left, Right, Bottom };

    explicit OvSornLabel(OvSornItem* parent = nullptr);

    OvSornPalette* palette() const { return m_palette; }
    OvColor linkColor() const { return m_linkColor; }
    void setLinkColor(const OvColor& color);
    bool isHovered() const { return m_hovered; }
    void setHovered(bool hovered);
    bool isMirrored() const { return m_mirrored; }
    void setMirrored(bool mirrored);
    double inset(Side side) const { return m_inset[side]; }
    void setInset(Side side, double value);

    OvSornItem* background() const { return m_background.data(); }
    void setBackground(OvSornItem* item);

private:
    void notifyLabel(Signal s) { OvMetaObject::activate(this, &staticMetaObject, s, nullptr); }
    void placeBackground();

    OvSornPalette* m_palette;
    OvColor m_linkColor;
    bool m_hovered = false, m_mirrored = false;
    double m_inset[4] = {0, 0, 0, 0};
    OvPointer<OvSornItem> m_background;
};
