#pragma once
// Base of attached objects whose values flow down a tree of objects. Each attached object's
// attached parent is the attached object of the same family on the nearest ancestor of the
// object it is attached to; attached children are kept in the order in which they joined.
// Creating and destroying attached objects re-links parents and children; when an object
// moves, whoever moved it calls ancestorChanged() (the scene's items do, through OvObjectTree).

#include <orva/core/ovobject.h>

#include <vector>

class OvSornAttachedPropertyPropagator : public OvObject {
    OV_OBJECT
public:
    // `parent` is the object this one is attached to; it owns it.
    explicit OvSornAttachedPropertyPropagator(OvObject* parent = nullptr);
    ~OvSornAttachedPropertyPropagator() override;

    OvSornAttachedPropertyPropagator* attachedParent() const { return m_attachedParent; }
    const std::vector<OvSornAttachedPropertyPropagator*>& attachedChildren() const {
        return m_attachedChildren;
    }
    OvObject* attachee() const { return m_attachee; }

    // The ancestor relation used to find attached parents: the installed tree's (OvObjectTree:
    // the scene's items once the scene is loaded, else OvObject::parent()) unless one is set
    // here. Null restores the default.
    using AncestorFunction = OvObject* (*)(const OvObject* object);
    static void setAncestorFunction(AncestorFunction function);
    static OvObject* ancestorOf(const OvObject* object);
    // The objects whose ancestor `object` may be, each once: the installed tree's unless one is
    // set here. Null restores it.
    using ChildrenFunction = void (*)(const OvObject* object, std::vector<OvObject*>& out);
    static void setChildrenFunction(ChildrenFunction function);

    // Re-links the attached objects of `object` and of everything below it after its
    // ancestor changed.
    static void ancestorChanged(OvObject* object);

protected:
    // Links the object with its attached parent and children; called at the end of the most
    // derived constructor. The family is the class's meta-object unless one is given.
    void initialize();
    void initialize(const OvMetaObject* family);

    // Called whenever the attached parent changes (the new one may be null).
    virtual void onAttachedParentSet(OvSornAttachedPropertyPropagator* attachedParent,
                                     OvSornAttachedPropertyPropagator* oldAttachedParent);

private:
    void setAttachedParent(OvSornAttachedPropertyPropagator* parent);
    OvSornAttachedPropertyPropagator* findAttachedParent() const;
    // Calls `visit` for `object` (when `withObject`) and every object below it in the ancestor
    // relation; `visit` returns false to skip what lies below the object it was given.
    template <typename Visit>
    static void forEachBelow(OvObject* object, bool withObject, Visit visit);

    OvObject* m_attachee = nullptr;
    const OvMetaObject* m_family = nullptr; // null until initialized
    OvSornAttachedPropertyPropagator* m_attachedParent = nullptr;
    std::vector<OvSornAttachedPropertyPropagator*> m_attachedChildren;
};
