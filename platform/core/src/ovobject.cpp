#include <orva/core/ovobject.h>

#include <algorithm>
#include <string_view>

class OvMetaObjectConnection {
public:
    const OvObject* sender;
    int signal;
    const OvObject* receiver; // null for a connection without context
    std::function<void(void**)> slot;
    bool alive = true;
};

const OvMetaObject OvObject::staticMetaObject = [] {
    OvMetaObjectBuilder b("OvObject", nullptr);
    b.signal("destroyed", {&OvMetaType::fromType<OvObject*>});
    b.signal("objectNameChanged", {&OvMetaType::fromType<OvString>});
    b.property<OvObject, OvString>("objectName", &OvObject::objectName, &OvObject::setObjectName, "objectNameChanged");
    return b.build();
}();

OvObject::OvObject(OvObject* parent) : m_life(std::make_shared<OvObjectLife>(OvObjectLife{this}))
{
    if (parent) setParent(parent);
}

OvObject::~OvObject()
{
    m_beingDestroyed = true;
    OvObject* self = this;
    void* argv[] = {nullptr, &self};
    emitSignal(0, argv);
    m_life->object = nullptr;

    for (auto& c : m_outgoing) c->alive = false;
    for (auto& weak : m_incoming)
        if (auto c = weak.lock()) c->alive = false;

    // Children are destroyed in order; each removes itself from the list.
    while (!m_children.empty()) {
        OvObject* child = m_children.front();
        child->m_parent = nullptr;
        m_children.erase(m_children.begin());
        delete child;
    }
    if (m_parent) m_parent->removeChild(this);
}

const OvMetaObject* OvObject::metaObject() const
{
    if (m_dynamic) return m_dynamic->toDynamicMetaObject(const_cast<OvObject*>(this));
    return &staticMetaObject;
}

void* OvObject::orva_metacast(const char* className)
{
    if (!className) return nullptr;
    if (std::string_view(className) == "OvObject") return this;
    return nullptr;
}

int OvObject::orva_metacall(OvMetaObject::Call call, int id, void** argv)
{
    return staticMetaObject.dispatch(this, call, id, argv);
}

bool OvObject::event(OvEvent* e)
{
    switch (e->type()) {
    case OvEvent::Timer:
        timerEvent(static_cast<OvTimerEvent*>(e));
        return true;
    case OvEvent::ChildAdded:
    case OvEvent::ChildRemoved:
        childEvent(static_cast<OvChildEvent*>(e));
        return true;
    default:
        if (e->type() >= OvEvent::User) {
            customEvent(e);
            return true;
        }
        return false;
    }
}

bool OvObject::eventFilter(OvObject*, OvEvent*) { return false; }
void OvObject::timerEvent(OvTimerEvent*) {}
void OvObject::childEvent(OvChildEvent*) {}
void OvObject::customEvent(OvEvent*) {}
void OvObject::connectNotify(const OvMetaObject::MethodData*) {}
void OvObject::disconnectNotify(const OvMetaObject::MethodData*) {}

void OvObject::setParent(OvObject* parent)
{
    if (parent == m_parent) return;
    for (OvObject* p = parent; p; p = p->m_parent)
        if (p == this) return; // would make a cycle
    if (m_parent) {
        m_parent->removeChild(this);
    }
    m_parent = parent;
    if (parent) {
        parent->m_children.push_back(this);
        OvChildEvent e(OvEvent::ChildAdded, this);
        parent->event(&e);
    }
}

void OvObject::removeChild(OvObject* child)
{
    auto it = std::find(m_children.begin(), m_children.end(), child);
    if (it == m_children.end()) return;
    m_children.erase(it);
    child->m_parent = nullptr;
    if (!m_beingDestroyed) {
        OvChildEvent e(OvEvent::ChildRemoved, child);
        event(&e);
    }
}

void OvObject::setObjectName(const OvString& name)
{
    if (name == m_objectName) return;
    m_objectName = name;
    OvString copy = name;
    void* argv[] = {nullptr, &copy};
    emitSignal(1, argv);
}

bool OvObject::inherits(const char* className) const
{
    return const_cast<OvObject*>(this)->orva_metacast(className) != nullptr;
}

void OvObject::setDynamicMetaObject(std::unique_ptr<OvDynamicMetaObjectData> data)
{
    m_dynamic = std::move(data);
}

OvConnection OvObject::connect(const OvObject* sender, int signalIndex, const OvObject* context,
                               std::function<void(void**)> slot)
{
    OvConnection handle;
    if (!sender || !slot || sender->m_beingDestroyed) return handle;
    const OvMetaObject::MethodData* signal = sender->metaObject()->method(signalIndex);
    if (!signal || signal->kind != OvMetaObject::Signal) return handle;
    auto c = std::make_shared<OvMetaObjectConnection>(OvMetaObjectConnection{sender, signalIndex, context, std::move(slot)});
    auto* s = const_cast<OvObject*>(sender);
    if (s->m_emitting == 0)
        std::erase_if(s->m_outgoing, [](const auto& x) { return !x->alive; });
    s->m_outgoing.push_back(c);
    if (context) {
        auto* r = const_cast<OvObject*>(context);
        std::erase_if(r->m_incoming, [](const auto& w) { return w.expired(); });
        r->m_incoming.push_back(c);
    }
    s->connectNotify(signal);
    handle.d = std::move(c);
    return handle;
}

OvConnection OvObject::connect(const OvObject* sender, int signalIndex, OvObject* receiver, int methodIndex)
{
    if (!receiver || !receiver->metaObject()->method(methodIndex)) return OvConnection();
    return connect(sender, signalIndex, receiver, [receiver, methodIndex](void** argv) {
        OvMetaObject::invokeMethod(receiver, methodIndex, argv);
    });
}

bool OvObject::disconnect(const OvConnection& connection)
{
    auto& c = connection.d;
    if (!c || !c->alive) return false;
    c->alive = false;
    auto* s = const_cast<OvObject*>(c->sender);
    s->disconnectNotify(s->metaObject()->method(c->signal));
    return true;
}

bool OvObject::disconnect(const OvObject* sender, int signalIndex)
{
    if (!sender) return false;
    bool any = false;
    for (auto& c : sender->m_outgoing) {
        if (c->alive && (signalIndex < 0 || c->signal == signalIndex)) {
            c->alive = false;
            any = true;
        }
    }
    return any;
}

bool OvObject::isSignalConnected(int signalIndex) const
{
    return std::any_of(m_outgoing.begin(), m_outgoing.end(),
                       [&](const auto& c) { return c->alive && c->signal == signalIndex; });
}

void OvObject::destroyed(OvObject* object)
{
    void* argv[] = {nullptr, &object};
    emitSignal(0, argv);
}

void OvObject::emitSignal(int absoluteIndex, void** argv)
{
    if (m_outgoing.empty()) return;
    // Connections made during the emission are not called by it; the sender may die in a slot.
    const std::size_t count = m_outgoing.size();
    std::shared_ptr<OvObjectLife> life = m_life;
    ++m_emitting;
    for (std::size_t i = 0; i < count; ++i) {
        std::shared_ptr<OvMetaObjectConnection> c = m_outgoing[i];
        if (!c->alive || c->signal != absoluteIndex) continue;
        c->slot(argv);
        if (!life->object) return; // the sender was destroyed by the slot
    }
    --m_emitting;
    if (m_emitting == 0 && m_outgoing.size() > 16)
        std::erase_if(m_outgoing, [](const auto& x) { return !x->alive; });
}
