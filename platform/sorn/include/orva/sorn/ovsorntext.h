#pragma once
// An item that shows text laid out with Pango: font, colour, alignment, eliding, wrapping and
// paddings. Its implicit size is the laid-out text plus the paddings.

#include <orva/gui/ovcolor.h>
#include <orva/gui/ovfont.h>
#include <orva/sorn/ovsornitem.h>

#include <memory>

typedef struct _PangoLayout PangoLayout;
typedef struct _cairo cairo_t;

class OvSornText : public OvSornItem {
    OV_OBJECT
public:
    enum HAlignment { AlignLeft = 0x1, AlignRight = 0x2, AlignHCenter = 0x4, AlignJustify = 0x8 };
    enum VAlignment { AlignTop = 0x20, AlignBottom = 0x40, AlignVCenter = 0x80 };
    enum TextElideMode { ElideLeft, ElideRight, ElideMiddle, ElideNone };
    enum WrapMode { NoWrap = 0, WordWrap = 1, WrapAnywhere = 3, Wrap = 4 };
    // How glyphs are drawn; every kind is drawn by Pango here.
    enum RenderType { OrvaRendering, NativeRendering, CurveRendering };
    enum Signal {
        TextChanged,
        FontChanged,
        ColorChanged,
        AlignmentChanged,
        ElideChanged,
        WrapModeChanged,
        PaddingChanged,
        RenderTypeChanged,
        SignalCount
    };

    explicit OvSornText(OvSornItem* parent = nullptr);

    OvString text() const { return m_text; }
    void setText(const OvString& text);
    // The font: its first family ("Sans" when it names none), its point size at 96 dots per
    // inch (13 pixels when unset), bold from a weight of 600 up.
    OvFont font() const { return m_font; }
    void setFont(const OvFont& font);
    // An invalid colour draws black.
    OvColor color() const { return m_color; }
    void setColor(const OvColor& color);
    HAlignment horizontalAlignment() const { return m_hAlign; }
    void setHorizontalAlignment(HAlignment alignment);
    VAlignment verticalAlignment() const { return m_vAlign; }
    void setVerticalAlignment(VAlignment alignment);
    TextElideMode elide() const { return m_elide; }
    void setElide(TextElideMode mode);
    WrapMode wrapMode() const { return m_wrap; }
    void setWrapMode(WrapMode mode);
    // Every side's padding that was not set on its own.
    double padding() const { return m_allPadding; }
    void setAllPadding(double v);
    RenderType renderType() const { return m_renderType; }
    void setRenderType(RenderType type);
    double topPadding() const { return m_padding[0]; }
    void setTopPadding(double v) { setSidePadding(0, v); }
    double leftPadding() const { return m_padding[1]; }
    void setLeftPadding(double v) { setSidePadding(1, v); }
    double rightPadding() const { return m_padding[2]; }
    void setRightPadding(double v) { setSidePadding(2, v); }
    double bottomPadding() const { return m_padding[3]; }
    void setBottomPadding(double v) { setSidePadding(3, v); }

    void paint(OvSornPainter& painter) const override;

protected:
    struct LayoutDeleter {
        void operator()(PangoLayout* layout) const;
    };
    using Layout = std::unique_ptr<PangoLayout, LayoutDeleter>;
    // The text laid out as drawn, `width` the room inside the paddings (negative: unbounded).
    Layout makeLayout(double width) const;
    // Draws the laid-out text in `rgba` with its top-left corner at (x, y), the paddings'
    // inner box being `innerWidth` wide; an input adds its selection and cursor here.
    virtual void paintLayout(cairo_t* cr, PangoLayout* layout, double x, double y,
                             double innerWidth, std::uint32_t rgba) const;
    void relayout();
    // The laid-out text's size without the paddings, after every layout; the text item takes
    // it, with the paddings, as its implicit size.
    virtual void laidOut(double width, double height);

private:
    void setPadding(int side, double value);
    void setSidePadding(int side, double value);
    void notifyText(Signal s) { OvMetaObject::activate(this, &staticMetaObject, s, nullptr); }

    OvString m_text;
    OvFont m_font;
    OvColor m_color = OvColor::fromRgb(0x000000);
    HAlignment m_hAlign = AlignLeft;
    VAlignment m_vAlign = AlignTop;
    TextElideMode m_elide = ElideNone;
    WrapMode m_wrap = NoWrap;
    RenderType m_renderType = OrvaRendering;
    double m_padding[4] = {0, 0, 0, 0};
    double m_allPadding = 0;
    bool m_ownPadding[4] = {false, false, false, false};
};
