#include "ovsornostrelstyle.h"

#include "ostrelconfiguration.h"

#include <cstring>

namespace {
constexpr unsigned pathFlags = OvMetaObject::Readable | OvMetaObject::Writable |
                               OvMetaObject::Resettable | OvMetaObject::StdCppSet |
                               OvMetaObject::Final | OvMetaObject::Designable |
                               OvMetaObject::Scriptable | OvMetaObject::Stored;
constexpr unsigned urlFlags = OvMetaObject::Readable | OvMetaObject::Final |
                              OvMetaObject::Designable | OvMetaObject::Scriptable |
                              OvMetaObject::Stored;

OvMetaObject::PropertyData propertyData(const char* name, OvMetaObject::TypeFunction type,
                                        unsigned flags) {
    OvMetaObject::PropertyData p;
    p.name = name;
    p.type = type;
    p.flags = flags;
    p.notifySignal = 0; // pathChanged
    return p;
}
} // namespace

const OvMetaObject OvSornOstrelStyle::staticMetaObject = [] {
    OvMetaObjectBuilder b("OvSornOstrelStyle", &OvSornAttachedPropertyPropagator::staticMetaObject);
    b.classInfo("TEV.Element", "Ostrel");
    b.classInfo("TEV.Attached", "OvSornOstrelStyle");
    b.classInfo("TEV.Creatable", "false");
    b.classInfo("TEV.UncreatableReason", "");
    b.classInfo("TEV.AddedInVersion", "515");
    b.signal("pathChanged");
    // The order of these calls fixes the property indices: path is 0 and url is 1, as
    // static_metacall expects. Both name signal 0 as their notifier, because url is computed from
    // path.
    b.property(propertyData("path", &OvMetaType::fromType<OvString>, pathFlags));
    b.property(propertyData("url", &OvMetaType::fromType<OvUrl>, urlFlags));
    b.staticMetacall(&OvSornOstrelStyle::static_metacall);
    return b.build();
}();

const OvMetaObject* OvSornOstrelStyle::metaObject() const {
    if (OvDynamicMetaObjectData* d = dynamicMetaObject())
        return d->toDynamicMetaObject(const_cast<OvSornOstrelStyle*>(this));
    return &staticMetaObject;
}

void* OvSornOstrelStyle::orva_metacast(const char* className) {
    if (!className) return nullptr;
    if (std::strcmp(className, "OvSornOstrelStyle") == 0) return this;
    return OvSornAttachedPropertyPropagator::orva_metacast(className);
}

int OvSornOstrelStyle::orva_metacall(OvMetaObject::Call call, int id, void** argv) {
    id = OvSornAttachedPropertyPropagator::orva_metacall(call, id, argv);
    if (id < 0) return id;
    switch (call) {
    case OvMetaObject::InvokeMetaMethod:
        if (id < 1) static_metacall(this, call, id, argv);
        return id - 1;
    case OvMetaObject::ReadProperty:
    case OvMetaObject::WriteProperty:
    case OvMetaObject::ResetProperty:
    case OvMetaObject::RegisterPropertyMetaType:
    case OvMetaObject::BindableProperty:
        if (id < 2) static_metacall(this, call, id, argv);
        return id - 2;
    case OvMetaObject::RegisterMethodArgumentMetaType:
        if (id < 1) *static_cast<OvMetaType*>(argv[0]) = OvMetaType();
        return id - 1;
    default:
        return id;
    }
}

void OvSornOstrelStyle::static_metacall(OvObject* object, OvMetaObject::Call call, int id,
                                        void** argv) {
    auto* self = static_cast<OvSornOstrelStyle*>(object);
    switch (call) {
    case OvMetaObject::InvokeMetaMethod:
        if (id == 0) self->pathChanged();
        break;
    case OvMetaObject::IndexOfMethod: {
        using Signal = void (OvSornOstrelStyle::*)();
        int* result = static_cast<int*>(argv[0]);
        if (*static_cast<Signal*>(argv[1]) == &OvSornOstrelStyle::pathChanged) *result = 0;
        break;
    }
    case OvMetaObject::ReadProperty:
        if (id == 0)
            *static_cast<OvString*>(argv[0]) = self->m_path;
        else if (id == 1)
            *static_cast<OvUrl*>(argv[0]) = self->url();
        break;
    case OvMetaObject::WriteProperty:
        if (id == 0) self->setPath(*static_cast<const OvString*>(argv[0]));
        break;
    case OvMetaObject::ResetProperty:
        if (id == 0 && self->m_explicitPath) self->resetPath();
        break;
    default:
        break;
    }
}

OvSornOstrelStyle::OvSornOstrelStyle(OvObject* parent)
    : OvSornAttachedPropertyPropagator(parent), m_path(OstrelConfiguration::defaultImagePath()) {
    resolveConfiguredPath();
    initialize();
}

OvSornOstrelStyle::~OvSornOstrelStyle() = default;

OvSornOstrelStyle* OvSornOstrelStyle::createAttached(OvObject* object) {
    return new OvSornOstrelStyle(object);
}

void OvSornOstrelStyle::resolveConfiguredPath() {
    if (OstrelConfiguration::isResolved()) return;
    std::string origin;
    const OvString configured = OstrelConfiguration::readConfiguredPath(&origin);
    if (!configured.isEmpty()) {
        m_path = OstrelConfiguration::withTrailingSlash(configured);
        OstrelConfiguration::setDefaultImagePath(m_path);
        OstrelConfiguration::warnIfUnusable(m_path, origin);
    }
    OstrelConfiguration::markResolved();
}

void OvSornOstrelStyle::setPath(const OvString& path) {
    m_explicitPath = true;
    if (OrvaPrivate::equalStrings(path, m_path)) return;
    m_path = path;
    OstrelConfiguration::warnIfUnusable(path, "Ostrel.path: \"" + path.toStdString() + "\" on " +
                                                  describedOwner());
    pushPathToChildren();
    pathChanged();
}

std::string OvSornOstrelStyle::describedOwner() const {
    const OvObject* owner = parent();
    if (!owner) return "no object";
    // The type as documents name it, and the object's name when it has one.
    const char* type = owner->metaObject()->className();
    for (const OvMetaObject* m = owner->metaObject(); m; m = m->superClass())
        if (const char* element = m->classInfoValue("TEV.Element")) {
            type = element;
            break;
        }
    const std::string name = owner->objectName().toStdString();
    return name.empty() ? std::string(type) : std::string(type) + " \"" + name + "\"";
}

void OvSornOstrelStyle::resetPath() {
    m_explicitPath = false;
    if (auto* parent = ovobject_cast<OvSornOstrelStyle*>(attachedParent()))
        adoptPath(OvString(parent->m_path));
    else
        adoptPath(OstrelConfiguration::defaultImagePath());
}

OvUrl OvSornOstrelStyle::url() const {
    return OstrelConfiguration::urlForPath(m_path);
}

void OvSornOstrelStyle::pathChanged() {
    void* argv[] = {nullptr};
    OvMetaObject::activate(this, &staticMetaObject, 0, argv);
}

void OvSornOstrelStyle::adoptPath(const OvString& path) {
    if (m_explicitPath) return;
    if (OrvaPrivate::equalStrings(path, m_path)) return;
    m_path = path;
    pushPathToChildren();
    pathChanged();
}

void OvSornOstrelStyle::pushPathToChildren() {
    // A notified slot may destroy a child while paths are handed down; skip those.
    std::vector<OvPointer<OvSornAttachedPropertyPropagator>> children;
    for (OvSornAttachedPropertyPropagator* child : attachedChildren())
        children.emplace_back(child);
    for (const auto& child : children)
        if (auto* style = ovobject_cast<OvSornOstrelStyle*>(child.data())) style->adoptPath(m_path);
}

void OvSornOstrelStyle::onAttachedParentSet(OvSornAttachedPropertyPropagator* attachedParent,
                                            OvSornAttachedPropertyPropagator*) {
    if (auto* parent = ovobject_cast<OvSornOstrelStyle*>(attachedParent))
        adoptPath(OvString(parent->m_path));
}
