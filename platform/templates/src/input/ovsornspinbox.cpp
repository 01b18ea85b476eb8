#include <orva/templates/ovsornmetasupport.h>
#include <orva/templates/ovsornspinbox.h>

#include <orva/sorn/ovsorntextinput.h>
#include <orva/sorn/ovsornvalidator.h>

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

using B = OvSornIndicatorButton;
using S = OvSornSpinBox;

} // namespace

const OvMetaObject OvSornIndicatorButton::staticMetaObject = [] {
    OvMetaObjectBuilder b("OvSornIndicatorButton", &OvObject::staticMetaObject);
    for (const char* s :
         {"indicatorChanged", "pressedChanged", "hoveredChanged", "implicitIndicatorSizeChanged"})
        b.signal(s);
    b.property<B, OvSornItem*, &B::indicator>("indicator", &B::setIndicator, "indicatorChanged");
    b.property<B, bool, &B::isPressed>("pressed", &B::setPressed, "pressedChanged");
    b.property<B, bool, &B::isHovered>("hovered", &B::setHovered, "hoveredChanged");
    b.property<B, double, &B::implicitIndicatorWidth>("implicitIndicatorWidth", nullptr,
                                                      "implicitIndicatorSizeChanged");
    b.property<B, double, &B::implicitIndicatorHeight>("implicitIndicatorHeight", nullptr,
                                                       "implicitIndicatorSizeChanged");
    return b.build();
}();
OV_OBJECT_IMPL(OvSornIndicatorButton, OvObject)

OvSornIndicatorButton::OvSornIndicatorButton(OvSornSpinBox* control, int direction)
    : OvObject(control), m_control(control), m_direction(direction) {}

void OvSornIndicatorButton::setIndicator(OvSornItem* item) {
    if (item == m_indicator.data()) return;
    for (OvConnection& c : m_watch)
        OvObject::disconnect(c);
    m_watch.clear();
    // A replaced indicator leaves the item tree; the control keeps owning it.
    if (OvSornItem* old = m_indicator.data()) {
        old->setParentItem(nullptr);
        old->setVisible(false);
    }
    m_indicator = item;
    if (item) {
        if (item->parent() != m_control) item->setParent(m_control);
        item->setParentItem(m_control);
        item->setEnabled(m_control->canStep(m_direction));
        for (OvSornItem::Signal s :
             {OvSornItem::ImplicitWidthChanged, OvSornItem::ImplicitHeightChanged})
            m_watch.push_back(OvObject::connect(item, itemSignal(s), this, [this](void**) {
                notify(ImplicitIndicatorSizeChanged);
            }));
    }
    notify(IndicatorChanged);
    notify(ImplicitIndicatorSizeChanged);
}

void OvSornIndicatorButton::setPressed(bool pressed) {
    if (pressed == m_pressed) return;
    m_pressed = pressed;
    notify(PressedChanged);
    if (pressed) m_direction > 0 ? m_control->increase() : m_control->decrease();
}

void OvSornIndicatorButton::setHovered(bool hovered) {
    if (hovered == m_hovered) return;
    m_hovered = hovered;
    notify(HoveredChanged);
}

const OvMetaObject OvSornSpinBox::staticMetaObject = [] {
    OvMetaObjectBuilder b("OvSornSpinBox", &OvSornControl::staticMetaObject);
    b.classInfo("TEV.Element", "SpinBox");
    for (const char* s :
         {"fromChanged", "toChanged", "valueChanged", "stepSizeChanged", "editableChanged",
          "wrapChanged", "displayTextChanged", "validatorChanged", "inputMethodHintsChanged",
          "textFromValueChanged", "valueFromTextChanged"})
        b.signal(s);
    b.property<S, int, &S::from>("from", &S::setFrom, "fromChanged");
    b.property<S, int, &S::to>("to", &S::setTo, "toChanged");
    b.property<S, int, &S::value>("value", &S::setValue, "valueChanged");
    b.property<S, int, &S::stepSize>("stepSize", &S::setStepSize, "stepSizeChanged");
    b.property<S, bool, &S::isEditable>("editable", &S::setEditable, "editableChanged");
    b.property<S, bool, &S::wraps>("wrap", &S::setWrap, "wrapChanged");
    b.property<S, OvString, &S::displayText>("displayText", nullptr, "displayTextChanged");
    b.property<S, OvSornValidator*, &S::validator>("validator", &S::setValidator,
                                                   "validatorChanged");
    b.property<S, int, &S::inputMethodHints>("inputMethodHints", &S::setInputMethodHints,
                                             "inputMethodHintsChanged");
    b.property<S, OvVariant, &S::textFromValue>("textFromValue", &S::setTextFromValue,
                                                "textFromValueChanged");
    b.property<S, OvVariant, &S::valueFromText>("valueFromText", &S::setValueFromText,
                                                "valueFromTextChanged");
    b.property<S, OvSornLocale, &S::locale>("locale", nullptr, nullptr, nullptr,
                                            OvMetaObject::Constant);
    b.property<S, OvSornIndicatorButton*, &S::up>("up", nullptr, nullptr, nullptr,
                                                  OvMetaObject::Constant);
    b.property<S, OvSornIndicatorButton*, &S::down>("down", nullptr, nullptr, nullptr,
                                                    OvMetaObject::Constant);
    b.method("increase", [](OvObject* o, void**) { static_cast<S*>(o)->increase(); });
    b.method("decrease", [](OvObject* o, void**) { static_cast<S*>(o)->decrease(); });
    return b.build();
}();
OV_OBJECT_IMPL(OvSornSpinBox, OvSornControl)

OvSornSpinBox::OvSornSpinBox(OvSornItem* parent)
    : OvSornControl(parent), m_up(new OvSornIndicatorButton(this, 1)),
      m_down(new OvSornIndicatorButton(this, -1)) {
    OvObject::connect(this, OvSornControl::staticMetaObject.methodOffset() + ContentItemChanged,
                      this, [this](void**) { watchContentText(); });
}

void OvSornSpinBox::setFrom(int from) {
    if (from == m_from) return;
    m_from = from;
    notifySpinBox(FromChanged);
    applyRange();
}

void OvSornSpinBox::setTo(int to) {
    if (to == m_to) return;
    m_to = to;
    notifySpinBox(ToChanged);
    applyRange();
}

void OvSornSpinBox::setValue(int value) {
    assignValue(value, false);
}

void OvSornSpinBox::assignValue(int value, bool typed) {
    const OvString before = displayText();
    m_typing = typed;
    value = std::clamp(value, std::min(m_from, m_to), std::max(m_from, m_to));
    if (value != m_value) {
        m_value = value;
        notifySpinBox(ValueChanged);
        updateIndicators();
    }
    if (displayText() != before) notifySpinBox(DisplayTextChanged);
}

void OvSornSpinBox::setStepSize(int step) {
    if (step == m_stepSize) return;
    m_stepSize = step;
    notifySpinBox(StepSizeChanged);
}

void OvSornSpinBox::setEditable(bool editable) {
    if (editable == m_editable) return;
    m_editable = editable;
    notifySpinBox(EditableChanged);
}

void OvSornSpinBox::setWrap(bool wrap) {
    if (wrap == m_wrap) return;
    m_wrap = wrap;
    notifySpinBox(WrapChanged);
    updateIndicators();
}

namespace {

// Undefined and null leave the template's own conversion in place.
bool overrides(const OvVariant& v) {
    return v.isValid() && !(v.metaType() == OvMetaType::fromType<OvObject*>() && !v.toObject());
}

} // namespace

OvString OvSornSpinBox::displayText() const {
    if (m_typing) return m_typed;
    if (overrides(m_textFromValue)) return m_textFromValue.toString();
    return OvString::fromUtf8(std::to_string(m_value));
}

void OvSornSpinBox::setTextFromValue(const OvVariant& text) {
    if (text == m_textFromValue) return;
    const OvString before = displayText();
    m_textFromValue = text;
    notifySpinBox(TextFromValueChanged);
    if (displayText() != before) notifySpinBox(DisplayTextChanged);
}

void OvSornSpinBox::setValueFromText(const OvVariant& value) {
    auto* input = ovobject_cast<OvSornTextInput*>(contentItem());
    // A binding over the content text is evaluated after the text changed, so the value set now
    // is the one for the text the input holds.
    m_valueFromTextOfKnown = input != nullptr;
    if (input) m_valueFromTextOf = input->text();
    const bool changed = !(value == m_valueFromText);
    m_valueFromText = value;
    if (changed) notifySpinBox(ValueFromTextChanged);
    if (input && overrides(value)) takeTypedText(input->text(), value.toDouble());
}

void OvSornSpinBox::setValidator(OvSornValidator* validator) {
    if (validator == m_validator.data()) return;
    m_validator = validator;
    notifySpinBox(ValidatorChanged);
}

void OvSornSpinBox::setInputMethodHints(int hints) {
    if (hints == m_inputMethodHints) return;
    m_inputMethodHints = hints;
    notifySpinBox(InputMethodHintsChanged);
}

bool OvSornSpinBox::canStep(int direction) const {
    if (m_wrap) return m_from != m_to;
    return m_value != (direction > 0 ? m_to : m_from);
}

void OvSornSpinBox::step(int direction) {
    // Up goes toward `to`, whichever way that is.
    const long long sign = m_from <= m_to ? 1 : -1;
    const long long lo = std::min(m_from, m_to), hi = std::max(m_from, m_to);
    long long next = m_value + direction * sign * (long long)m_stepSize;
    if (m_wrap && m_value == (direction > 0 ? m_to : m_from)) next = direction > 0 ? m_from : m_to;
    setValue(int(std::clamp(next, lo, hi)));
}

void OvSornSpinBox::applyRange() {
    assignValue(m_value, m_typing);
    updateIndicators();
}

void OvSornSpinBox::updateIndicators() {
    if (OvSornItem* i = m_up->indicator()) i->setEnabled(canStep(1));
    if (OvSornItem* i = m_down->indicator()) i->setEnabled(canStep(-1));
}

void OvSornSpinBox::watchContentText() {
    OvObject::disconnect(m_contentText);
    auto* input = ovobject_cast<OvSornTextInput*>(contentItem());
    if (!input) return;
    // Text typed into an editable box sets the value once the validator accepts it.
    m_contentText = OvObject::connect(
        input, OvSornText::staticMetaObject.methodOffset() + OvSornText::TextChanged, this,
        [this, input](void**) {
            const OvString text = input->text();
            if (!overrides(m_valueFromText)) {
                double decimal = std::nan("");
                try {
                    decimal = std::stoi(text.toStdString());
                } catch (...) {
                }
                takeTypedText(text, decimal);
                return;
            }
            // Until its binding has seen this text, `valueFromText` speaks for an older one.
            if (m_valueFromTextOfKnown && m_valueFromTextOf == text)
                takeTypedText(text, m_valueFromText.toDouble());
        });
}

void OvSornSpinBox::takeTypedText(const OvString& text, double converted) {
    auto* input = ovobject_cast<OvSornTextInput*>(contentItem());
    if (!m_editable || !input || input->isReadOnly()) return;
    // The text shown for the value is no edit.
    if (text == displayText()) return;
    if (m_validator && m_validator->validate(text) != OvSornValidator::Acceptable) return;
    if (!std::isfinite(converted)) return;
    // The box goes on showing the text as typed until the value changes otherwise.
    m_typed = text;
    assignValue(int(std::clamp(std::round(converted), double(INT_MIN), double(INT_MAX))), true);
}
