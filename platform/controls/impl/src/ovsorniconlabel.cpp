#include <orva/controlsimpl/ovsorniconlabel.h>
#include <orva/controlsimpl/ovsornplaceholdertext.h>

#include <orva/sorn/ovsornimage.h>
#include <orva/sorn/ovsorntext.h>
#include <orva/templates/ovsorntumbler.h>
#include <orva/tev/ovtevtyperegistry.h>

#include <algorithm>
#include <cmath>
#include <mutex>

namespace {

using L = OvSornIconLabel;

// Bits tested in m_alignment. The default 0x84 contains none of them, so layout() centres on both
// axes.
constexpr int alignLeft = 0x1, alignRight = 0x2, alignTop = 0x20, alignBottom = 0x40;

// The enum counts from the item class's own first signal; adding the method offset gives the index
// that connect() takes.
int itemSignal(OvSornItem::Signal s) {
    return OvSornItem::staticMetaObject.methodOffset() + s;
}

} // namespace

const OvMetaObject OvSornIconLabel::staticMetaObject = [] {
    OvMetaObjectBuilder b("OvSornIconLabel", &OvSornItem::staticMetaObject);
    b.classInfo("TEV.Element", "IconLabel");
    b.enumerator("Display", {{"IconOnly", IconOnly},
                             {"TextOnly", TextOnly},
                             {"TextBesideIcon", TextBesideIcon},
                             {"TextUnderIcon", TextUnderIcon}});
    // The order must match the Signal enum, because notifyLabel() passes the enum value as the
    // signal's index.
    for (const char* s :
         {"iconChanged", "textChanged", "fontChanged", "colorChanged", "displayChanged",
          "spacingChanged", "mirroredChanged", "alignmentChanged", "paddingChanged"})
        b.signal(s);
    b.property<L, OvSornIcon, &L::icon>("icon", &L::setIcon, "iconChanged");
    b.property<L, OvString, &L::text>("text", &L::setText, "textChanged");
    b.property<L, OvFont, &L::font>("font", &L::setFont, "fontChanged");
    b.property<L, OvColor, &L::color>("color", &L::setColor, "colorChanged");
    b.property<L, int, &L::display>("display", &L::setDisplay, "displayChanged");
    b.property<L, double, &L::spacing>("spacing", &L::setSpacing, "spacingChanged");
    b.property<L, bool, &L::isMirrored>("mirrored", &L::setMirrored, "mirroredChanged");
    b.property<L, int, &L::alignment>("alignment", &L::setAlignment, "alignmentChanged");
    b.property<L, double, &L::leftPadding>("leftPadding", &L::setLeftPadding, "paddingChanged");
    b.property<L, double, &L::rightPadding>("rightPadding", &L::setRightPadding, "paddingChanged");
    return b.build();
}();
OV_OBJECT_IMPL(OvSornIconLabel, OvSornItem)

OvSornIconLabel::OvSornIconLabel(OvSornItem* parent)
    : OvSornItem(parent), m_image(new OvSornImage(this)), m_label(new OvSornText(this)) {
    // Set on the child directly, since setColor() would return early for a colour equal to
    // m_color.
    m_label->setColor(m_color);
    m_label->setElide(OvSornText::ElideRight);
    // A child's natural size can change without a setter of this class laying out, as when a new
    // font alters the text's width.
    for (OvSornItem* part : {static_cast<OvSornItem*>(m_image), static_cast<OvSornItem*>(m_label)})
        for (OvSornItem::Signal s : {ImplicitWidthChanged, ImplicitHeightChanged})
            OvObject::connect(part, itemSignal(s), this, [this](void**) { layout(); });
    for (OvSornItem::Signal s : {WidthChanged, HeightChanged})
        OvObject::connect(this, itemSignal(s), this, [this](void**) { layout(); });
    layout();
}

const OvSornImage* OvSornIconLabel::iconItem() const {
    return showsIcon() ? m_image : nullptr;
}

const OvSornText* OvSornIconLabel::textItem() const {
    return showsText() ? m_label : nullptr;
}

bool OvSornIconLabel::showsIcon() const {
    return m_display != TextOnly && !m_icon.source.isEmpty();
}

bool OvSornIconLabel::showsText() const {
    return m_display != IconOnly && !m_text.isEmpty();
}

void OvSornIconLabel::setIcon(const OvSornIcon& icon) {
    if (icon == m_icon) return;
    const bool newSource = !(icon.source == m_icon.source);
    // Stored before the image gets its source, as a size signal from the image can run layout(),
    // which reads m_icon.
    m_icon = icon;
    if (newSource) m_image->setSource(icon.source);
    layout();
    notifyLabel(IconChanged);
}

void OvSornIconLabel::setText(const OvString& text) {
    if (text == m_text) return;
    m_text = text;
    m_label->setText(text);
    layout();
    notifyLabel(TextChanged);
}

void OvSornIconLabel::setFont(const OvFont& font) {
    if (font == m_font) return;
    m_font = font;
    m_label->setFont(font);
    // There is no layout() call here: a font that changes the text's size gets there through the
    // child's implicit size signals.
    notifyLabel(FontChanged);
}

void OvSornIconLabel::setColor(const OvColor& color) {
    if (color == m_color) return;
    m_color = color;
    // An invalid colour is drawn as fully transparent, while color() still returns the invalid
    // value.
    m_label->setColor(color.isValid() ? color : OvColor::fromRgba(0, 0, 0, 0));
    notifyLabel(ColorChanged);
}

void OvSornIconLabel::setDisplay(int display) {
    if (display == m_display) return;
    m_display = display;
    layout();
    notifyLabel(DisplayChanged);
}

void OvSornIconLabel::setSpacing(double spacing) {
    if (ovSameNumber(spacing, m_spacing)) return;
    m_spacing = spacing;
    layout();
    notifyLabel(SpacingChanged);
}

void OvSornIconLabel::setMirrored(bool mirrored) {
    if (mirrored == m_mirrored) return;
    m_mirrored = mirrored;
    layout();
    notifyLabel(MirroredChanged);
}

void OvSornIconLabel::setAlignment(int alignment) {
    if (alignment == m_alignment) return;
    m_alignment = alignment;
    layout();
    notifyLabel(AlignmentChanged);
}

void OvSornIconLabel::setLeftPadding(double padding) {
    setPadding(m_leftPadding, padding);
}

void OvSornIconLabel::setRightPadding(double padding) {
    setPadding(m_rightPadding, padding);
}

void OvSornIconLabel::setPadding(double& side, double padding) {
    if (ovSameNumber(padding, side)) return;
    side = padding;
    layout();
    notifyLabel(PaddingChanged);
}

void OvSornIconLabel::layout() {
    // The size changes made below can signal back into this method; the flag turns those nested
    // calls into no-ops.
    if (m_layingOut) return;
    m_layingOut = true;
    const bool icon = showsIcon(), text = showsText();
    // An icon width of zero or less counts as unset and gives the picture's own. A hidden part
    // measures 0 and drops the gap, so the sums below need no special cases.
    const double iw = icon ? (m_icon.width > 0 ? m_icon.width : m_image->implicitWidth()) : 0;
    const double ih = icon ? (m_icon.height > 0 ? m_icon.height : m_image->implicitHeight()) : 0;
    const double th = text ? m_label->implicitHeight() : 0;
    const double gap = icon && text ? m_spacing : 0;
    const bool under = m_display == TextUnderIcon;
    const double ch = under ? ih + gap + th : std::max(ih, th);
    const double fullTw = text ? m_label->implicitWidth() : 0;
    // Uses the full text width, not the elided one, so squeezing the label does not shrink the
    // size it asks for.
    setImplicitSize(
        m_leftPadding + (under ? std::max(iw, fullTw) : iw + gap + fullTw) + m_rightPadding, ch);

    // Narrower than that, the text gets the room the paddings and the icon leave, elided.
    const double room = width() - m_leftPadding - m_rightPadding - (under ? 0 : iw + gap);
    // With width 100, paddings of 10, a 16 wide icon and a gap of 4, room is 60, so a 75 wide text
    // is cut to 60. A negative room gives 0.
    const double tw = room < fullTw ? std::max(room, 0.0) : fullTw;
    const double cw = under ? std::max(iw, tw) : iw + gap + tw;

    // Where the arrangement starts inside the label's paddings.
    const double freeW = width() - m_leftPadding - m_rightPadding - cw, freeH = height() - ch;
    // Mirrored, left and right alignment swap: the arrangement keeps to the leading side.
    const bool toLeft = m_alignment & (m_mirrored ? alignRight : alignLeft);
    // Only the alignment bits swap; the left padding stays on the left. If both bits are set, left
    // as swapped wins, because x0 tests toLeft first.
    const bool toRight = m_alignment & (m_mirrored ? alignLeft : alignRight);
    const double x0 = m_leftPadding + (toLeft ? 0 : toRight ? freeW : freeW / 2);
    // Top wins if both bits are set. Content taller than the label makes freeH negative, so
    // centring lets it stick out equally above and below.
    const double y0 = (m_alignment & alignTop)      ? 0
                      : (m_alignment & alignBottom) ? freeH
                                                    : freeH / 2;
    m_image->setVisible(icon);
    m_label->setVisible(text);
    // Stacked, the narrower part is centred on the wider one, whatever the alignment.
    if (under) {
        m_image->setX(x0 + (cw - iw) / 2);
        m_image->setY(y0);
        m_label->setX(x0 + (cw - tw) / 2);
        m_label->setY(y0 + ih + gap);
    } else {
        // In the example above x0 is 10: the icon goes to 10 and the text to 30, or mirrored the
        // text to 10 and the icon to 74, ending at the right padding.
        const double iconX = m_mirrored ? x0 + tw + gap : x0;
        const double textX = m_mirrored ? x0 : x0 + iw + gap;
        m_image->setX(iconX);
        m_image->setY(y0 + (ch - ih) / 2);
        m_label->setX(textX);
        m_label->setY(y0 + (ch - th) / 2);
    }
    m_image->setWidth(iw);
    m_image->setHeight(ih);
    m_label->setWidth(tw);
    m_label->setHeight(th);
    m_layingOut = false;
}

namespace {

void registerModule() {
    {
        ovSornRegisterValueTypes();
        // Asking for the id registers the pointer type under its name.
        OvMetaType::fromType<OvSornIconLabel*>().id();
        // The module is made known under each of these minor versions, and under 6.0 below, while
        // the type itself is added once, from 2.0.
        for (int minor : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15})
            OvTevTypeRegistry::registerModule("OrvaSorn.Controls.impl", 2, minor);
        OvTevTypeRegistry::registerModule("OrvaSorn.Controls.impl", 6, 0);
        OvTevNativeType type;
        type.module = "OrvaSorn.Controls.impl";
        type.name = "IconLabel";
        type.version = {2, 0};
        type.metaObject = &OvSornIconLabel::staticMetaObject;
        type.create = [] { return static_cast<OvObject*>(new OvSornIconLabel); };
        OvTevTypeRegistry::registerType(std::move(type));
        ovSornRegisterPlaceholderText();
        ovSornRegisterTumblerView();
    }
}

// Runs when a document first looks the module up, once every meta-object exists.
[[maybe_unused]] const bool registeredAtLoad =
    (OvTevTypeRegistry::registerModuleInitializer("OrvaSorn.Controls.impl", &registerModule), true);

} // namespace

void ovSornRegisterControlsImplModule() {
    // Called for its effect: the lookup triggers registerModule(), so the name must match the one
    // given to the initializer.
    OvTevTypeRegistry::hasModule("OrvaSorn.Controls.impl");
}
