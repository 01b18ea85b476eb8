#include <orva/sorn/ovsornvalidator.h>

#include <algorithm>
#include <cstdint>

const OvMetaObject OvSornValidator::staticMetaObject = [] {
    OvMetaObjectBuilder b("OvSornValidator", &OvObject::staticMetaObject);
    b.classInfo("TEV.Element", "Validator");
    b.signal("localeChanged");
    b.signal("changed");
    using V = OvSornValidator;
    b.property<V, OvString, &V::locale>("locale", &V::setLocale, "localeChanged");
    return b.build();
}();
OV_OBJECT_IMPL(OvSornValidator, OvObject)

OvSornValidator::OvSornValidator(OvObject* parent) : OvObject(parent) {}

void OvSornValidator::setLocale(const OvString& locale) {
    if (locale == m_locale) return;
    m_locale = locale;
    OvMetaObject::activate(this, &staticMetaObject, LocaleChanged, nullptr);
    notifyChanged();
}

void OvSornValidator::notifyChanged() {
    OvMetaObject::activate(this, &staticMetaObject, ChangedSignal, nullptr);
}

const OvMetaObject OvSornIntValidator::staticMetaObject = [] {
    OvMetaObjectBuilder b("OvSornIntValidator", &OvSornValidator::staticMetaObject);
    b.classInfo("TEV.Element", "IntValidator");
    b.signal("bottomChanged");
    b.signal("topChanged");
    using V = OvSornIntValidator;
    b.property<V, int, &V::bottom>("bottom", &V::setBottom, "bottomChanged");
    b.property<V, int, &V::top>("top", &V::setTop, "topChanged");
    return b.build();
}();
OV_OBJECT_IMPL(OvSornIntValidator, OvSornValidator)

OvSornIntValidator::OvSornIntValidator(OvObject* parent) : OvSornValidator(parent) {}

void OvSornIntValidator::setBottom(int bottom) {
    if (bottom == m_bottom) return;
    m_bottom = bottom;
    OvMetaObject::activate(this, &staticMetaObject, BottomChanged, nullptr);
    notifyChanged();
}

void OvSornIntValidator::setTop(int top) {
    if (top == m_top) return;
    m_top = top;
    OvMetaObject::activate(this, &staticMetaObject, TopChanged, nullptr);
    notifyChanged();
}

namespace {

int digitCount(std::int64_t v) {
    int n = 1;
    for (v = v < 0 ? -v : v; v >= 10; v /= 10)
        ++n;
    return n;
}

} // namespace

OvSornValidator::State OvSornIntValidator::validate(const OvString& input) const {
    if (input.isEmpty()) return Intermediate;
    ovsizetype i = 0;
    const bool negative = input.at(0) == u'-';
    if (negative || input.at(0) == u'+') ++i;
    // A sign the range cannot hold is wrong from the start.
    if (negative && m_bottom >= 0) return Invalid;
    if (!negative && i == 1 && m_top < 0) return Invalid;
    if (i == input.size()) return Intermediate;
    std::int64_t value = 0;
    int digits = 0;
    for (; i < input.size(); ++i) {
        const char16_t c = input.at(i);
        if (c < u'0' || c > u'9') return Invalid;
        // More digits than either bound has cannot come back into the range.
        if (++digits > 10) return Invalid;
        value = value * 10 + (c - u'0');
    }
    if (negative) value = -value;
    if (value >= m_bottom && value <= m_top) return Acceptable;
    const int room = std::max(digitCount(m_bottom), digitCount(m_top));
    return digits <= room ? Intermediate : Invalid;
}
