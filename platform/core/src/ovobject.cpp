#include <orva/core/ovobject.h>

#include <algorithm>
#include <string_view>
#include <utility>

// The two counters let an emission be skipped without walking the list. They must not overlap: a
// blocked connection that ends moves from `blocked` to `ended`. With three entries, one ended and
// two blocked, 3 == 1 + 2 and nothing is called.
struct OvObject::SignalConnections {
    std::vector<std::shared_ptr<OvMetaObjectConnection>> list;
    std::size_t ended = 0;   // entries of `list` no longer alive
    std::size_t blocked = 0; // live entries that are blocked
    bool callsNone() const { return list.size() == ended + blocked; }
};

// Tells that connections have ended, not how many: destroying a sender adds one for its whole set.
std::atomic<std::uint64_t> OvConnection::s_ended{0};

void OvConnection::setBlocked(bool blocked) const {
    // Ended connections are left alone, since they no longer count as blocked and their sender may
    // be gone. Repeating the current state must not change the counter either.
    if (!d || !d->alive || d->blocked == blocked) return;
    d->blocked = blocked;
    OvObject::SignalConnections& list = *d->sender->connectionsOf(d->signal);
    if (blocked)
        ++list.blocked;
    else
        --list.blocked;
}

// The sender may be destroyed by a slot: its destructor marks every running emission and hands
// its connections to the outermost, which keeps the running slots' callables until it returns.
struct OvObject::Emission {
    OvObject* sender;
    Emission* outer;
    bool senderDestroyed = false;
    // Filled only in the outermost emission, so the callables outlive the inner ones too.
    std::vector<SignalConnections> orphaned;

    explicit Emission(OvObject* s) : sender(s), outer(s->m_emissions) { s->m_emissions = this; }
    ~Emission() {
        // Once the sender is destroyed its stack of emissions no longer exists, so it must not be
        // touched.
        if (!senderDestroyed) sender->m_emissions = outer;
    }
    Emission(const Emission&) = delete;
    Emission& operator=(const Emission&) = delete;
};

OvObject::SignalConnections* OvObject::connectionsOf(int signalIndex) const {
    if (signalIndex < 0 || std::size_t(signalIndex) >= m_signalLists.size()) return nullptr;
    // List numbers are one-based, with 0 for a signal that was never connected. If m_signalLists
    // holds {0, 2}, signal 1 uses m_signals[1].
    const std::uint16_t list = m_signalLists[std::size_t(signalIndex)];
    return list ? const_cast<SignalConnections*>(&m_signals[list - 1u]) : nullptr;
}

// Ends a live connection of a live sender.
void OvObject::endConnection(OvMetaObjectConnection& c) {
    c.alive = false;
    OvConnection::s_ended.fetch_add(1, std::memory_order_relaxed);
    auto* s = const_cast<OvObject*>(c.sender);
    SignalConnections& list = *s->connectionsOf(c.signal);
    ++list.ended;
    if (c.blocked) --list.blocked;
    // Must come last: it may release the list's reference to the connection. Callers hold a
    // reference of their own during the call.
    s->dropEndedConnections(list);
}

void OvObject::dropEndedConnections(SignalConnections& list) {
    // Erases only when more than half have ended, which spreads the cost over many disconnects. Of
    // four entries, two ended ones stay; a third triggers the sweep.
    if (list.ended * 2 <= list.list.size()) return;
    if (m_emissions) {
        m_endedPending = true; // the running emission walks the lists by index
        return;
    }
    std::erase_if(list.list, [](const auto& x) { return !x->alive; });
    list.ended = 0;
}

// The order of the signals fixes their indexes: destroyed is 0 and objectNameChanged is 1, the
// numbers passed to emitSignal in this class.
const OvMetaObject OvObject::staticMetaObject = [] {
    OvMetaObjectBuilder b("OvObject", nullptr);
    b.signal("destroyed", {&OvMetaType::fromType<OvObject*>});
    b.signal("objectNameChanged", {&OvMetaType::fromType<OvString>});
    b.property<OvObject, OvString, &OvObject::objectName>("objectName", &OvObject::setObjectName,
                                                          "objectNameChanged");
    return b.build();
}();

OvObject::OvObject(OvObject* parent) : m_life(std::make_shared<OvObjectLife>(OvObjectLife{this})) {
    if (parent) setParent(parent);
}

OvObject::~OvObject() {
    m_beingDestroyed = true;
    OvObject* self = this;
    void* argv[] = {nullptr, &self};
    emitSignal(0, argv);
    if (OvObjectExtension* extension = std::exchange(m_extension, nullptr))
        extension->objectDestroyed(this);
    m_life->object = nullptr;

    if (!m_signals.empty()) OvConnection::s_ended.fetch_add(1, std::memory_order_relaxed);
    for (SignalConnections& signal : m_signals)
        for (auto& c : signal.list)
            c->alive = false;
    if (m_emissions) {
        Emission* outermost = m_emissions;
        for (Emission* e = m_emissions; e; e = e->outer) {
            e->senderDestroyed = true;
            outermost = e;
        }
        outermost->orphaned = std::move(m_signals);
        m_signalLists.clear();
        m_emissions = nullptr;
    }
    for (auto& weak : m_incoming)
        if (auto c = weak.lock(); c && c->alive) endConnection(*c);

    // Children are destroyed in order, each taken off the end of the list turned round once (a
    // child removed meanwhile leaves it; one added meanwhile is destroyed next).
    std::reverse(m_children.begin(), m_children.end());
    while (!m_children.empty()) {
        OvObject* child = m_children.back();
        child->m_parent = nullptr;
        m_children.pop_back();
        delete child;
    }
    if (m_parent) m_parent->removeChild(this);
}

const OvMetaObject* OvObject::metaObject() const {
    // An installed dynamic meta-object takes precedence over the static one.
    if (m_dynamic) return m_dynamic->toDynamicMetaObject(const_cast<OvObject*>(this));
    return &staticMetaObject;
}

void* OvObject::orva_metacast(const char* className) {
    if (!className) return nullptr;
    if (std::string_view(className) == "OvObject") return this;
    return nullptr;
}

int OvObject::orva_metacall(OvMetaObject::Call call, int id, void** argv) {
    return staticMetaObject.dispatch(this, call, id, argv);
}

bool OvObject::event(OvEvent* e) {
    switch (e->type()) {
    case OvEvent::Timer:
        timerEvent(static_cast<OvTimerEvent*>(e));
        return true;
    case OvEvent::ChildAdded:
    case OvEvent::ChildRemoved:
        childEvent(static_cast<OvChildEvent*>(e));
        return true;
    default:
        // Types from User upwards count as handled once customEvent has run; other unknown types
        // return false.
        if (e->type() >= OvEvent::User) {
            customEvent(e);
            return true;
        }
        return false;
    }
}

bool OvObject::eventFilter(OvObject*, OvEvent*) {
    return false;
}
void OvObject::timerEvent(OvTimerEvent*) {}
void OvObject::childEvent(OvChildEvent*) {}
void OvObject::customEvent(OvEvent*) {}
void OvObject::connectNotify(const OvMetaObject::MethodData*) {}
void OvObject::disconnectNotify(const OvMetaObject::MethodData*) {}

void OvObject::setParent(OvObject* parent) {
    if (parent == m_parent) return;
    // Walks from the new parent to the root. This also refuses the object as its own parent, and
    // leaves the old parent in place.
    for (OvObject* p = parent; p; p = p->m_parent)
        if (p == this) return; // would make a cycle
    if (m_parent) {
        m_parent->removeChild(this);
    }
    m_parent = parent;
    if (parent) {
        parent->m_children.push_back(this);
        OvChildEvent e(OvEvent::ChildAdded, this);
        // When setParent runs from the constructor, the child is so far only an OvObject: its
        // derived parts don't exist yet.
        parent->event(&e);
    }
}

void OvObject::removeChild(OvObject* child) {
    // Children mostly go last first (the later ones were made later): looked for from the end.
    const auto at = std::find(m_children.rbegin(), m_children.rend(), child);
    if (at == m_children.rend()) return;
    m_children.erase(std::next(at).base());
    child->m_parent = nullptr;
    if (!m_beingDestroyed) {
        OvChildEvent e(OvEvent::ChildRemoved, child);
        event(&e);
    }
}

void OvObject::setObjectName(const OvString& name) {
    if (name == m_objectName) return;
    m_objectName = name;
    // Slots receive this copy, so it keeps the announced name even if one of them renames the
    // object again.
    OvString copy = name;
    void* argv[] = {nullptr, &copy};
    emitSignal(1, argv);
}

bool OvObject::inherits(const char* className) const {
    return const_cast<OvObject*>(this)->orva_metacast(className) != nullptr;
}

void OvObject::setDynamicMetaObject(std::unique_ptr<OvDynamicMetaObjectData> data) {
    m_dynamic = std::move(data);
}

// Returns an empty handle if the sender is null or being destroyed, the slot is empty, or the
// index is not that of a signal. A context is optional; given one, its destruction ends the
// connection.
OvConnection OvObject::connect(const OvObject* sender, int signalIndex, const OvObject* context,
                               std::function<void(void**)> slot) {
    OvConnection handle;
    if (!sender || !slot || sender->m_beingDestroyed) return handle;
    const OvMetaObject::MethodData* signal = sender->metaObject()->method(signalIndex);
    if (!signal || signal->kind != OvMetaObject::Signal) return handle;
    auto c = std::make_shared<OvMetaObjectConnection>(
        OvMetaObjectConnection{sender, signalIndex, context, std::move(slot)});
    auto* s = const_cast<OvObject*>(sender);
    SignalConnections* list = s->connectionsOf(signalIndex);
    if (!list) {
        // The one-based list number has to fit in 16 bits.
        if (s->m_signals.size() >= UINT16_MAX) return handle;
        if (s->m_signalLists.size() <= std::size_t(signalIndex))
            s->m_signalLists.resize(std::size_t(signalIndex) + 1);
        s->m_signals.emplace_back();
        // The size after adding is the one-based number of the new list: the first list gets 1.
        s->m_signalLists[std::size_t(signalIndex)] = std::uint16_t(s->m_signals.size());
        list = &s->m_signals.back();
    }
    list->list.push_back(c);
    if (context) {
        auto* r = const_cast<OvObject*>(context);
        // Ended entries are dropped whenever the list has doubled since the last time.
        if (r->m_incoming.size() >= r->m_incomingCheckAt) {
            std::erase_if(r->m_incoming, [](const auto& w) {
                auto l = w.lock();
                return !l || !l->alive;
            });
            // With 40 entries left the next sweep comes at 80, with 5 left at 16.
            r->m_incomingCheckAt = std::max<std::size_t>(16, 2 * r->m_incoming.size());
        }
        r->m_incoming.push_back(c);
    }
    s->connectNotify(signal);
    handle.d = std::move(c);
    return handle;
}

OvConnection OvObject::connect(const OvObject* sender, int signalIndex, OvObject* receiver,
                               int methodIndex) {
    if (!receiver || !receiver->metaObject()->method(methodIndex)) return OvConnection();
    // The receiver is also the context, so its destructor ends the connection before the captured
    // pointer could dangle.
    return connect(sender, signalIndex, receiver, [receiver, methodIndex](void** argv) {
        OvMetaObject::invokeMethod(receiver, methodIndex, argv);
    });
}

bool OvObject::disconnect(const OvConnection& connection) {
    auto& c = connection.d;
    if (!c || !c->alive) return false;
    endConnection(*c);
    auto* s = const_cast<OvObject*>(c->sender);
    s->disconnectNotify(s->metaObject()->method(c->signal));
    return true;
}

bool OvObject::disconnect(const OvObject* sender, int signalIndex) {
    if (!sender) return false;
    auto* s = const_cast<OvObject*>(sender);
    bool any = false;
    for (std::size_t i = 0; i < s->m_signals.size(); ++i) {
        SignalConnections& list = s->m_signals[i];
        // A negative index means every signal. Lists don't know their signal, so the wanted one is
        // recognised by its address.
        if (signalIndex >= 0 && &list != s->connectionsOf(signalIndex)) continue;
        for (auto& c : list.list) {
            if (!c->alive) continue;
            c->alive = false;
            OvConnection::s_ended.fetch_add(1, std::memory_order_relaxed);
            ++list.ended;
            if (c->blocked) --list.blocked;
            any = true;
        }
        // After the loop, because erasing inside it would invalidate the iteration.
        s->dropEndedConnections(list);
    }
    return any;
}

bool OvObject::isSignalConnected(int signalIndex) const {
    const SignalConnections* list = connectionsOf(signalIndex);
    // Blocked connections count as connected here, unlike in the test made by emitSignal.
    return list && list->ended < list->list.size();
}

void OvObject::destroyed(OvObject* object) {
    void* argv[] = {nullptr, &object};
    emitSignal(0, argv);
}

void OvObject::emitSignal(int absoluteIndex, void** argv) {
    // A signal without a connection to call costs only this test.
    if (absoluteIndex < 0 || std::size_t(absoluteIndex) >= m_signalLists.size()) return;
    const std::uint16_t list = m_signalLists[std::size_t(absoluteIndex)];
    if (!list || m_signals[list - 1u].callsNone()) return;
    callConnections(list - 1u, argv);
}

void OvObject::callConnections(std::size_t list, void** argv) {
    // Connections made during the emission are not called by it; the list may grow meanwhile,
    // so each entry is found again by index.
    const std::size_t count = m_signals[list].list.size();
    {
        Emission emission(this);
        for (std::size_t i = 0; i < count; ++i) {
            // This refers to the connection, not to the list's pointer to it, so it stays valid
            // when a slot makes the list grow. Entries aren't erased while an emission runs.
            OvMetaObjectConnection& c = *m_signals[list].list[i];
            if (!c.alive || c.blocked) continue;
            c.slot(argv);
            // The object is gone at this point, so no member may be read any more. Enclosing
            // emissions have their own flag set and return likewise.
            if (emission.senderDestroyed) return;
        }
    }
    // The inner block has unlinked this emission, so only the outermost one gets here with an
    // empty stack and does the sweeps that were put off.
    if (!m_emissions && m_endedPending) {
        m_endedPending = false;
        for (SignalConnections& s : m_signals)
            dropEndedConnections(s);
    }
}
