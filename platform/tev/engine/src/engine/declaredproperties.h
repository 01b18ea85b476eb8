#pragma once
// Properties that a document declares on an object (`property int count: 3`): a meta-object on
// top of the object's own, with storage for the values. Every object given the same
// declarations on the same meta-object shares one meta-object, kept by the engine, so that
// reads prepared for it hold for all of them.

#include <orva/core/ovobject.h>
#include <orva/core/ovvariant.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class OvTevDeclaredProperties final : public OvDynamicMetaObjectData {
public:
    struct Declaration {
        std::string name;
        OvMetaType type;
        bool readonly = false;
        bool required = false;
    };
    struct Shape;
    // The shared meta-objects, by what they are made of; they stay while their engine does.
    using Shapes = std::unordered_map<std::string, std::shared_ptr<const Shape>>;

    // Installs the declarations on `object`, above any meta-object it already has.
    static OvTevDeclaredProperties* install(OvObject* object, Shapes& shapes,
                                            const std::string& className,
                                            const std::vector<Declaration>& declarations);
    ~OvTevDeclaredProperties() override;

    // Whether the object's meta-object is made of shared ones only, down to its class: then it
    // stays while the engine does and its properties may be read through their accessors.
    static bool sharesMetaObject(const OvObject* object);

    const OvMetaObject* toDynamicMetaObject(OvObject*) override;
    int metaCall(OvObject* object, OvMetaObject::Call call, int id, void** argv) override;

private:
    OvTevDeclaredProperties() = default;
    // The layer of `object` whose shape is `shape`; the object has it.
    static OvTevDeclaredProperties* layerOf(const OvObject* object, const Shape* shape);
    template <typename T>
    static void readScalar(const void* slot, const OvObject* object, void* value);
    static void readValue(const void* slot, const OvObject* object, void* value);
    void writeValue(OvObject* object, std::size_t index, const void* value);

    std::shared_ptr<const Shape> m_shape;
    std::vector<OvVariant> m_values;
    std::unique_ptr<OvDynamicMetaObjectData> m_previous;
    bool m_shared = false; // the layers below are shared as well
};
