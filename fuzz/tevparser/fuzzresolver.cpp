#include "fuzzresolver.h"

OvTevValue FuzzResolver::valueFor(const OvTevLookupSite& site) {
    switch (site.index % 7) {
    case 0:
        return OvTevValue(OvTevObjectRef{&m_object});
    case 1:
        return OvTevValue(double(site.index) - 3.5);
    case 2:
        return OvTevValue(u"text");
    case 3:
        return OvTevValue::null();
    case 4:
        return OvTevValue(OvTevUrl{u"file:///x/"});
    case 5:
        return OvTevValue(OvTevValue::List{OvTevValue(1), OvTevValue(u"")});
    default:
        return OvTevValue();
    }
}

bool FuzzResolver::loadId(const OvTevLookupSite&, OvTevValue& out, std::string&) {
    out = OvTevValue(OvTevObjectRef{&m_object});
    return true;
}

bool FuzzResolver::loadName(const OvTevLookupSite& site, OvTevValue& out, std::string& error) {
    if (site.index % 11 == 10) {
        error = "ReferenceError";
        return false;
    }
    out = valueFor(site);
    return true;
}

bool FuzzResolver::loadType(const OvTevLookupSite&, OvTevValue& out, std::string&) {
    out = OvTevValue(OvTevTypeRef{&m_object});
    return true;
}

bool FuzzResolver::loadAttached(const OvTevLookupSite&, const OvTevObjectRef*, OvTevValue& out,
                                std::string&) {
    out = OvTevValue(OvTevObjectRef{&m_object});
    return true;
}

bool FuzzResolver::getMember(const OvTevLookupSite& site, OvTevObjectRef, OvTevValue& out,
                             std::string&) {
    out = valueFor(site);
    return true;
}

bool FuzzResolver::getEnum(const OvTevLookupSite& site, const OvTevValue&, OvTevValue& out,
                           std::string&) {
    out = OvTevValue(int(site.index));
    return true;
}

void fuzzEvaluateAll(const OvTevUnit& unit) {
    const OvTevInterpreter interpreter(unit);
    FuzzResolver resolver;
    for (uint32_t f = 0; f < unit.functions.size(); ++f)
        (void)interpreter.evaluate(f, resolver);
}
