#pragma once
// T.TextField (one line) and T.TextArea (many lines): text inputs that are their own text item,
// with what the styles read of a control: the theme's font and palette (read from the disabled
// group while disabled), `hovered` and `mirrored` (driven from outside, as on T.Control),
// `placeholderText` and its colour, four insets and a `background` delegate item. The
// background lies behind the text, placed by the insets in each part of its geometry that it
// does not set itself; `implicitBackgroundWidth`/`Height` follow its implicit size (0 without
// one). The paddings are the text item's.

#include <orva/sorn/ovsorntextinput.h>
#include <orva/templates/ovsornpalette.h>

#include <vector>

class OvSornTextControl : public OvSornTextInput {
    OV_OBJECT
public:
    enum Signal {
        HoveredChanged,
        MirroredChanged,
        PlaceholderTextChanged,
        PlaceholderTextColorChanged,
        InsetChanged,
        BackgroundChanged,
        ImplicitBackgroundSizeChanged,
        SignalCount
    };
    enum Side { Top, Left, Right, Bottom };

    OvSornPalette* palette() const { return m_palette; }
    bool isHovered() const { return m_hovered; }
    void setHovered(bool hovered);
    bool isMirrored() const { return m_mirrored; }
    void setMirrored(bool mirrored);
    OvString placeholderText() const { return m_placeholderText; }
    void setPlaceholderText(const OvString& text);
    OvColor placeholderTextColor() const { return m_placeholderTextColor; }
    void setPlaceholderTextColor(const OvColor& color);
    double inset(Side side) const { return m_inset[side]; }
    void setInset(Side side, double value);

    OvSornItem* background() const { return m_background.data(); }
    void setBackground(OvSornItem* item);
    double implicitBackgroundWidth() const;
    double implicitBackgroundHeight() const;

protected:
    OvSornTextControl(bool multiLine, OvSornItem* parent);

private:
    void notifyControl(Signal s) { OvMetaObject::activate(this, &staticMetaObject, s, nullptr); }
    void placeBackground();

    OvSornPalette* m_palette;
    bool m_hovered = false, m_mirrored = false;
    OvString m_placeholderText;
    OvColor m_placeholderTextColor;
    double m_inset[4] = {0, 0, 0, 0};
    OvPointer<OvSornItem> m_background;
    std::vector<OvConnection> m_backgroundWatch;
};

class OvSornTextField : public OvSornTextControl {
    OV_OBJECT
public:
    explicit OvSornTextField(OvSornItem* parent = nullptr);
};

class OvSornTextArea : public OvSornTextControl {
    OV_OBJECT
public:
    explicit OvSornTextArea(OvSornItem* parent = nullptr);
};
