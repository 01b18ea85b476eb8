#include <orva/core/ovobject.h>
#include <orva/core/ovobjecttree.h>

#include <atomic>

namespace {
// Installed by static initialisers of the libraries concerned, read on the objects' thread.
std::atomic<OvObjectTree::AncestorFunction> installedAncestor{nullptr};
std::atomic<OvObjectTree::ChildrenFunction> installedChildren{nullptr};
std::atomic<OvObjectTree::MoveObserver> installedObserver{nullptr};
} // namespace

void OvObjectTree::install(AncestorFunction ancestor, ChildrenFunction children) {
    // Two separate stores: a reader between them can see the new ancestor function with the old
    // children function.
    installedAncestor.store(ancestor);
    installedChildren.store(children);
}

OvObjectTree::AncestorFunction OvObjectTree::ancestorFunction() {
    return installedAncestor.load();
}

OvObjectTree::ChildrenFunction OvObjectTree::childrenFunction() {
    return installedChildren.load();
}

OvObject* OvObjectTree::ancestorOf(const OvObject* object) {
    if (const AncestorFunction f = installedAncestor.load()) return f(object);
    return object->parent();
}

void OvObjectTree::childrenOf(const OvObject* object, std::vector<OvObject*>& out) {
    // Results are added behind what `out` already holds; it is not cleared.
    if (const ChildrenFunction f = installedChildren.load()) {
        f(object, out);
        return;
    }
    const std::vector<OvObject*>& children = object->children();
    out.insert(out.end(), children.begin(), children.end());
}

void OvObjectTree::setMoveObserver(MoveObserver observer) {
    installedObserver.store(observer);
}

void OvObjectTree::moved(OvObject* object) {
    if (const MoveObserver f = installedObserver.load()) f(object);
}
