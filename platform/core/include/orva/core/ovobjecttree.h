#pragma once
// The tree that attached values flow down: OvObject's parents and children unless the layer
// that keeps a tree of its own (the scene's items) installs it here, and the observer told when
// an object moves in it. Kept in the lowest layer so that the layer that owns the tree and the
// one that follows it (the controls framework) need not link each other.

#include <orva/core/ovglobal.h>

#include <vector>

class OvObject;

class OV_DECL_EXPORT OvObjectTree {
public:
    using AncestorFunction = OvObject* (*)(const OvObject* object);
    // The objects whose ancestor `object` may be, each once.
    using ChildrenFunction = void (*)(const OvObject* object, std::vector<OvObject*>& out);
    using MoveObserver = void (*)(OvObject* object);

    // By the layer that owns the tree; nulls restore OvObject's parents and children. A layer
    // above it may install functions of its own that refine the ones it finds installed.
    static void install(AncestorFunction ancestor, ChildrenFunction children);
    // The installed functions, or null.
    static AncestorFunction ancestorFunction();
    static ChildrenFunction childrenFunction();
    static OvObject* ancestorOf(const OvObject* object);
    static void childrenOf(const OvObject* object, std::vector<OvObject*>& out);

    // By the layer that follows the tree: told of every object whose ancestor changed.
    static void setMoveObserver(MoveObserver observer);
    // By the layer that owns the tree, after `object`'s ancestor changed.
    static void moved(OvObject* object);
};
