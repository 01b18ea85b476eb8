#pragma once
// Properties that a document declares on an object (`property int count: 3`): a meta-object
// made at run time on top of the object's own, with storage for the values.

#include <orva/core/ovobject.h>
#include <orva/core/ovvariant.h>

#include <memory>
#include <string>
#include <vector>

class OvTevDeclaredProperties : public OvDynamicMetaObjectData {
public:
    struct Declaration {
        std::string name;
        OvMetaType type;
        bool readonly = false;
        bool required = false;
    };

    // Installs the declarations on `object`, above any meta-object it already has.
    static OvTevDeclaredProperties* install(OvObject* object, const std::string& className,
                                            const std::vector<Declaration>& declarations);

    const OvMetaObject* toDynamicMetaObject(OvObject*) override { return &m_meta; }
    int metaCall(OvObject* object, OvMetaObject::Call call, int id, void** argv) override;

private:
    OvTevDeclaredProperties() = default;

    OvMetaObject m_meta;
    std::vector<OvVariant> m_values;
    std::unique_ptr<OvDynamicMetaObjectData> m_previous;
};
