#pragma once
// IconLabel of OrvaSorn.Controls.impl: a button's icon and text laid out together.
//
// `display` chooses what shows (IconOnly, TextOnly, TextBesideIcon, TextUnderIcon); an icon
// without a source and an empty text take no room. Beside each other, icon and text are
// `spacing` apart, the icon leading (trailing when `mirrored`); under each other, the icon is
// on top. The arrangement is placed by `alignment` (Orva.AlignmentFlag; centred by default;
// left and right swap when mirrored) in the label less its `leftPadding` and `rightPadding`.
// The implicit size is that of the arrangement plus those paddings; a label narrower than that
// gives the text the room that is left and elides it on the right. The icon is drawn at
// `icon.width` by `icon.height` when they are set, else at its picture's size, as the picture
// is (`icon.color` does not tint it); the text in `font` and `color`.

#include <orva/sorn/ovsornitem.h>
#include <orva/sorn/ovsornvaluesupport.h>

class OvSornImage;
class OvSornText;

class OvSornIconLabel : public OvSornItem {
    OV_OBJECT
public:
    enum Display { IconOnly, TextOnly, TextBesideIcon, TextUnderIcon };
    enum Signal {
        IconChanged,
        TextChanged,
        FontChanged,
        ColorChanged,
        DisplayChanged,
        SpacingChanged,
        MirroredChanged,
        AlignmentChanged,
        PaddingChanged,
        SignalCount
    };

    explicit OvSornIconLabel(OvSornItem* parent = nullptr);

    OvSornIcon icon() const { return m_icon; }
    void setIcon(const OvSornIcon& icon);
    OvString text() const { return m_text; }
    void setText(const OvString& text);
    OvFont font() const { return m_font; }
    void setFont(const OvFont& font);
    OvColor color() const { return m_color; }
    void setColor(const OvColor& color);
    int display() const { return m_display; }
    void setDisplay(int display);
    double spacing() const { return m_spacing; }
    void setSpacing(double spacing);
    bool isMirrored() const { return m_mirrored; }
    void setMirrored(bool mirrored);
    int alignment() const { return m_alignment; }
    void setAlignment(int alignment);
    double leftPadding() const { return m_leftPadding; }
    void setLeftPadding(double padding);
    double rightPadding() const { return m_rightPadding; }
    void setRightPadding(double padding);

    // The parts, for tests: null while hidden.
    const OvSornImage* iconItem() const;
    const OvSornText* textItem() const;

private:
    void notifyLabel(Signal s) { OvMetaObject::activate(this, &staticMetaObject, s, nullptr); }
    void layout();
    void setPadding(double& side, double padding);
    bool showsIcon() const;
    bool showsText() const;

    OvSornIcon m_icon;
    OvString m_text;
    OvFont m_font;
    OvColor m_color = OvColor::fromRgb(0x000000);
    int m_display = TextBesideIcon;
    double m_spacing = 0;
    double m_leftPadding = 0, m_rightPadding = 0;
    bool m_mirrored = false;
    int m_alignment = 0x84; // Orva.AlignCenter
    OvSornImage* m_image;
    OvSornText* m_label;
    bool m_layingOut = false;
};

// Registers the module OrvaSorn.Controls.impl and the type name "OvSornIconLabel*" (once).
void ovSornRegisterControlsImplModule();
