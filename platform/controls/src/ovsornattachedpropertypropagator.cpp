/*
 * Keeps attached objects linked in a tree that mirrors the ancestor relation of the objects they
 * are attached to. One registry maps each attachee to its initialized attached objects.
 * Initializing, destroying or moving an object searches upwards through ancestorOf() for its
 * attached parent, and the walk in forEachBelow() finds the ones beneath that may need a new link.
 * Links are made in setAttachedParent(), which updates both ends and then tells the subclass.
 * Until initialize() has run, an object is in neither the registry nor the tree.
 */
#include <orva/controls/ovsornattachedpropertypropagator.h>

#include <orva/core/ovobjecttree.h>

#include <algorithm>
#include <unordered_map>

namespace {

using Propagator = OvSornAttachedPropertyPropagator;

// Every initialized propagator by the object it is attached to, in the order of
// initialization. Attached objects live on the engine's thread; nothing here is locked.
struct Registry {
    std::unordered_map<const OvObject*, std::vector<Propagator*>> byAttachee;
    Propagator::AncestorFunction ancestor = nullptr;
    Propagator::ChildrenFunction children = nullptr;
};
Registry& registry() {
    static Registry* r = new Registry; // attached objects may outlive static destruction
    return *r;
}

} // namespace

const OvMetaObject OvSornAttachedPropertyPropagator::staticMetaObject =
    OvMetaObjectBuilder("OvSornAttachedPropertyPropagator", &OvObject::staticMetaObject).build();

OV_OBJECT_IMPL(OvSornAttachedPropertyPropagator, OvObject)

OvSornAttachedPropertyPropagator::OvSornAttachedPropertyPropagator(OvObject* parent)
    : OvObject(parent), m_attachee(parent) {}

OvSornAttachedPropertyPropagator::~OvSornAttachedPropertyPropagator() {
    // Without a family the object was never registered or linked, so there is nothing to undo.
    if (!m_family) return;
    // The registry entry goes first, so that the searches made for the children further down
    // cannot find this object again.
    Registry& r = registry();
    if (auto it = r.byAttachee.find(m_attachee); it != r.byAttachee.end()) {
        std::erase(it->second, this);
        if (it->second.empty()) r.byAttachee.erase(it);
    }
    if (m_attachedParent) std::erase(m_attachedParent->m_attachedChildren, this);
    m_attachedParent = nullptr;
    // The children go to the next attached object up, if there is one.
    const std::vector<Propagator*> children = std::move(m_attachedChildren);
    // A moved-from vector has no specified content, hence the explicit clear.
    m_attachedChildren.clear();
    for (Propagator* child : children) {
        // Cleared by hand so that setAttachedParent() leaves this object's list alone and passes
        // null as the old parent, not an object being destroyed.
        child->m_attachedParent = nullptr;
        child->setAttachedParent(child->findAttachedParent());
    }
}

void OvSornAttachedPropertyPropagator::setAncestorFunction(AncestorFunction function) {
    registry().ancestor = function;
}

void OvSornAttachedPropertyPropagator::setChildrenFunction(ChildrenFunction function) {
    registry().children = function;
}

template <typename Visit>
void OvSornAttachedPropertyPropagator::forEachBelow(OvObject* object, bool withObject,
                                                    Visit visit) {
    if (!object) return;
    const ChildrenFunction childrenOf = registry().children;
    std::vector<OvObject*> pending, children;
    if (withObject) {
        if (visit(object)) pending.push_back(object);
    } else {
        pending.push_back(object);
    }
    // An explicit stack instead of recursion, so the depth of the tree does not load the call
    // stack.
    while (!pending.empty()) {
        OvObject* o = pending.back();
        pending.pop_back();
        children.clear();
        if (childrenOf)
            childrenOf(o, children);
        else
            OvObjectTree::childrenOf(o, children);
        // A listed child is followed only when its ancestor is the object just expanded; one that
        // hangs elsewhere in the ancestor relation is left to that other branch.
        for (OvObject* c : children)
            if (ancestorOf(c) == o && visit(c)) pending.push_back(c);
    }
}

OvObject* OvSornAttachedPropertyPropagator::ancestorOf(const OvObject* object) {
    if (!object) return nullptr;
    if (AncestorFunction f = registry().ancestor) return f(object);
    return OvObjectTree::ancestorOf(object);
}

void OvSornAttachedPropertyPropagator::initialize() {
    initialize(metaObject());
}

void OvSornAttachedPropertyPropagator::initialize(const OvMetaObject* family) {
    // The first call fixes the family; later ones are ignored, which keeps the object from being
    // registered twice.
    if (m_family || !family) return;
    m_family = family;
    Registry& r = registry();
    r.byAttachee[m_attachee].push_back(this);

    setAttachedParent(findAttachedParent());
    // Attached objects below that so far linked past this object now link to it; below one of
    // this family, everything links to that one or lower.
    forEachBelow(m_attachee, false, [&](OvObject* o) {
        auto it = r.byAttachee.find(o);
        if (it == r.byAttachee.end()) return true;
        bool sameFamily = false;
        // Iterates over a copy, because an onAttachedParentSet() override may attach another
        // object here and so reallocate the list.
        for (Propagator* p : std::vector<Propagator*>(it->second)) {
            if (p == this || p->m_family != m_family) continue;
            sameFamily = true;
            // Example: A sits on the root and C on its grandchild, linked to A. When B joins on
            // the child between them, B links to A, then C's search meets B first and C moves from
            // A to B.
            if (p->m_attachedParent != this && p->findAttachedParent() == this)
                p->setAttachedParent(this);
        }
        return !sameFamily;
    });
}

void OvSornAttachedPropertyPropagator::ancestorChanged(OvObject* object) {
    if (!object) return;
    const Registry& r = registry();
    forEachBelow(object, true, [&](OvObject* o) {
        auto it = r.byAttachee.find(o);
        if (it == r.byAttachee.end()) return true;
        for (Propagator* p : std::vector<Propagator*>(it->second)) {
            Propagator* parent = p->findAttachedParent();
            // Links inside a moved subtree stay as they are. If P is on the moved object and Q of
            // the same family is below it, P may get a new parent while Q still finds P and hears
            // nothing.
            if (parent != p->m_attachedParent) p->setAttachedParent(parent);
        }
        // Descends past every object, unlike initialize(), because several families are handled in
        // one walk and each may have its topmost member at a different depth.
        return true;
    });
}

void OvSornAttachedPropertyPropagator::onAttachedParentSet(Propagator*, Propagator*) {}

namespace {
// Objects moved in the tree (items given another parent item) re-link the attached objects
// below them.
const bool followsTheTree =
    (OvObjectTree::setMoveObserver(&OvSornAttachedPropertyPropagator::ancestorChanged), true);
} // namespace

void OvSornAttachedPropertyPropagator::setAttachedParent(Propagator* parent) {
    // An unchanged parent causes no notification and keeps the object's place among its siblings.
    if (parent == m_attachedParent) return;
    Propagator* old = m_attachedParent;
    if (old) std::erase(old->m_attachedChildren, this);
    m_attachedParent = parent;
    if (parent) parent->m_attachedChildren.push_back(this);
    // Called last, so an override already sees the new parent and both child lists up to date.
    onAttachedParentSet(parent, old);
}

OvSornAttachedPropertyPropagator* OvSornAttachedPropertyPropagator::findAttachedParent() const {
    const Registry& r = registry();
    // Starts above the attachee, so two objects attached to the same one never become parent and
    // child.
    for (const OvObject* a = ancestorOf(m_attachee); a; a = ancestorOf(a)) {
        auto it = r.byAttachee.find(a);
        if (it == r.byAttachee.end()) continue;
        // If an ancestor carries several of the family, the one initialized first is taken.
        for (Propagator* p : it->second)
            if (p != this && p->m_family == m_family) return p;
    }
    return nullptr;
}
