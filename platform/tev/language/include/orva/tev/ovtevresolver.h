#pragma once

#include <orva/tev/ovtevlookupkind.h>
#include <orva/tev/ovtevvalue.h>

#include <span>
#include <string>
#include <string_view>

// The lookup entry an access goes through: the engine keys its prepared lookups by `index`.
struct OvTevLookupSite {
    uint32_t index = 0;
    OvTevLookupKind kind = OvTevLookupKind::Name;
    std::string_view name; // UTF-8
    uint32_t function = 0;
};

// What the interpreter asks of the engine for one evaluation: the binding's context (its scope
// object, the ids of its component) and the object model behind it. Every operation returns
// false and sets `error` when the engine raises an error; the evaluation then stops with it.
// The engine also learns here which properties a binding read, to re-evaluate it when they
// notify.
class OvTevResolver {
public:
    virtual ~OvTevResolver();

    // The object with the id in the binding's context.
    virtual bool loadId(const OvTevLookupSite& site, OvTevValue& out, std::string& error) = 0;
    // An unqualified name: a property of the scope object, else of the context.
    virtual bool loadName(const OvTevLookupSite& site, OvTevValue& out, std::string& error) = 0;
    // A type by its name as written (`Font`, `T.Popup`): an enumeration owner or cast target.
    virtual bool loadType(const OvTevLookupSite& site, OvTevValue& out, std::string& error) = 0;
    // The attached object of the named type on `owner`; a null owner means the scope object.
    virtual bool loadAttached(const OvTevLookupSite& site, const OvTevObjectRef* owner,
                              OvTevValue& out, std::string& error) = 0;
    // A property of an object.
    virtual bool getMember(const OvTevLookupSite& site, OvTevObjectRef owner, OvTevValue& out,
                           std::string& error) = 0;
    // An enumeration key of a type from loadType, or of the global `Orva` (a Builtin value).
    virtual bool getEnum(const OvTevLookupSite& site, const OvTevValue& owner, OvTevValue& out,
                         std::string& error) = 0;

    // An id's member (`control.enabled`), the usual read: loadId, then, when the id holds an
    // object, getMember of it. `memberRead` tells whether getMember ran: on success, false
    // leaves the id's value in `out`; on an error, it tells which of the two raised it.
    virtual bool loadIdMember(const OvTevLookupSite& id, const OvTevLookupSite& member,
                              OvTevValue& out, bool& memberRead, std::string& error);
    // A property named at run time (`model[role]`). By default an error.
    virtual bool getDynamicMember(OvTevObjectRef owner, std::u16string_view name, OvTevValue& out,
                                  std::string& error);
    // Whether an object is of the type named by the site (`x as T.Popup`). By default false.
    virtual bool isInstance(const OvTevLookupSite& site, OvTevObjectRef object, bool& result,
                            std::string& error);
    // A method of an object. By default an error.
    virtual bool callMethod(const OvTevLookupSite& site, OvTevObjectRef owner,
                            std::span<const OvTevValue> arguments, OvTevValue& out,
                            std::string& error);
    // A global other than `Math` and `Orva`. By default an error.
    virtual bool loadGlobal(const OvTevLookupSite& site, OvTevValue& out, std::string& error);
};
