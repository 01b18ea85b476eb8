#include <orva/templates/ovsornabstractbutton.h>

namespace {
using B = OvSornAbstractButton;
}

const OvMetaObject OvSornAbstractButton::staticMetaObject = [] {
    OvMetaObjectBuilder b("OvSornAbstractButton", &OvSornControl::staticMetaObject);
    b.classInfo("TEV.Element", "AbstractButton");
    b.enumerator("Display", {{"IconOnly", IconOnly},
                             {"TextOnly", TextOnly},
                             {"TextBesideIcon", TextBesideIcon},
                             {"TextUnderIcon", TextUnderIcon}});
    for (const char* s :
         {"textChanged", "displayChanged", "iconChanged", "downChanged", "pressedChanged",
          "checkedChanged", "checkableChanged", "autoExclusiveChanged", "indicatorChanged",
          "implicitIndicatorSizeChanged", "pointerChanged", "clicked", "toggled"})
        b.signal(s);
    b.property<B, OvString, &B::text>("text", &B::setText, "textChanged");
    b.property<B, int, &B::display>("display", &B::setDisplay, "displayChanged");
    b.property<B, OvSornIcon, &B::icon>("icon", &B::setIcon, "iconChanged");
    b.property<B, bool, &B::isDown>("down", &B::setDown, "downChanged", &B::resetDown);
    b.property<B, bool, &B::isPressed>("pressed", &B::setPressedInput, "pressedChanged");
    b.property<B, bool, &B::isChecked>("checked", &B::setChecked, "checkedChanged");
    b.property<B, bool, &B::isCheckable>("checkable", &B::setCheckable, "checkableChanged");
    b.property<B, bool, &B::autoExclusive>("autoExclusive", &B::setAutoExclusive,
                                           "autoExclusiveChanged");
    b.property<B, OvSornItem*, &B::indicator>("indicator", &B::setIndicator, "indicatorChanged");
    b.property<B, double, &B::implicitIndicatorWidth>("implicitIndicatorWidth", nullptr,
                                                      "implicitIndicatorSizeChanged");
    b.property<B, double, &B::implicitIndicatorHeight>("implicitIndicatorHeight", nullptr,
                                                       "implicitIndicatorSizeChanged");
    b.property<B, double, &B::pointerX>("pointerX", &B::setPointerX, "pointerChanged");
    b.property<B, double, &B::pointerY>("pointerY", nullptr, "pointerChanged");
    return b.build();
}();
OV_OBJECT_IMPL(OvSornAbstractButton, OvSornControl)

OvSornAbstractButton::OvSornAbstractButton(OvSornItem* parent) : OvSornControl(parent) {
    applyTheme();
}

OvSornAbstractButton::~OvSornAbstractButton() {
    for (OvConnection& c : m_indicatorWatch)
        OvObject::disconnect(c);
}

void OvSornAbstractButton::setText(const OvString& text) {
    if (text == m_text) return;
    m_text = text;
    notifyButton(TextChanged);
}

void OvSornAbstractButton::setDisplay(int display) {
    if (display == m_display) return;
    m_display = display;
    notifyButton(DisplayChanged);
}

void OvSornAbstractButton::setIcon(const OvSornIcon& icon) {
    if (icon == m_icon) return;
    m_icon = icon;
    notifyButton(IconChanged);
}

void OvSornAbstractButton::setDown(bool down) {
    const bool was = isDown();
    m_downSet = true;
    m_down = down;
    if (was != isDown()) notifyButton(DownChanged);
}

void OvSornAbstractButton::resetDown() {
    const bool was = isDown();
    m_downSet = false;
    if (was != isDown()) notifyButton(DownChanged);
}

void OvSornAbstractButton::setPressed(bool pressed) {
    if (pressed == m_pressed) return;
    const bool wasDown = isDown();
    m_pressed = pressed;
    notifyButton(PressedChanged);
    if (wasDown != isDown()) notifyButton(DownChanged);
}

void OvSornAbstractButton::setPressedInput(bool pressed) {
    if (pressed)
        press(width() / 2, height() / 2);
    else
        release();
}

void OvSornAbstractButton::setChecked(bool checked) {
    if (checked == m_checked) return;
    m_checked = checked;
    if (checked && m_autoExclusive) uncheckSiblings();
    notifyButton(CheckedChanged);
    checkedChanged();
}

void OvSornAbstractButton::checkedChanged() {}

void OvSornAbstractButton::setCheckable(bool checkable) {
    if (checkable == m_checkable) return;
    m_checkable = checkable;
    notifyButton(CheckableChanged);
}

void OvSornAbstractButton::setAutoExclusive(bool exclusive) {
    if (exclusive == m_autoExclusive) return;
    m_autoExclusive = exclusive;
    notifyButton(AutoExclusiveChanged);
}

void OvSornAbstractButton::uncheckSiblings() {
    // Exclusive buttons share their parent item: checking one unchecks the others.
    OvSornItem* parent = parentItem();
    if (!parent) return;
    for (OvSornItem* sibling : parent->childItems()) {
        auto* other = ovobject_cast<OvSornAbstractButton*>(sibling);
        if (other && other != this && other->m_autoExclusive && other->m_checked)
            other->setChecked(false);
    }
}

void OvSornAbstractButton::setIndicator(OvSornItem* item) {
    if (item == m_indicator.data()) return;
    releaseItem(m_indicator.data(), m_indicatorWatch);
    m_indicator = item;
    adoptItem(item, m_indicatorWatch, [this] { notifyButton(ImplicitIndicatorSizeChanged); });
    notifyButton(IndicatorChanged);
    notifyButton(ImplicitIndicatorSizeChanged);
}

void OvSornAbstractButton::press(double x, double y) {
    if (!isEnabled() || m_pressed) return;
    m_pointerX = x;
    m_pointerY = y;
    m_clickSuppressed = false;
    notifyButton(PointerChanged);
    setPressed(true);
    pressed();
}

void OvSornAbstractButton::moveTo(double x, double y) {
    if (x == m_pointerX && y == m_pointerY) return;
    m_pointerX = x;
    m_pointerY = y;
    notifyButton(PointerChanged);
    if (!m_pressed) return;
    moved();
}

void OvSornAbstractButton::release() {
    if (!m_pressed) return;
    const bool inside = contains(m_pointerX, m_pointerY) && !m_clickSuppressed;
    setPressed(false);
    released(inside);
    if (inside) notifyButton(Clicked);
}

bool OvSornAbstractButton::pointerPressEvent(const OvSornPointerEvent& event) {
    press(event.x, event.y);
    return m_pressed;
}

void OvSornAbstractButton::pointerMoveEvent(const OvSornPointerEvent& event) {
    moveTo(event.x, event.y);
}

void OvSornAbstractButton::pointerReleaseEvent(const OvSornPointerEvent& event) {
    moveTo(event.x, event.y);
    release();
}

void OvSornAbstractButton::cancelPress() {
    if (!m_pressed) return;
    setPressed(false);
    released(false);
}

void OvSornAbstractButton::pressed() {}
void OvSornAbstractButton::moved() {}

void OvSornAbstractButton::released(bool inside) {
    if (inside && m_checkable) nextCheckState();
}

void OvSornAbstractButton::nextCheckState() {
    // An exclusive button is unchecked only by checking another.
    if (m_autoExclusive && m_checked) return;
    setChecked(!m_checked);
    notifyButton(Toggled);
}
