#include <orva/gui/ovcontroltheme.h>
#include <orva/templates/ovsorncontrol.h>
#include <orva/templates/ovsornmetasupport.h>

#include <cmath>

namespace {

using C = OvSornControl;

// A padding or inset of one side.
template <bool Inset, C::Side Side> void readSide(const void*, const OvObject* o, void* v) {
    auto* c = static_cast<const C*>(o);
    *static_cast<double*>(v) = Inset ? c->inset(Side) : c->padding(Side);
}

template <bool Inset, C::Side Side>
void sideProperty(OvMetaObjectBuilder& b, const char* name, int signal) {
    static constexpr const char* getters[2][4] = {{"OvSornControl::padding(OvSornControl::Top)",
                                                   "OvSornControl::padding(OvSornControl::Left)",
                                                   "OvSornControl::padding(OvSornControl::Right)",
                                                   "OvSornControl::padding(OvSornControl::Bottom)"},
                                                  {"OvSornControl::inset(OvSornControl::Top)",
                                                   "OvSornControl::inset(OvSornControl::Left)",
                                                   "OvSornControl::inset(OvSornControl::Right)",
                                                   "OvSornControl::inset(OvSornControl::Bottom)"}};
    OvMetaObject::PropertyData p;
    p.name = name;
    p.type = &OvMetaType::fromType<double>;
    p.flags |= OvMetaObject::Writable;
    p.notifySignal = signal;
    p.directRead = &readSide<Inset, Side>;
    p.getter = getters[Inset][Side];
    p.read = [](const OvObject* o, void* v) { readSide<Inset, Side>(nullptr, o, v); };
    p.write = [](OvObject* o, const void* v) {
        auto* c = static_cast<C*>(o);
        const double d = *static_cast<const double*>(v);
        Inset ? c->setInset(Side, d) : c->setPadding(Side, d);
    };
    b.property(std::move(p));
}

} // namespace

const OvMetaObject OvSornControl::staticMetaObject = [] {
    OvMetaObjectBuilder b("OvSornControl", &OvSornItem::staticMetaObject);
    b.classInfo("TEV.Element", "Control");
    for (const char* s :
         {"fontChanged", "hoveredChanged", "focusChanged", "mirroredChanged", "spacingChanged",
          "paddingChanged", "insetChanged", "availableSizeChanged", "implicitBackgroundSizeChanged",
          "implicitContentSizeChanged", "backgroundChanged", "contentItemChanged",
          "hoverEnabledChanged", "basePaddingChanged"})
        b.signal(s);
    b.property<C, OvFont, &C::font>("font", &C::setFont, "fontChanged");
    b.property<C, OvSornPalette*, &C::palette>("palette", nullptr, nullptr, nullptr,
                                               OvMetaObject::Constant);
    b.property<C, bool, &C::isHovered>("hovered", &C::setHovered, "hoveredChanged");
    b.property<C, bool, &C::isHoverEnabled>("hoverEnabled", &C::setHoverEnabled,
                                            "hoverEnabledChanged");
    b.property<C, bool, &C::hasFocus>("focus", &C::setFocus, "focusChanged");
    b.property<C, bool, &C::hasFocus>("activeFocus", nullptr, "focusChanged");
    b.property<C, bool, &C::hasVisualFocus>("visualFocus", nullptr, "focusChanged");
    b.property<C, bool, &C::isMirrored>("mirrored", &C::setMirrored, "mirroredChanged");
    b.property<C, double, &C::spacing>("spacing", &C::setSpacing, "spacingChanged");
    b.property<C, double, static_cast<double (C::*)() const>(&C::padding)>(
        "padding", static_cast<void (C::*)(double)>(&C::setPadding), "basePaddingChanged");
    const int padding = b.localMethodIndex("paddingChanged"),
              inset = b.localMethodIndex("insetChanged");
    sideProperty<false, Top>(b, "topPadding", padding);
    sideProperty<false, Left>(b, "leftPadding", padding);
    sideProperty<false, Right>(b, "rightPadding", padding);
    sideProperty<false, Bottom>(b, "bottomPadding", padding);
    sideProperty<true, Top>(b, "topInset", inset);
    sideProperty<true, Left>(b, "leftInset", inset);
    sideProperty<true, Right>(b, "rightInset", inset);
    sideProperty<true, Bottom>(b, "bottomInset", inset);
    b.property<C, double, &C::availableWidth>("availableWidth", nullptr, "availableSizeChanged");
    b.property<C, double, &C::availableHeight>("availableHeight", nullptr, "availableSizeChanged");
    b.property<C, double, &C::implicitBackgroundWidth>("implicitBackgroundWidth", nullptr,
                                                       "implicitBackgroundSizeChanged");
    b.property<C, double, &C::implicitBackgroundHeight>("implicitBackgroundHeight", nullptr,
                                                        "implicitBackgroundSizeChanged");
    b.property<C, double, &C::implicitContentWidth>("implicitContentWidth", nullptr,
                                                    "implicitContentSizeChanged");
    b.property<C, double, &C::implicitContentHeight>("implicitContentHeight", nullptr,
                                                     "implicitContentSizeChanged");
    b.property<C, OvSornItem*, &C::background>("background", &C::setBackground,
                                               "backgroundChanged");
    b.property<C, OvSornItem*, &C::contentItem>("contentItem", &C::setContentItem,
                                                "contentItemChanged");
    return b.build();
}();
OV_OBJECT_IMPL(OvSornControl, OvSornItem)

OvSornControl::OvSornControl(OvSornItem* parent)
    : OvSornItem(parent), m_palette(new OvSornPalette(this)) {
    applyTheme();
    for (OvSornItem::Signal s : {WidthChanged, HeightChanged})
        OvObject::connect(this, itemSignal(s), this, [this](void**) {
            notifyControl(AvailableSizeChanged);
            layoutItems();
        });
    OvObject::connect(this, itemSignal(EnabledChanged), this,
                      [this](void**) { updateColorGroup(); });
}

OvSornControl::~OvSornControl() {
    for (OvConnection& c : m_backgroundWatch)
        OvObject::disconnect(c);
    for (OvConnection& c : m_contentWatch)
        OvObject::disconnect(c);
}

void OvSornControl::readTheme(ThemeScope scope, OvFont& font, OvSornPalette* palette) {
    const OvControlTheme theme = OvControlTheme::forScope(scope);
    if (theme.font) font = *theme.font;
    palette->setPalette(theme.palette);
}

void OvSornControl::applyTheme() {
    OvFont font = m_font;
    readTheme(themeScope(), font, m_palette);
    setFont(font);
    updateColorGroup();
}

void OvSornControl::updateColorGroup() {
    m_palette->setColorGroup(isEnabled() ? OvPalette::Active : OvPalette::Disabled);
}

void OvSornControl::setFont(const OvFont& font) {
    if (font == m_font) return;
    m_font = font;
    notifyControl(FontChanged);
}

void OvSornControl::setHovered(bool hovered) {
    if (hovered == m_hovered || (hovered && !m_hoverEnabled)) return;
    m_hovered = hovered;
    notifyControl(HoveredChanged);
}

void OvSornControl::setHoverEnabled(bool enabled) {
    if (enabled == m_hoverEnabled) return;
    m_hoverEnabled = enabled;
    notifyControl(HoverEnabledChanged);
    if (!enabled) setHovered(false);
}

void OvSornControl::setFocus(bool focus) {
    if (focus == m_focus) return;
    m_focus = focus;
    notifyControl(FocusChanged);
}

void OvSornControl::setMirrored(bool mirrored) {
    if (mirrored == m_mirrored) return;
    m_mirrored = mirrored;
    notifyControl(MirroredChanged);
}

void OvSornControl::setSpacing(double spacing) {
    if (ovSameNumber(spacing, m_spacing)) return;
    m_spacing = spacing;
    notifyControl(SpacingChanged);
}

void OvSornControl::setPadding(double value) {
    if (ovSameNumber(value, m_allPadding)) return;
    m_allPadding = value;
    notifyControl(BasePaddingChanged);
    for (int s = Top; s <= Bottom; ++s)
        if (!m_ownPadding[s]) applyPadding(static_cast<Side>(s), value);
}

void OvSornControl::setPadding(Side side, double value) {
    m_ownPadding[side] = true;
    applyPadding(side, value);
}

void OvSornControl::applyPadding(Side side, double value) {
    if (ovSameNumber(value, m_padding[side])) return;
    m_padding[side] = value;
    notifyControl(PaddingChanged);
    notifyControl(AvailableSizeChanged);
    layoutItems();
}

void OvSornControl::setInset(Side side, double value) {
    if (ovSameNumber(value, m_inset[side])) return;
    m_inset[side] = value;
    notifyControl(InsetChanged);
    layoutItems();
}

double OvSornControl::availableWidth() const {
    return std::max(0.0, width() - m_padding[Left] - m_padding[Right]);
}

double OvSornControl::availableHeight() const {
    return std::max(0.0, height() - m_padding[Top] - m_padding[Bottom]);
}

double OvSornControl::implicitBackgroundWidth() const {
    return m_background ? m_background->implicitWidth() : 0;
}

double OvSornControl::implicitBackgroundHeight() const {
    return m_background ? m_background->implicitHeight() : 0;
}

double OvSornControl::implicitContentWidth() const {
    return m_contentItem ? m_contentItem->implicitWidth() : 0;
}

double OvSornControl::implicitContentHeight() const {
    return m_contentItem ? m_contentItem->implicitHeight() : 0;
}

void OvSornControl::adoptItem(OvSornItem* item, std::vector<OvConnection>& watch,
                              std::function<void()> sizeChanged) {
    if (!item) return;
    if (item->parent() != this) item->setParent(this);
    item->setParentItem(this);
    for (OvSornItem::Signal s : {ImplicitWidthChanged, ImplicitHeightChanged})
        watch.push_back(
            OvObject::connect(item, itemSignal(s), this, [sizeChanged](void**) { sizeChanged(); }));
}

void OvSornControl::releaseItem(OvSornItem* item, std::vector<OvConnection>& watch) {
    for (OvConnection& c : watch)
        OvObject::disconnect(c);
    watch.clear();
    // A replaced delegate leaves the item tree; the control keeps owning it, since bindings
    // elsewhere may still refer to it.
    if (item) {
        item->setParentItem(nullptr);
        item->setVisible(false);
    }
}

void OvSornControl::setBackground(OvSornItem* item) {
    if (item == m_background.data()) return;
    releaseItem(m_background.data(), m_backgroundWatch);
    m_background = item;
    if (item && item->z() == 0) item->setZ(-1);
    adoptItem(item, m_backgroundWatch, [this] { notifyControl(ImplicitBackgroundSizeChanged); });
    layoutItems();
    notifyControl(BackgroundChanged);
    notifyControl(ImplicitBackgroundSizeChanged);
}

void OvSornControl::setContentItem(OvSornItem* item) {
    if (item == m_contentItem.data()) return;
    releaseItem(m_contentItem.data(), m_contentWatch);
    m_contentItem = item;
    adoptItem(item, m_contentWatch, [this] { notifyControl(ImplicitContentSizeChanged); });
    layoutItems();
    notifyControl(ContentItemChanged);
    notifyControl(ImplicitContentSizeChanged);
}

void OvSornControl::layoutItems() {
    if (m_layingOut) return;
    m_layingOut = true;
    if (OvSornItem* b = m_background.data())
        b->placeUnlessOwn(m_inset[Left], m_inset[Top], width() - m_inset[Left] - m_inset[Right],
                          height() - m_inset[Top] - m_inset[Bottom]);
    if (OvSornItem* c = m_contentItem.data()) {
        c->setX(m_padding[Left]);
        c->setY(m_padding[Top]);
        c->setWidth(availableWidth());
        c->setHeight(availableHeight());
    }
    m_layingOut = false;
}
