#include <orva/tev/ovtevresolver.h>

OvTevResolver::~OvTevResolver() = default;

bool OvTevResolver::loadIdMember(const OvTevLookupSite& id, const OvTevLookupSite& member,
                                 OvTevValue& out, bool& memberRead, std::string& error) {
    memberRead = false;
    if (!loadId(id, out, error)) return false;
    if (!out.isObject()) return true;
    memberRead = true;
    return getMember(member, out.object(), out, error);
}

bool OvTevResolver::getDynamicMember(OvTevObjectRef, std::u16string_view, OvTevValue&,
                                     std::string& error) {
    error = "TypeError: properties cannot be read by a computed name here";
    return false;
}

bool OvTevResolver::isInstance(const OvTevLookupSite&, OvTevObjectRef, bool& result, std::string&) {
    result = false;
    return true;
}

bool OvTevResolver::callMethod(const OvTevLookupSite& site, OvTevObjectRef,
                               std::span<const OvTevValue>, OvTevValue&, std::string& error) {
    error = "TypeError: " + std::string(site.name) + " is not a function";
    return false;
}

bool OvTevResolver::loadGlobal(const OvTevLookupSite& site, OvTevValue&, std::string& error) {
    error = "ReferenceError: " + std::string(site.name) + " is not defined";
    return false;
}
