#include "declaredproperties.h"

#include <typeinfo>

// One declared property of a shape, as its accessors find it.
struct OvTevDeclaredSlot {
    const OvTevDeclaredProperties::Shape* shape;
    std::size_t index;
    OvMetaType type;
};

struct OvTevDeclaredProperties::Shape {
    OvMetaObject meta;
    std::vector<OvTevDeclaredSlot> slots; // by declaration; their addresses stay
    std::shared_ptr<const Shape> base;    // the shape below, when the meta-object is made on one
};

namespace {

OvTevDeclaredProperties* asDeclared(OvDynamicMetaObjectData* data) {
    return data && typeid(*data) == typeid(OvTevDeclaredProperties)
               ? static_cast<OvTevDeclaredProperties*>(data)
               : nullptr;
}

// What a shape is made of, as the key of the engine's shapes.
std::string shapeKey(const OvMetaObject* base, const std::string& className,
                     const std::vector<OvTevDeclaredProperties::Declaration>& declarations) {
    std::string key = std::to_string(reinterpret_cast<std::uintptr_t>(base)) + '\0' + className;
    for (const auto& d : declarations)
        key += '\0' + d.name + '\0' +
               std::to_string(reinterpret_cast<std::uintptr_t>(d.type.iface())) +
               char('0' + d.readonly + 2 * d.required);
    return key;
}

} // namespace

OvTevDeclaredProperties::~OvTevDeclaredProperties() = default;

OvTevDeclaredProperties* OvTevDeclaredProperties::layerOf(const OvObject* object,
                                                          const Shape* shape) {
    auto* layer = static_cast<OvTevDeclaredProperties*>(object->dynamicMetaObject());
    while (layer->m_shape.get() != shape)
        layer = static_cast<OvTevDeclaredProperties*>(layer->m_previous.get());
    return layer;
}

template <typename T>
void OvTevDeclaredProperties::readScalar(const void* slot, const OvObject* object, void* value) {
    const auto& s = *static_cast<const OvTevDeclaredSlot*>(slot);
    *static_cast<T*>(value) =
        *static_cast<const T*>(layerOf(object, s.shape)->m_values[s.index].data());
}

void OvTevDeclaredProperties::readValue(const void* slot, const OvObject* object, void* value) {
    const auto& s = *static_cast<const OvTevDeclaredSlot*>(slot);
    s.type.destruct(value);
    s.type.construct(value, layerOf(object, s.shape)->m_values[s.index].data());
}

void OvTevDeclaredProperties::writeValue(OvObject* object, std::size_t index, const void* value) {
    OvVariant& slot = m_values[index];
    const OvMetaType type = m_shape->slots[index].type;
    if (type.equals(slot.data(), value)) return;
    slot = OvVariant(type, value);
    OvMetaObject::activate(object, &m_shape->meta, static_cast<int>(index), nullptr);
}

OvTevDeclaredProperties*
OvTevDeclaredProperties::install(OvObject* object, Shapes& shapes, const std::string& className,
                                 const std::vector<Declaration>& declarations) {
    auto* self = new OvTevDeclaredProperties;
    const OvMetaObject* base = object->metaObject();
    const OvTevDeclaredProperties* below = asDeclared(object->dynamicMetaObject());
    self->m_shared = !object->dynamicMetaObject() || (below && below->m_shared);
    // A meta-object made on another object's own one is this object's alone.
    std::shared_ptr<const Shape>* known = nullptr;
    if (self->m_shared) {
        known = &shapes[shapeKey(base, className, declarations)];
        self->m_shape = *known;
    }
    if (!self->m_shape) {
        auto shape = std::make_shared<Shape>();
        if (below) shape->base = below->m_shape;
        shape->slots.reserve(declarations.size());
        OvMetaObjectBuilder builder(className.c_str(), base);
        for (const Declaration& d : declarations)
            builder.signal((d.name + "Changed").c_str());
        for (std::size_t i = 0; i < declarations.size(); ++i) {
            const Declaration& d = declarations[i];
            const OvTevDeclaredSlot& slot =
                shape->slots.emplace_back(OvTevDeclaredSlot{shape.get(), i, d.type});
            OvMetaObject::PropertyData p;
            p.name = d.name;
            p.typeValue = d.type;
            p.notifySignal = static_cast<int>(i);
            p.flags |=
                OvMetaObject::Writable | (d.required ? unsigned(OvMetaObject::Required) : 0u);
            p.directContext = &slot;
            if (d.type == OvMetaType::fromType<double>())
                p.directRead = &readScalar<double>;
            else if (d.type == OvMetaType::fromType<int>())
                p.directRead = &readScalar<int>;
            else if (d.type == OvMetaType::fromType<bool>())
                p.directRead = &readScalar<bool>;
            else
                p.directRead = &readValue;
            p.read = [&slot, read = p.directRead](const OvObject* o, void* value) {
                read(&slot, o, value);
            };
            p.write = [&slot](OvObject* o, const void* value) {
                layerOf(o, slot.shape)->writeValue(o, slot.index, value);
            };
            builder.property(std::move(p));
        }
        shape->meta = builder.build();
        self->m_shape = shape;
        if (known) *known = std::move(shape);
    }
    self->m_values.reserve(declarations.size());
    for (const Declaration& d : declarations)
        self->m_values.emplace_back(d.type);
    // Calls below our own members go to the meta-object the object had before.
    self->m_previous = object->takeDynamicMetaObject();
    object->setDynamicMetaObject(std::unique_ptr<OvDynamicMetaObjectData>(self));
    return self;
}

bool OvTevDeclaredProperties::sharesMetaObject(const OvObject* object) {
    const OvTevDeclaredProperties* own = asDeclared(object->dynamicMetaObject());
    return own && own->m_shared;
}

const OvMetaObject* OvTevDeclaredProperties::toDynamicMetaObject(OvObject*) {
    return &m_shape->meta;
}

int OvTevDeclaredProperties::metaCall(OvObject* object, OvMetaObject::Call call, int id,
                                      void** argv) {
    id = m_previous ? m_previous->metaCall(object, call, id, argv)
                    : object->orva_metacall(call, id, argv);
    if (id < 0) return id;
    const int count = static_cast<int>(m_values.size());
    if (id < count && call == OvMetaObject::ReadProperty) {
        const OvMetaType type = m_shape->slots[std::size_t(id)].type;
        type.destruct(argv[0]);
        type.construct(argv[0], m_values[std::size_t(id)].data());
        return id - count;
    }
    if (id < count && call == OvMetaObject::WriteProperty) {
        writeValue(object, std::size_t(id), argv[0]);
        return id - count;
    }
    return m_shape->meta.dispatch(object, call, id, argv);
}
