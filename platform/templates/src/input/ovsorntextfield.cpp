#include <orva/templates/ovsornmetasupport.h>
#include <orva/templates/ovsorntextfield.h>

#include <orva/templates/ovsorncontrol.h>

#include <cmath>

using C = OvSornTextControl;

const OvMetaObject OvSornTextControl::staticMetaObject = [] {
    OvMetaObjectBuilder b("OvSornTextControl", &OvSornTextInput::staticMetaObject);
    for (const char* s : {"hoveredChanged", "mirroredChanged", "placeholderTextChanged",
                          "placeholderTextColorChanged", "insetChanged", "backgroundChanged",
                          "implicitBackgroundSizeChanged"})
        b.signal(s);
    b.property<C, OvSornPalette*, &C::palette>("palette", nullptr, nullptr, nullptr,
                                               OvMetaObject::Constant);
    b.property<C, bool, &C::isHovered>("hovered", &C::setHovered, "hoveredChanged");
    b.property<C, bool, &C::isMirrored>("mirrored", &C::setMirrored, "mirroredChanged");
    b.property<C, OvString, &C::placeholderText>("placeholderText", &C::setPlaceholderText,
                                                 "placeholderTextChanged");
    b.property<C, OvColor, &C::placeholderTextColor>(
        "placeholderTextColor", &C::setPlaceholderTextColor, "placeholderTextColorChanged");
    const int inset = b.localMethodIndex("insetChanged");
    insetProperty<C>(b, "topInset", Top, inset);
    insetProperty<C>(b, "leftInset", Left, inset);
    insetProperty<C>(b, "rightInset", Right, inset);
    insetProperty<C>(b, "bottomInset", Bottom, inset);
    b.property<C, OvSornItem*, &C::background>("background", &C::setBackground,
                                               "backgroundChanged");
    b.property<C, double, &C::implicitBackgroundWidth>("implicitBackgroundWidth", nullptr,
                                                       "implicitBackgroundSizeChanged");
    b.property<C, double, &C::implicitBackgroundHeight>("implicitBackgroundHeight", nullptr,
                                                        "implicitBackgroundSizeChanged");
    return b.build();
}();
OV_OBJECT_IMPL(OvSornTextControl, OvSornTextInput)

const OvMetaObject OvSornTextField::staticMetaObject = [] {
    OvMetaObjectBuilder b("OvSornTextField", &OvSornTextControl::staticMetaObject);
    b.classInfo("TEV.Element", "TextField");
    return b.build();
}();
OV_OBJECT_IMPL(OvSornTextField, OvSornTextControl)

const OvMetaObject OvSornTextArea::staticMetaObject = [] {
    OvMetaObjectBuilder b("OvSornTextArea", &OvSornTextControl::staticMetaObject);
    b.classInfo("TEV.Element", "TextArea");
    return b.build();
}();
OV_OBJECT_IMPL(OvSornTextArea, OvSornTextControl)

OvSornTextField::OvSornTextField(OvSornItem* parent) : OvSornTextControl(false, parent) {}

OvSornTextArea::OvSornTextArea(OvSornItem* parent) : OvSornTextControl(true, parent) {}

OvSornTextControl::OvSornTextControl(bool multiLine, OvSornItem* parent)
    : OvSornTextInput(multiLine, parent), m_palette(new OvSornPalette(this)) {
    setImplicitSizeFromText(false);
    OvFont font = this->font();
    OvSornControl::readTheme(OvSornControl::SystemScope, font, m_palette);
    setFont(font);
    m_placeholderTextColor = m_palette->color(OvPalette::PlaceholderText);
    m_palette->followEnabled(this);
    for (OvSornItem::Signal s : {WidthChanged, HeightChanged})
        OvObject::connect(this, itemSignal(s), this, [this](void**) { placeBackground(); });
}

void OvSornTextControl::setHovered(bool hovered) {
    if (hovered == m_hovered) return;
    m_hovered = hovered;
    notifyControl(HoveredChanged);
}

void OvSornTextControl::setMirrored(bool mirrored) {
    if (mirrored == m_mirrored) return;
    m_mirrored = mirrored;
    notifyControl(MirroredChanged);
}

void OvSornTextControl::setPlaceholderText(const OvString& text) {
    if (text == m_placeholderText) return;
    m_placeholderText = text;
    notifyControl(PlaceholderTextChanged);
}

void OvSornTextControl::setPlaceholderTextColor(const OvColor& color) {
    if (color == m_placeholderTextColor) return;
    m_placeholderTextColor = color;
    notifyControl(PlaceholderTextColorChanged);
}

void OvSornTextControl::setInset(Side side, double value) {
    if (ovSameNumber(value, m_inset[side])) return;
    m_inset[side] = value;
    notifyControl(InsetChanged);
    placeBackground();
}

double OvSornTextControl::implicitBackgroundWidth() const {
    return m_background ? m_background->implicitWidth() : 0;
}

double OvSornTextControl::implicitBackgroundHeight() const {
    return m_background ? m_background->implicitHeight() : 0;
}

void OvSornTextControl::setBackground(OvSornItem* item) {
    if (item == m_background.data()) return;
    for (const OvConnection& c : m_backgroundWatch)
        OvObject::disconnect(c);
    m_backgroundWatch.clear();
    // A replaced background leaves the item tree; the input keeps owning it, since bindings
    // elsewhere may still refer to it.
    if (OvSornItem* old = m_background.data()) {
        old->setParentItem(nullptr);
        old->setVisible(false);
    }
    m_background = item;
    if (item) {
        if (item->parent() != this) item->setParent(this);
        item->setParentItem(this);
        if (item->z() == 0) item->setZ(-1);
        for (OvSornItem::Signal s : {ImplicitWidthChanged, ImplicitHeightChanged})
            m_backgroundWatch.push_back(
                OvObject::connect(item, itemSignal(s), this, [this](void**) {
                    notifyControl(ImplicitBackgroundSizeChanged);
                }));
    }
    placeBackground();
    notifyControl(BackgroundChanged);
    notifyControl(ImplicitBackgroundSizeChanged);
}

void OvSornTextControl::placeBackground() {
    if (OvSornItem* b = m_background.data())
        b->placeUnlessOwn(m_inset[Left], m_inset[Top], width() - m_inset[Left] - m_inset[Right],
                          height() - m_inset[Top] - m_inset[Bottom]);
}
