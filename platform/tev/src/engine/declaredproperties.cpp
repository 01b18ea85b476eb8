#include "declaredproperties.h"

OvTevDeclaredProperties* OvTevDeclaredProperties::install(OvObject* object, const std::string& className,
                                                          const std::vector<Declaration>& declarations)
{
    auto* self = new OvTevDeclaredProperties;
    OvMetaObjectBuilder builder(className.c_str(), object->metaObject());
    for (const Declaration& d : declarations) builder.signal((d.name + "Changed").c_str());
    self->m_values.reserve(declarations.size());
    for (std::size_t i = 0; i < declarations.size(); ++i) {
        const Declaration& d = declarations[i];
        self->m_values.emplace_back(d.type);
        OvMetaObject::PropertyData p;
        p.name = d.name;
        p.typeValue = d.type;
        p.notifySignal = static_cast<int>(i);
        p.flags |= OvMetaObject::Writable | (d.required ? unsigned(OvMetaObject::Required) : 0u);
        const OvMetaType type = d.type;
        p.read = [self, i, type](const OvObject*, void* value) {
            type.destruct(value);
            type.construct(value, self->m_values[i].data());
        };
        p.write = [self, i, type](OvObject* target, const void* value) {
            OvVariant& slot = self->m_values[i];
            if (type.equals(slot.data(), value)) return;
            slot = OvVariant(type, value);
            OvMetaObject::activate(target, &self->m_meta, static_cast<int>(i), nullptr);
        };
        builder.property(std::move(p));
    }
    self->m_meta = builder.build();
    // Calls below our own members go to the meta-object the object had before.
    self->m_previous = object->takeDynamicMetaObject();
    object->setDynamicMetaObject(std::unique_ptr<OvDynamicMetaObjectData>(self));
    return self;
}

int OvTevDeclaredProperties::metaCall(OvObject* object, OvMetaObject::Call call, int id, void** argv)
{
    id = m_previous ? m_previous->metaCall(object, call, id, argv) : object->orva_metacall(call, id, argv);
    if (id < 0) return id;
    return m_meta.dispatch(object, call, id, argv);
}
