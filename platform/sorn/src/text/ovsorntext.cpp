#include <orva/sorn/ovsorntext.h>

#include <orva/sorn/ovsornpainter.h>
#include <orva/sorn/ovsornvaluesupport.h>

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>

namespace {

// Text is laid out in logical pixels, by one context for measuring and for drawing, so that
// its size is the same at every display scale: the font metrics are not hinted. The glyphs are
// drawn at the painter's device scale (and hinted there), so they stay sharp.
PangoContext* layoutContext() {
    struct Context {
        PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
        Context() {
            cairo_font_options_t* options = cairo_font_options_create();
            cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
            pango_cairo_context_set_font_options(context, options);
            cairo_font_options_destroy(options);
        }
        ~Context() { g_object_unref(context); }
    };
    // The default font map is one per thread; so is the context made from it.
    thread_local Context c;
    return c.context;
}

// The font description of a layout as the text's font gives it.
struct FontKey {
    std::string family;
    double pixelSize;
    bool bold;
};

FontKey fontKey(const OvFont& f) {
    // Pango keeps sizes as int in 1/1024 pixel: far larger sizes overflow it and leave the
    // font unusable, so the size is held to a range text can be laid out in.
    constexpr double maxPixelSize = 16384;
    return {f.family().isEmpty() ? std::string("Sans") : f.family().toStdString(),
            std::clamp(ovSornFontPixelSize(f), 1.0, maxPixelSize), f.weight() >= 600};
}

// The extents of unbounded layouts measured on this thread, by font and text: many items show
// the same few texts in the same font. Emptied when it grows large.
std::unordered_map<std::string, PangoRectangle>& measuredExtents() {
    thread_local std::unordered_map<std::string, PangoRectangle> measured;
    return measured;
}

} // namespace

void OvSornText::LayoutDeleter::operator()(PangoLayout* layout) const {
    g_object_unref(layout);
}

OvSornText::Layout OvSornText::makeLayout(double width) const {
    const OvSornText& t = *this;
    Layout layout(pango_layout_new(layoutContext()));
    PangoFontDescription* font = pango_font_description_new();
    const FontKey f = fontKey(t.font());
    pango_font_description_set_family(font, f.family.c_str());
    pango_font_description_set_absolute_size(font, f.pixelSize * PANGO_SCALE);
    pango_font_description_set_weight(font, f.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_layout_set_font_description(layout.get(), font);
    pango_font_description_free(font);
    const std::string text = t.text().toStdString();
    pango_layout_set_text(layout.get(), text.data(), int(text.size()));
    if (width >= 0) {
        pango_layout_set_width(layout.get(), ovSaturatedInt(width * PANGO_SCALE));
        switch (t.wrapMode()) {
        case OvSornText::NoWrap:
            break;
        case OvSornText::WordWrap:
            pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD);
            break;
        case OvSornText::WrapAnywhere:
            pango_layout_set_wrap(layout.get(), PANGO_WRAP_CHAR);
            break;
        case OvSornText::Wrap:
            pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
            break;
        }
        switch (t.elide()) {
        case OvSornText::ElideLeft:
            pango_layout_set_ellipsize(layout.get(), PANGO_ELLIPSIZE_START);
            break;
        case OvSornText::ElideMiddle:
            pango_layout_set_ellipsize(layout.get(), PANGO_ELLIPSIZE_MIDDLE);
            break;
        case OvSornText::ElideRight:
            pango_layout_set_ellipsize(layout.get(), PANGO_ELLIPSIZE_END);
            break;
        case OvSornText::ElideNone:
            break;
        }
        if (t.wrapMode() == OvSornText::NoWrap && t.elide() == OvSornText::ElideNone)
            pango_layout_set_width(layout.get(), -1);
        // Elided text stays on one line unless it may wrap.
        if (t.elide() != OvSornText::ElideNone && t.wrapMode() == OvSornText::NoWrap)
            pango_layout_set_height(layout.get(), 0);
    }
    PangoAlignment align = PANGO_ALIGN_LEFT;
    if (t.horizontalAlignment() == OvSornText::AlignRight) align = PANGO_ALIGN_RIGHT;
    if (t.horizontalAlignment() == OvSornText::AlignHCenter) align = PANGO_ALIGN_CENTER;
    pango_layout_set_alignment(layout.get(), align);
    pango_layout_set_justify(layout.get(), t.horizontalAlignment() == OvSornText::AlignJustify);
    return layout;
}

const OvMetaObject OvSornText::staticMetaObject = [] {
    OvMetaObjectBuilder b("OvSornText", &OvSornItem::staticMetaObject);
    b.classInfo("TEV.Element", "Text");
    b.enumerator("HAlignment", {{"AlignLeft", AlignLeft},
                                {"AlignRight", AlignRight},
                                {"AlignHCenter", AlignHCenter},
                                {"AlignJustify", AlignJustify}});
    b.enumerator(
        "VAlignment",
        {{"AlignTop", AlignTop}, {"AlignBottom", AlignBottom}, {"AlignVCenter", AlignVCenter}});
    b.enumerator("TextElideMode", {{"ElideLeft", ElideLeft},
                                   {"ElideRight", ElideRight},
                                   {"ElideMiddle", ElideMiddle},
                                   {"ElideNone", ElideNone}});
    b.enumerator("WrapMode", {{"NoWrap", NoWrap},
                              {"WordWrap", WordWrap},
                              {"WrapAnywhere", WrapAnywhere},
                              {"Wrap", Wrap}});
    b.enumerator("RenderType", {{"OrvaRendering", OrvaRendering},
                                {"NativeRendering", NativeRendering},
                                {"CurveRendering", CurveRendering}});
    for (const char* s : {"textChanged", "fontChanged", "colorChanged", "alignmentChanged",
                          "elideChanged", "wrapModeChanged", "paddingChanged", "renderTypeChanged"})
        b.signal(s);
    using T = OvSornText;
    b.property<T, OvString, &T::text>("text", &T::setText, "textChanged");
    b.property<T, OvFont, &T::font>("font", &T::setFont, "fontChanged");
    b.property<T, OvColor, &T::color>("color", &T::setColor, "colorChanged");
    auto enumProperty = [&b](const char* name, int notify, int (*get)(const T*),
                             void (*set)(T*, int)) {
        OvMetaObject::PropertyData p;
        p.name = name;
        p.type = &OvMetaType::fromType<int>;
        p.flags |= OvMetaObject::Writable | OvMetaObject::EnumOrFlag;
        p.notifySignal = notify;
        p.read = [get](const OvObject* o, void* v) {
            *static_cast<int*>(v) = get(static_cast<const T*>(o));
        };
        p.write = [set](OvObject* o, const void* v) {
            set(static_cast<T*>(o), *static_cast<const int*>(v));
        };
        b.property(std::move(p));
    };
    enumProperty(
        "horizontalAlignment", AlignmentChanged,
        [](const T* t) { return int(t->horizontalAlignment()); },
        [](T* t, int v) { t->setHorizontalAlignment(HAlignment(v)); });
    enumProperty(
        "verticalAlignment", AlignmentChanged,
        [](const T* t) { return int(t->verticalAlignment()); },
        [](T* t, int v) { t->setVerticalAlignment(VAlignment(v)); });
    enumProperty(
        "elide", ElideChanged, [](const T* t) { return int(t->elide()); },
        [](T* t, int v) { t->setElide(TextElideMode(v)); });
    enumProperty(
        "wrapMode", WrapModeChanged, [](const T* t) { return int(t->wrapMode()); },
        [](T* t, int v) { t->setWrapMode(WrapMode(v)); });
    enumProperty(
        "renderType", RenderTypeChanged, [](const T* t) { return int(t->renderType()); },
        [](T* t, int v) { t->setRenderType(RenderType(v)); });
    b.property<T, double, &T::padding>("padding", &T::setAllPadding, "paddingChanged");
    b.property<T, double, &T::topPadding>("topPadding", &T::setTopPadding, "paddingChanged");
    b.property<T, double, &T::leftPadding>("leftPadding", &T::setLeftPadding, "paddingChanged");
    b.property<T, double, &T::rightPadding>("rightPadding", &T::setRightPadding, "paddingChanged");
    b.property<T, double, &T::bottomPadding>("bottomPadding", &T::setBottomPadding,
                                             "paddingChanged");
    return b.build();
}();
OV_OBJECT_IMPL(OvSornText, OvSornItem)

OvSornText::OvSornText(OvSornItem* parent) : OvSornItem(parent) {
    // Wrapped text is as high as its lines at the width it is given.
    OvObject::connect(this, metaObject()->indexOfSignal("widthChanged"), this, [this](void**) {
        if (m_wrap != NoWrap) relayout();
    });
    relayout();
}

void OvSornText::setText(const OvString& text) {
    if (text == m_text && text.isNull() == m_text.isNull()) return;
    m_text = text;
    notifyText(TextChanged);
    relayout();
}

void OvSornText::setFont(const OvFont& font) {
    if (font == m_font) return;
    m_font = font;
    notifyText(FontChanged);
    relayout();
}

void OvSornText::setColor(const OvColor& color) {
    if (color == m_color) return;
    m_color = color;
    notifyText(ColorChanged);
}

void OvSornText::setHorizontalAlignment(HAlignment a) {
    if (a == m_hAlign) return;
    m_hAlign = a;
    notifyText(AlignmentChanged);
}

void OvSornText::setVerticalAlignment(VAlignment a) {
    if (a == m_vAlign) return;
    m_vAlign = a;
    notifyText(AlignmentChanged);
}

void OvSornText::setElide(TextElideMode mode) {
    if (mode == m_elide) return;
    m_elide = mode;
    notifyText(ElideChanged);
}

void OvSornText::setWrapMode(WrapMode mode) {
    if (mode == m_wrap) return;
    m_wrap = mode;
    notifyText(WrapModeChanged);
    relayout();
}

void OvSornText::setAllPadding(double value) {
    if (value == m_allPadding) return;
    m_allPadding = value;
    for (int side = 0; side < 4; ++side)
        if (!m_ownPadding[side]) m_padding[side] = value;
    notifyText(PaddingChanged);
    relayout();
}

void OvSornText::setSidePadding(int side, double value) {
    m_ownPadding[side] = true;
    setPadding(side, value);
}

void OvSornText::setRenderType(RenderType type) {
    if (type == m_renderType) return;
    m_renderType = type;
    notifyText(RenderTypeChanged);
}

void OvSornText::setPadding(int side, double value) {
    if (value == m_padding[side]) return;
    m_padding[side] = value;
    notifyText(PaddingChanged);
    relayout();
}

void OvSornText::relayout() {
    const FontKey f = fontKey(m_font);
    std::string key = f.family;
    key.push_back('\0');
    key.append(reinterpret_cast<const char*>(&f.pixelSize), sizeof f.pixelSize);
    key.push_back(f.bold ? 'b' : 'n');
    key += m_text.toStdString();
    auto& measured = measuredExtents();
    PangoRectangle logical;
    if (const auto found = measured.find(key); found != measured.end()) {
        logical = found->second;
    } else {
        Layout layout = makeLayout(-1);
        pango_layout_get_extents(layout.get(), nullptr, &logical);
        if (measured.size() >= 4096) measured.clear();
        measured.emplace(std::move(key), logical);
    }
    // An empty text still has the height of one line.
    const double w = m_text.isEmpty() ? 0 : logical.width / double(PANGO_SCALE);
    double h = logical.height / double(PANGO_SCALE);
    const double implicitW = std::ceil(w) + m_padding[1] + m_padding[2];
    // The width is read only while wrapping, and only when it was set (else it follows the
    // implicit width, the unwrapped text).
    if (m_wrap != NoWrap && width() != implicitW && width() >= 0) {
        Layout wrapped = makeLayout(std::max(width() - m_padding[1] - m_padding[2], 0.0));
        pango_layout_get_extents(wrapped.get(), nullptr, &logical);
        h = logical.height / double(PANGO_SCALE);
    }
    laidOut(std::ceil(w), std::ceil(h));
}

void OvSornText::laidOut(double w, double h) {
    setImplicitSize(w + m_padding[1] + m_padding[2], h + m_padding[0] + m_padding[3]);
}

void OvSornText::paint(OvSornPainter& painter) const {
    if (m_text.isEmpty()) return;
    const double innerW = std::max(width() - m_padding[1] - m_padding[2], 0.0);
    const double innerH = std::max(height() - m_padding[0] - m_padding[3], 0.0);
    cairo_t* cr = painter.context();
    Layout layout = makeLayout(innerW);
    PangoRectangle logical;
    pango_layout_get_extents(layout.get(), nullptr, &logical);
    const double textH = logical.height / double(PANGO_SCALE);
    double y = m_padding[0];
    if (m_vAlign == AlignVCenter)
        y += (innerH - textH) / 2;
    else if (m_vAlign == AlignBottom)
        y += innerH - textH;
    double x = m_padding[1];
    if (pango_layout_get_width(layout.get()) < 0) {
        // Unbounded layouts align by hand within the inner width.
        const double textW = logical.width / double(PANGO_SCALE);
        if (m_hAlign == AlignRight)
            x += innerW - textW;
        else if (m_hAlign == AlignHCenter)
            x += (innerW - textW) / 2;
    }
    cairo_save(cr);
    paintLayout(cr, layout.get(), x, y, innerW, ovSornRgbaOf(m_color, 0x000000ff));
    cairo_restore(cr);
}

void OvSornText::paintLayout(cairo_t* cr, PangoLayout* layout, double x, double y, double,
                             std::uint32_t c) const {
    cairo_set_source_rgba(cr, (c >> 24) / 255.0, (c >> 16 & 0xff) / 255.0, (c >> 8 & 0xff) / 255.0,
                          (c & 0xff) / 255.0);
    cairo_move_to(cr, x, y);
    pango_cairo_show_layout(cr, layout);
}
