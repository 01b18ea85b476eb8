#pragma once
// Resolves the accesses of one evaluation against the objects of a context and records what
// was read, so that the binding can follow changes.

#include "enginedata.h"

#include <orva/tev/ovtevresolver.h>

// The native type a document's root derives from, found through the documents between them
// (a bounded walk: cycles fail when made); null when there is none.
const OvTevNativeType* ovTevRootNativeType(OvTevContext* context, OvUrl url);
// The native type whose attached properties a type name gives: a native type's own, a document
// type's root native type's; null when there are none.
const OvTevNativeType* ovTevAttachingType(OvTevContext* context, const OvTevResolvedType& type);

class OvTevObjectResolver : public OvTevResolver {
public:
    OvTevObjectResolver(OvTevContext* context, OvObject* scope, OvTevReadTracker* binding)
        : m_context(context), m_scope(scope), m_binding(binding) {}

    bool loadId(const OvTevLookupSite& site, OvTevValue& out, std::string& error) override;
    bool loadName(const OvTevLookupSite& site, OvTevValue& out, std::string& error) override;
    bool loadType(const OvTevLookupSite& site, OvTevValue& out, std::string& error) override;
    bool loadAttached(const OvTevLookupSite& site, const OvTevObjectRef* owner, OvTevValue& out,
                      std::string& error) override;
    bool getMember(const OvTevLookupSite& site, OvTevObjectRef owner, OvTevValue& out,
                   std::string& error) override;
    bool loadIdMember(const OvTevLookupSite& id, const OvTevLookupSite& member, OvTevValue& out,
                      bool& memberRead, std::string& error) override;
    bool getEnum(const OvTevLookupSite& site, const OvTevValue& owner, OvTevValue& out,
                 std::string& error) override;
    bool getDynamicMember(OvTevObjectRef owner, std::u16string_view name, OvTevValue& out,
                          std::string& error) override;
    bool isInstance(const OvTevLookupSite& site, OvTevObjectRef object, bool& result,
                    std::string& error) override;
    // A method of the object's class, its arguments converted to the parameter types.
    bool callMethod(const OvTevLookupSite& site, OvTevObjectRef owner,
                    std::span<const OvTevValue> arguments, OvTevValue& out,
                    std::string& error) override;

    // Reads a property by name, recording the dependency; false when there is no such property.
    // With a site, the name is looked up once per site and meta-object.
    bool readProperty(OvObject* object, std::string_view name, OvTevValue& out,
                      const OvTevLookupSite* site = nullptr);

private:
    // readProperty of a site: inline where the site was prepared for the object's class.
    bool readSite(OvObject* object, const OvTevLookupSite& site, OvTevValue& out);
    // What loadId and readProperty do past their usual case (an id found before, a site
    // prepared for the object's type), kept out of it so that it stays small.
    bool loadIdFirst(const OvTevLookupSite& site, OvTevValue& out, std::string& error);
    bool readPropertyUnprepared(OvObject* object, const OvMetaObject* mo, std::string_view name,
                                OvTevValue& out, const OvTevLookupSite* site);
    // The site's property on objects of `mo`, looked up once per site and meta-object; null for
    // an object with a dynamic meta-object.
    const OvTevContext::PreparedLookup*
    preparedLookup(const OvObject* object, const OvMetaObject* mo, const OvTevLookupSite& site);
    const OvMetaObject* typeMetaObject(std::string_view name, std::string& error);

    OvTevContext* m_context;
    OvObject* m_scope;
    OvTevReadTracker* m_binding;
};
