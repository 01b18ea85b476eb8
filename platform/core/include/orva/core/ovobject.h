#pragma once
// The object model: parent/child ownership, names, the meta-object virtuals, signal
// connections and weak references.

#include <orva/core/ovmetaobject.h>
#include <orva/core/ovstring.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class OvObject;

class OvEvent {
public:
    enum Type { None = 0, Timer = 1, ChildAdded = 68, ChildRemoved = 71, User = 1000 };
    explicit OvEvent(Type type) : m_type(type) {}
    virtual ~OvEvent() = default;
    Type type() const { return m_type; }
    void accept() { m_accepted = true; }
    void ignore() { m_accepted = false; }
    bool isAccepted() const { return m_accepted; }

private:
    Type m_type;
    bool m_accepted = true;
};

class OvChildEvent : public OvEvent {
public:
    OvChildEvent(Type type, OvObject* child) : OvEvent(type), m_child(child) {}
    OvObject* child() const { return m_child; }

private:
    OvObject* m_child;
};

class OvTimerEvent : public OvEvent {
public:
    explicit OvTimerEvent(int timerId) : OvEvent(Timer), m_id(timerId) {}
    int timerId() const { return m_id; }

private:
    int m_id;
};

// Hands an object a meta-object of its own (for types extended at run time).
class OvDynamicMetaObjectData {
public:
    virtual ~OvDynamicMetaObjectData() = default;
    virtual const OvMetaObject* toDynamicMetaObject(OvObject* object) = 0;
    // Called instead of the object's orva_metacall; returns what orva_metacall would.
    virtual int metaCall(OvObject* object, OvMetaObject::Call call, int id, void** argv) = 0;
};

// What a higher layer keeps for an object in the object's one slot for it: found without a
// lookup, and told when the object is destroyed (once its destroyed signal has been emitted).
// The owner tells whose it is; the object does not own it.
class OvObjectExtension {
public:
    explicit OvObjectExtension(const void* owner) : m_owner(owner) {}
    const void* owner() const { return m_owner; }
    // The object is being destroyed and has already left the slot empty.
    virtual void objectDestroyed(OvObject* object) = 0;

protected:
    ~OvObjectExtension() = default;

private:
    const void* m_owner;
};

// One connection's record, shared by the sender's list and the handles to it.
class OvMetaObjectConnection {
public:
    const OvObject* sender;
    int signal;
    const OvObject* receiver; // null for a connection without context
    std::function<void(void**)> slot;
    bool alive = true;
    bool blocked = false;
};

// A handle to one connection; empty when the connection failed.
class OvConnection {
public:
    OvConnection() = default;
    explicit operator bool() const { return static_cast<bool>(d); }
    // Whether the connection still stands: neither disconnected nor ended with its sender or
    // context.
    bool isAlive() const { return d && d->alive; }
    // A blocked connection stays made but its slot is not called.
    void setBlocked(bool blocked) const;
    // Counts the connections ended anywhere (disconnected, or ended with their sender): while
    // it stays the same, every connection that was alive still is.
    static std::uint64_t endedCount() { return s_ended.load(std::memory_order_relaxed); }

private:
    friend class OvObject;
    static std::atomic<std::uint64_t> s_ended;
    std::shared_ptr<OvMetaObjectConnection> d;
};

struct OvObjectLife {
    OvObject* object;
};

class OvObject {
public:
    static const OvMetaObject staticMetaObject;

    explicit OvObject(OvObject* parent = nullptr);
    virtual ~OvObject();
    OvObject(const OvObject&) = delete;
    OvObject& operator=(const OvObject&) = delete;

    // Slots 0 to 11 of the virtual table, in this order.
    virtual const OvMetaObject* metaObject() const;
    virtual void* orva_metacast(const char* className);
    virtual int orva_metacall(OvMetaObject::Call call, int id, void** argv);
    virtual bool event(OvEvent* event);
    virtual bool eventFilter(OvObject* watched, OvEvent* event);
    virtual void timerEvent(OvTimerEvent* event);
    virtual void childEvent(OvChildEvent* event);
    virtual void customEvent(OvEvent* event);
    virtual void connectNotify(const OvMetaObject::MethodData* signal);
    virtual void disconnectNotify(const OvMetaObject::MethodData* signal);

    OvObject* parent() const { return m_parent; }
    void setParent(OvObject* parent);
    const std::vector<OvObject*>& children() const { return m_children; }
    OvString objectName() const { return m_objectName; }
    void setObjectName(const OvString& name);

    bool inherits(const char* className) const;

    // The dynamic meta-object slot.
    void setDynamicMetaObject(std::unique_ptr<OvDynamicMetaObjectData> data);
    OvDynamicMetaObjectData* dynamicMetaObject() const { return m_dynamic.get(); }
    std::unique_ptr<OvDynamicMetaObjectData> takeDynamicMetaObject() {
        return std::move(m_dynamic);
    }

    // Connects signal `signalIndex` (absolute) to a callable that receives the argument array.
    // With a context object the connection ends when the context is destroyed.
    static OvConnection connect(const OvObject* sender, int signalIndex, const OvObject* context,
                                std::function<void(void**)> slot);
    // Connects to a method of the receiver (absolute index), invoked with the signal's arguments.
    static OvConnection connect(const OvObject* sender, int signalIndex, OvObject* receiver,
                                int methodIndex);
    static bool disconnect(const OvConnection& connection);
    // Removes every connection of the signal (absolute index; -1: all signals).
    static bool disconnect(const OvObject* sender, int signalIndex);
    bool isSignalConnected(int signalIndex) const;

    // The slot for a higher layer's data; null while free. An object being destroyed takes
    // none (false).
    OvObjectExtension* extension() const { return m_extension; }
    bool setExtension(OvObjectExtension* extension) {
        if (m_beingDestroyed && extension) return false;
        m_extension = extension;
        return true;
    }

    // Shared life marker that weak pointers hold; cleared when the object dies.
    std::shared_ptr<OvObjectLife> lifeMarker() const { return m_life; }

    // Signal 0: emitted at the start of destruction with the object as argument.
    void destroyed(OvObject* object);

private:
    friend class OvMetaObject;
    friend class OvConnection;
    void removeChild(OvObject* child);
    void emitSignal(int absoluteIndex, void** argv);
    // Calls the connections of list `list` of m_signals.
    [[gnu::noinline]] void callConnections(std::size_t list, void** argv);
    // The connections of one signal, in the order they were made; dead ones are dropped once
    // they are the majority and no emission runs.
    struct SignalConnections;
    SignalConnections* connectionsOf(int signalIndex) const;
    static void endConnection(OvMetaObjectConnection& connection);
    void dropEndedConnections(SignalConnections& list);
    // An emission running on this object's stack, innermost first.
    struct Emission;

    OvObject* m_parent = nullptr;
    std::vector<OvObject*> m_children;
    OvString m_objectName;
    std::unique_ptr<OvDynamicMetaObjectData> m_dynamic;
    OvObjectExtension* m_extension = nullptr;
    std::shared_ptr<OvObjectLife> m_life;
    // The lists of the signals connected so far, in the order of their first connection, and by
    // absolute signal index (up to the highest connected) one plus the position of its list, or
    // zero: a class with many signals costs an object two bytes for each, not a list.
    std::vector<SignalConnections> m_signals;
    std::vector<std::uint16_t> m_signalLists;
    std::vector<std::weak_ptr<OvMetaObjectConnection>> m_incoming; // made with this as context
    std::size_t m_incomingCheckAt = 16; // the size at which ended ones are next dropped
    Emission* m_emissions = nullptr;
    bool m_endedPending = false; // ended connections to drop once no emission runs
    bool m_beingDestroyed = false;
};

// A cast along the class chain; null when the object is not of that class.
template <typename T> T ovobject_cast(OvObject* object) {
    using Class = std::remove_cv_t<std::remove_pointer_t<T>>;
    return static_cast<T>(object ? Class::staticMetaObject.cast(object) : nullptr);
}
template <typename T> T ovobject_cast(const OvObject* object) {
    using Class = std::remove_cv_t<std::remove_pointer_t<T>>;
    return static_cast<T>(object ? Class::staticMetaObject.cast(object) : nullptr);
}

// Declares the meta-object members of a class; define them with OV_OBJECT_IMPL.
#define OV_OBJECT                                                                                  \
public:                                                                                            \
    static const OvMetaObject staticMetaObject;                                                    \
    const OvMetaObject* metaObject() const override;                                               \
    void* orva_metacast(const char* className) override;                                           \
    int orva_metacall(OvMetaObject::Call call, int id, void** argv) override;                      \
                                                                                                   \
private:

// The standard definitions: the dynamic meta-object wins, casts compare the class name and go
// to the base, meta-calls go to the base first and then to this class's generic dispatch.
#define OV_OBJECT_IMPL(CLASS, BASE)                                                                \
    const OvMetaObject* CLASS::metaObject() const {                                                \
        if (OvDynamicMetaObjectData* d = dynamicMetaObject())                                      \
            return d->toDynamicMetaObject(const_cast<CLASS*>(this));                               \
        return &staticMetaObject;                                                                  \
    }                                                                                              \
    void* CLASS::orva_metacast(const char* className) {                                            \
        if (!className) return nullptr;                                                            \
        if (std::string_view(className) == staticMetaObject.className()) return this;              \
        return BASE::orva_metacast(className);                                                     \
    }                                                                                              \
    int CLASS::orva_metacall(OvMetaObject::Call call, int id, void** argv) {                       \
        id = BASE::orva_metacall(call, id, argv);                                                  \
        if (id < 0) return id;                                                                     \
        return staticMetaObject.dispatch(this, call, id, argv);                                    \
    }

// A reference to an object that becomes null when the object is destroyed.
template <typename T> class OvPointer {
public:
    OvPointer() = default;
    OvPointer(T* object) { reset(object); }
    void reset(T* object = nullptr) {
        m_object = object;
        m_life = object ? static_cast<const OvObject*>(object)->lifeMarker() : nullptr;
    }
    OvPointer& operator=(T* object) {
        reset(object);
        return *this;
    }
    T* data() const { return m_life && m_life->object ? m_object : nullptr; }
    T* get() const { return data(); }
    T* operator->() const { return data(); }
    T& operator*() const { return *data(); }
    operator T*() const { return data(); }
    bool isNull() const { return data() == nullptr; }
    void clear() { reset(nullptr); }

private:
    T* m_object = nullptr;
    std::shared_ptr<OvObjectLife> m_life;
};

using OvWeakObjectPointer = OvPointer<OvObject>;
