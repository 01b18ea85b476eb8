#include <orva/controls/ovsornattachedpropertypropagator.h>

#include <algorithm>
#include <unordered_map>

namespace {

using Propagator = OvSornAttachedPropertyPropagator;

// Every initialized propagator, in the order of initialization, and by the object it is
// attached to. Attached objects live on the engine's thread; nothing here is locked.
struct Registry {
    std::vector<Propagator*> all;
    std::unordered_map<const OvObject*, std::vector<Propagator*>> byAttachee;
    Propagator::AncestorFunction ancestor = nullptr;
};
Registry& registry()
{
    static Registry* r = new Registry; // attached objects may outlive static destruction
    return *r;
}

bool isAncestorOrSelf(const OvObject* ancestor, const OvObject* object)
{
    for (const OvObject* o = object; o; o = Propagator::ancestorOf(o))
        if (o == ancestor) return true;
    return false;
}

} // namespace

const OvMetaObject OvSornAttachedPropertyPropagator::staticMetaObject =
    OvMetaObjectBuilder("OvSornAttachedPropertyPropagator", &OvObject::staticMetaObject).build();

OV_OBJECT_IMPL(OvSornAttachedPropertyPropagator, OvObject)

OvSornAttachedPropertyPropagator::OvSornAttachedPropertyPropagator(OvObject* parent)
    : OvObject(parent), m_attachee(parent)
{
}

OvSornAttachedPropertyPropagator::~OvSornAttachedPropertyPropagator()
{
    if (!m_family) return;
    Registry& r = registry();
    std::erase(r.all, this);
    if (auto it = r.byAttachee.find(m_attachee); it != r.byAttachee.end()) {
        std::erase(it->second, this);
        if (it->second.empty()) r.byAttachee.erase(it);
    }
    if (m_attachedParent) std::erase(m_attachedParent->m_attachedChildren, this);
    m_attachedParent = nullptr;
    // The children go to the next attached object up, if there is one.
    const std::vector<Propagator*> children = std::move(m_attachedChildren);
    m_attachedChildren.clear();
    for (Propagator* child : children) {
        child->m_attachedParent = nullptr;
        child->setAttachedParent(child->findAttachedParent());
    }
}

void OvSornAttachedPropertyPropagator::setAncestorFunction(AncestorFunction function)
{
    registry().ancestor = function;
}

OvObject* OvSornAttachedPropertyPropagator::ancestorOf(const OvObject* object)
{
    if (!object) return nullptr;
    if (AncestorFunction f = registry().ancestor) return f(object);
    return object->parent();
}

void OvSornAttachedPropertyPropagator::initialize()
{
    initialize(metaObject());
}

void OvSornAttachedPropertyPropagator::initialize(const OvMetaObject* family)
{
    if (m_family || !family) return;
    m_family = family;
    Registry& r = registry();
    r.all.push_back(this);
    r.byAttachee[m_attachee].push_back(this);

    setAttachedParent(findAttachedParent());
    // Attached objects below that so far linked past this object now link to it.
    const std::vector<Propagator*> candidates = r.all;
    for (Propagator* p : candidates) {
        if (p == this || p->m_family != m_family || p->m_attachedParent == this) continue;
        if (!isAncestorOrSelf(m_attachee, p->m_attachee)) continue;
        if (p->findAttachedParent() == this) p->setAttachedParent(this);
    }
}

void OvSornAttachedPropertyPropagator::ancestorChanged(OvObject* object)
{
    if (!object) return;
    const std::vector<Propagator*> candidates = registry().all;
    for (Propagator* p : candidates) {
        if (!isAncestorOrSelf(object, p->m_attachee)) continue;
        Propagator* parent = p->findAttachedParent();
        if (parent != p->m_attachedParent) p->setAttachedParent(parent);
    }
}

void OvSornAttachedPropertyPropagator::onAttachedParentSet(Propagator*, Propagator*) {}

void OvSornAttachedPropertyPropagator::setAttachedParent(Propagator* parent)
{
    if (parent == m_attachedParent) return;
    Propagator* old = m_attachedParent;
    if (old) std::erase(old->m_attachedChildren, this);
    m_attachedParent = parent;
    if (parent) parent->m_attachedChildren.push_back(this);
    onAttachedParentSet(parent, old);
}

OvSornAttachedPropertyPropagator* OvSornAttachedPropertyPropagator::findAttachedParent() const
{
    const Registry& r = registry();
    for (const OvObject* a = ancestorOf(m_attachee); a; a = ancestorOf(a)) {
        auto it = r.byAttachee.find(a);
        if (it == r.byAttachee.end()) continue;
        for (Propagator* p : it->second)
            if (p != this && p->m_family == m_family) return p;
    }
    return nullptr;
}
