#include <orva/core/ovobject.h>
#include <orva/core/ovvariant.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

class Shape : public OvObject {
    OV_OBJECT
public:
    using OvObject::OvObject;
    double width() const { return m_width; }
    void setWidth(double w) {
        // An unchanged width returns before the signal, so writing 42 twice notifies once. Tests
        // that count calls rely on this and pass a new width whenever they want an emission.
        if (w == m_width) return;
        m_width = w;
        // The 0 counts within Shape's own signals, which is why Shape's meta-object goes along
        // with it. Connections use the index from indexOfSignal() instead, which counts the base
        // class signals first.
        OvMetaObject::activate(this, &staticMetaObject, 0, nullptr);
    }
    // Goes through the setter, so a reset also notifies, but only if the width was not already 10.
    void resetWidth() { setWidth(10); }

private:
    double m_width = 10;
};

class Circle : public Shape {
    OV_OBJECT
public:
    using Shape::Shape;
    OvString label() const { return m_label; }
    void setLabel(const OvString& l) {
        // Unlike setWidth(), there is no comparison with the old value: each call emits, even with
        // the same label.
        m_label = l;
        // The argument lives on this stack frame, so it stays valid for slots even if one of them
        // deletes the object and m_label with it.
        OvString copy = l;
        // Entry 0 is not an argument and is null here; the label is entry 1, where the slots read
        // it.
        void* argv[] = {nullptr, &copy};
        // This has to stay the last statement, since a slot may delete the object and no member
        // may be touched afterwards.
        OvMetaObject::activate(this, &staticMetaObject, 0, argv);
    }

private:
    OvString m_label;
};

// The lambda is called on the spot, so the meta-object is built during static initialization.
// Within one source file that runs in order of definition, so keep base before derived: Shape,
// Circle, Ring.
const OvMetaObject Shape::staticMetaObject = [] {
    OvMetaObjectBuilder b("Shape", &OvObject::staticMetaObject);
    // Circle registers the same key with its own value, and a lookup on Circle must then find
    // "Circle".
    b.classInfo("TEV.Element", "Shape");
    b.signal("widthChanged");
    // The notify signal is tied to the property by name, so this string has to match the signal
    // registered above.
    b.property<Shape, double>("width", &Shape::width, &Shape::setWidth, "widthChanged",
                              &Shape::resetWidth);
    return b.build();
}();
OV_OBJECT_IMPL(Shape, OvObject)

const OvMetaObject Circle::staticMetaObject = [] {
    OvMetaObjectBuilder b("Circle", &Shape::staticMetaObject);
    b.classInfo("TEV.Element", "Circle");
    // The parameter type is given as a function to call for the type, not as the type itself.
    b.signal("labelChanged", {&OvMetaType::fromType<OvString>});
    b.property<Circle, OvString>("label", &Circle::label, &Circle::setLabel, "labelChanged");
    return b.build();
}();
OV_OBJECT_IMPL(Circle, Shape)

// Getters given at compile time: its own, one of a base class, and one of an overload set.
class Ring : public Circle {
    OV_OBJECT
public:
    using Circle::Circle;
    double inner() const { return m_inner; }
    double inner(int scale) const { return m_inner * scale; }
    void setInner(double inner) { m_inner = inner; }
    // With the default width 10 the limit is 5, so inner 3 is not thin; at width 4 the limit is 2
    // and it is.
    bool isThin() const { return m_inner > width() / 2; }

private:
    double m_inner = 3;
};

const OvMetaObject Ring::staticMetaObject = [] {
    OvMetaObjectBuilder b("Ring", &Circle::staticMetaObject);
    // The getter is a template argument here, which is what gives the property a direct read.
    // inner has two overloads, so the cast is needed to pick the one without parameters.
    b.property<Ring, double, static_cast<double (Ring::*)() const>(&Ring::inner)>("inner",
                                                                                  &Ring::setInner);
    b.property<Ring, bool, &Ring::isThin>("thin");
    // width is declared in Shape, so &Ring::width has the type of a Shape member pointer although
    // the property belongs to Ring. The template has to accept that.
    b.property<Ring, double, &Ring::width>("outer");
    return b.build();
}();
OV_OBJECT_IMPL(Ring, Circle)

} // namespace

// Reads each property in three ways, by its direct function, by its ordinary read function and
// through readProperty(), and expects the same value from them.
TEST(OvMetaObject, DirectReadsReadWhatTheirGettersGive) {
    Ring r;
    const OvMetaObject* mo = r.metaObject();
    // A getter given at run time has no direct read.
    EXPECT_EQ(mo->property(mo->indexOfProperty("width"))->directRead, nullptr);
    struct Case {
        double width, inner;
    };
    // The last case has a negative width: half of -2 is -1, so 0.5 still counts as thin. The first
    // case is the only one that gives false.
    for (const Case& c : {Case{10, 3}, Case{4, 3}, Case{-2, 0.5}}) {
        r.setWidth(c.width);
        r.setInner(c.inner);
        for (const char* name : {"inner", "thin", "outer"}) {
            const int index = mo->indexOfProperty(name);
            ASSERT_GE(index, 0) << name;
            const OvMetaObject::PropertyData* p = mo->property(index);
            ASSERT_NE(p->directRead, nullptr) << name;
            // Each variant is created with the property's type first, so that data() points to
            // storage of the right type for the reader to fill.
            OvVariant direct(mo->propertyType(index)), read(mo->propertyType(index)),
                meta(mo->propertyType(index));
            // The direct function takes its own context from the property data in addition to the
            // object.
            p->directRead(p->directContext, &r, direct.data());
            p->read(&r, read.data());
            ASSERT_TRUE(OvMetaObject::readProperty(&r, index, meta.data()));
            EXPECT_TRUE(direct == read) << name << " at width " << c.width;
            EXPECT_TRUE(direct == meta) << name << " at width " << c.width;
        }
        // Checks against a value worked out from the case itself, since the three reads above
        // could agree and still be wrong.
        bool thin = false;
        ASSERT_TRUE(OvMetaObject::readProperty(&r, mo->indexOfProperty("thin"), &thin));
        EXPECT_EQ(thin, c.inner > c.width / 2);
    }
}

TEST(OvMetaObject, PropertiesByNameAndIndex) {
    Circle c;
    const OvMetaObject* mo = c.metaObject();
    EXPECT_STREQ(mo->className(), "Circle");
    EXPECT_EQ(mo->propertyCount(), 3); // objectName, width, label
    const int width = mo->indexOfProperty("width");
    const int label = mo->indexOfProperty("label");
    // Indexes run from the base class down: objectName is 0, Shape's width 1 and Circle's label 2.
    EXPECT_EQ(width, 1);
    EXPECT_EQ(label, 2);
    EXPECT_EQ(mo->indexOfProperty("nope"), -1);
    EXPECT_EQ(mo->propertyType(label), OvMetaType::fromType<OvString>());

    int notified = 0;
    // notifySignalIndex() already gives an index that connect() accepts, so no lookup by name is
    // needed.
    OvObject::connect(&c, mo->notifySignalIndex(width), nullptr, [&](void**) { ++notified; });
    double w = 42;
    EXPECT_TRUE(OvMetaObject::writeProperty(&c, width, &w));
    double read = 0;
    EXPECT_TRUE(OvMetaObject::readProperty(&c, width, &read));
    EXPECT_EQ(read, 42);
    EXPECT_EQ(notified, 1);
    EXPECT_TRUE(OvMetaObject::writeProperty(&c, width, &w)); // same value: no notification
    EXPECT_EQ(notified, 1);
    // The reset takes the width from 42 back to 10, a real change, hence the second notification.
    EXPECT_TRUE(OvMetaObject::resetProperty(&c, width));
    EXPECT_EQ(c.width(), 10);
    EXPECT_EQ(notified, 2);
    // An index past the last property is reported by the return value.
    EXPECT_FALSE(OvMetaObject::readProperty(&c, 99, &read));

    OvString text("round");
    EXPECT_TRUE(OvMetaObject::writeProperty(&c, label, &text));
    OvString back;
    OvMetaObject::readProperty(&c, label, &back);
    EXPECT_EQ(back, OvString("round"));
    EXPECT_STREQ(mo->classInfoValue("TEV.Element"), "Circle"); // the most derived entry wins
}

// Names are found alike in classes of a few properties and of many: the first of equal names
// in a class, a derived class's before its base's.
TEST(OvMetaObject, PropertiesByNameInLargeAndSmallClasses) {
    for (int count : {3, 40}) {
        OvMetaObjectBuilder base("Base", &OvObject::staticMetaObject);
        for (int i = 0; i < count; ++i) {
            OvMetaObject::PropertyData p;
            p.name = "p" + std::to_string((i * 7) % count); // out of order
            base.property(std::move(p));
        }
        OvMetaObject::PropertyData shared;
        shared.name = "p1"; // again, later
        base.property(std::move(shared));
        const OvMetaObject baseMeta = base.build();
        OvMetaObjectBuilder derived("Derived", &baseMeta);
        for (const char* name : {"z", "p2", "a"}) {
            OvMetaObject::PropertyData p;
            p.name = name;
            derived.property(std::move(p));
        }
        const OvMetaObject meta = derived.build();
        const int offset = baseMeta.propertyOffset();
        SCOPED_TRACE(count);
        for (int i = 0; i < count; ++i) {
            const std::string name = "p" + std::to_string((i * 7) % count);
            EXPECT_EQ(baseMeta.indexOfProperty(name.c_str()), offset + i) << name;
        }
        EXPECT_EQ(baseMeta.indexOfProperty("p1"), offset + (count == 3 ? 1 : 23));
        EXPECT_EQ(meta.indexOfProperty("p2"), meta.propertyOffset() + 1);
        EXPECT_EQ(meta.indexOfProperty("a"), meta.propertyOffset() + 2);
        EXPECT_EQ(meta.indexOfProperty("objectName"), 0);
        for (const char* missing : {"", "p", "q", "p00", "zz"})
            EXPECT_EQ(meta.indexOfProperty(missing), -1) << missing;
    }
}

TEST(OvMetaObject, CastsAlongTheSuperclassChain) {
    Circle c;
    Shape s;
    OvObject* asObject = &c;
    // The names of the class itself and of its bases succeed; an unknown or null name gives null.
    EXPECT_EQ(c.orva_metacast("Circle"), &c);
    EXPECT_EQ(c.orva_metacast("Shape"), static_cast<Shape*>(&c));
    EXPECT_EQ(c.orva_metacast("OvObject"), static_cast<OvObject*>(&c));
    EXPECT_EQ(c.orva_metacast("Square"), nullptr);
    EXPECT_EQ(c.orva_metacast(nullptr), nullptr);
    // The object's actual class decides: a plain Shape is no Circle, whatever pointer type it is
    // reached through.
    EXPECT_EQ(s.orva_metacast("Circle"), nullptr);
    EXPECT_EQ(ovobject_cast<Shape*>(asObject), &c);
    EXPECT_EQ(ovobject_cast<Circle*>(static_cast<OvObject*>(&s)), nullptr);
    EXPECT_EQ(ovobject_cast<Circle*>(static_cast<OvObject*>(nullptr)), nullptr);
    EXPECT_TRUE(c.inherits("Shape"));
}

TEST(OvMetaObject, EmissionFollowsConnectionOrder) {
    Circle c;
    std::vector<std::string> calls;
    const int signal = c.metaObject()->indexOfSignal("labelChanged");
    OvObject::connect(&c, signal, nullptr, [&](void** argv) {
        calls.push_back("a:" + static_cast<OvString*>(argv[1])->toStdString());
    });
    OvConnection second =
        OvObject::connect(&c, signal, nullptr, [&](void**) { calls.push_back("b"); });
    OvConnection third =
        OvObject::connect(&c, signal, nullptr, [&](void**) { calls.push_back("c"); });
    c.setLabel(OvString("x"));
    EXPECT_EQ(calls, (std::vector<std::string>{"a:x", "b", "c"}));

    calls.clear();
    third.setBlocked(true); // stays made, in its place, but is not called
    c.setLabel(OvString("w"));
    third.setBlocked(false);
    c.setLabel(OvString("v"));
    // The blocked "w" emission lacks "c"; after unblocking, "c" is back in third place rather than
    // added anew.
    EXPECT_EQ(calls, (std::vector<std::string>{"a:w", "b", "a:v", "b", "c"}));

    calls.clear();
    EXPECT_TRUE(OvObject::disconnect(second));
    // The handle outlives its connection, and a second disconnect reports that there was nothing
    // left to end.
    EXPECT_FALSE(OvObject::disconnect(second));
    c.setLabel(OvString("y"));
    EXPECT_EQ(calls, (std::vector<std::string>{"a:y", "c"}));
}

// A blocked connection that ends, whichever way, leaves the others of its signal called.
TEST(OvMetaObject, BlockedConnectionsEndLikeOthers) {
    Circle c;
    const int signal = c.metaObject()->indexOfSignal("labelChanged");
    std::vector<std::string> calls;
    // Held by a unique_ptr so that the test can destroy the context at a chosen moment while the
    // sender lives on.
    auto context = std::make_unique<OvObject>();
    OvConnection byHandle =
        OvObject::connect(&c, signal, nullptr, [&](void**) { calls.push_back("a"); });
    OvConnection byContext =
        OvObject::connect(&c, signal, context.get(), [&](void**) { calls.push_back("b"); });
    OvObject::connect(&c, signal, nullptr, [&](void**) { calls.push_back("c"); });
    OvObject::connect(&c, signal, nullptr, [&](void**) { calls.push_back("d"); });
    // Both connections are blocked before they end, one by its handle and the other by the loss of
    // its context.
    byHandle.setBlocked(true);
    byContext.setBlocked(true);
    EXPECT_TRUE(OvObject::disconnect(byHandle));
    context.reset();
    byHandle.setBlocked(false); // an ended connection stays ended
    c.setLabel(OvString("x"));
    EXPECT_EQ(calls, (std::vector<std::string>{"c", "d"}));
}

// An object keeps a list only for the signals it has connections of, found by signal index in
// any order; a slot may connect a signal that had none, and ending one signal's connections
// leaves the others'.
TEST(OvMetaObject, SignalsConnectedInAnyOrderCallTheirOwnSlots) {
    Circle c;
    const int name = c.metaObject()->indexOfSignal("objectNameChanged");
    const int width = c.metaObject()->indexOfSignal("widthChanged");
    const int label = c.metaObject()->indexOfSignal("labelChanged");
    std::vector<std::string> calls;
    // Label is connected before width, the reverse of their index order. The check inside the slot
    // keeps the second label emission from connecting "name" twice.
    OvObject::connect(&c, label, nullptr, [&](void**) {
        calls.push_back("label");
        if (!c.isSignalConnected(name))
            OvObject::connect(&c, name, nullptr, [&](void**) { calls.push_back("name"); });
    });
    OvObject::connect(&c, width, nullptr, [&](void**) { calls.push_back("width"); });
    EXPECT_FALSE(c.isSignalConnected(name));
    // Nothing is connected to the name signal yet, so this adds no entry to calls.
    c.setObjectName(OvString("a"));
    c.setWidth(4);
    c.setLabel(OvString("x")); // connects `name`
    c.setObjectName(OvString("b"));
    EXPECT_EQ(calls, (std::vector<std::string>{"width", "label", "name"}));

    calls.clear();
    // Without a handle, this ends the connections of one signal of the object.
    EXPECT_TRUE(OvObject::disconnect(&c, width));
    EXPECT_FALSE(c.isSignalConnected(width));
    EXPECT_TRUE(c.isSignalConnected(label));
    c.setWidth(5);
    c.setLabel(OvString("y"));
    c.setObjectName(OvString("c"));
    EXPECT_EQ(calls, (std::vector<std::string>{"label", "name"}));
    // The index -1 stands for every signal, so label and name are both unconnected afterwards.
    EXPECT_TRUE(OvObject::disconnect(&c, -1));
    EXPECT_FALSE(c.isSignalConnected(label) || c.isSignalConnected(name));
}

TEST(OvMetaObject, ConnectionsChangedDuringEmission) {
    Circle c;
    const int signal = c.metaObject()->indexOfSignal("labelChanged");
    std::vector<std::string> calls;
    // Declared ahead of the first slot, which captures it by reference, and assigned before the
    // emission that uses it.
    OvConnection later;
    OvObject::connect(&c, signal, nullptr, [&](void**) {
        calls.push_back("first");
        OvObject::disconnect(later);
        OvObject::connect(&c, signal, nullptr, [&](void**) { calls.push_back("added"); });
    });
    later = OvObject::connect(&c, signal, nullptr, [&](void**) { calls.push_back("later"); });
    c.setLabel(OvString("x"));
    EXPECT_EQ(calls, std::vector<std::string>{
                         "first"}); // disconnected slot skipped, new one not yet called
}

// Ended connections are dropped from the sender's lists in batches; what remains keeps its
// order, whichever way connections end (handle, context, a slot of the running emission).
TEST(OvMetaObject, ManyConnectionsEndedInAnyOrder) {
    Circle c;
    const int label = c.metaObject()->indexOfSignal("labelChanged");
    const int width = c.metaObject()->indexOfSignal("widthChanged");
    std::vector<int> calls;
    std::vector<OvConnection> handles;
    std::vector<std::unique_ptr<OvObject>> contexts;
    // Forty label connections, each with its own context and number, alternate with width
    // connections. The -1 would show up in calls if a width slot ran during a label emission.
    for (int i = 0; i < 40; ++i) {
        contexts.push_back(std::make_unique<OvObject>());
        handles.push_back(OvObject::connect(&c, label, contexts.back().get(),
                                            [&calls, i](void**) { calls.push_back(i); }));
        OvObject::connect(&c, width, nullptr, [&calls](void**) { calls.push_back(-1); });
    }
    // Ends the 20 even ones by handle.
    for (int i = 0; i < 40; i += 2)
        EXPECT_TRUE(OvObject::disconnect(handles[i]));
    // Destroys the contexts of 1, 5, 9, 13 and 17, which leaves 15 of the numbered connections.
    for (int i = 1; i < 20; i += 4)
        contexts[i].reset();
    // A last slot that, while the emission runs, ends connections it has already called.
    OvObject::connect(&c, label, nullptr, [&](void**) {});
    // Ends 21 to 37 (odd) while the emission runs. They come earlier in the list and have been
    // called by then, so only the next emission lacks them. On that one the same disconnects find
    // nothing to end.
    OvObject::connect(&c, label, nullptr, [&](void**) {
        calls.push_back(100);
        for (int i = 21; i < 39; i += 2)
            OvObject::disconnect(handles[i]);
    });
    std::vector<int> expected;
    // Keeps 3, 7, 11, 15, 19 and the odd numbers from 21 to 39.
    for (int i = 1; i < 40; i += 2)
        if ((i >= 20 || (i - 1) % 4 != 0)) expected.push_back(i);
    expected.push_back(100);
    c.setLabel(OvString("x"));
    EXPECT_EQ(calls, expected);

    calls.clear();
    c.setLabel(OvString("y"));
    // The second emission is left with 3, 7, 11, 15, 19, 39 and 100.
    expected.erase(
        std::remove_if(expected.begin(), expected.end(), [](int i) { return i > 20 && i < 39; }),
        expected.end());
    EXPECT_EQ(calls, expected);
    EXPECT_TRUE(c.isSignalConnected(width));
    EXPECT_TRUE(OvObject::disconnect(&c, width));
    EXPECT_FALSE(c.isSignalConnected(width));
    EXPECT_TRUE(c.isSignalConnected(label));
    calls.clear();
    // 3 differs from the width 10, so the signal is raised, but nothing is connected to it any
    // more.
    c.setWidth(3);
    EXPECT_TRUE(calls.empty());
}

TEST(OvMetaObject, SenderDestroyedInsideASlot) {
    // On the heap because the first slot deletes it; the test must not use c after setLabel().
    auto* c = new Circle;
    int after = 0;
    const int signal = c->metaObject()->indexOfSignal("labelChanged");
    OvObject::connect(c, signal, nullptr, [&](void**) { delete c; });
    OvObject::connect(c, signal, nullptr, [&](void**) { ++after; });
    c->setLabel(OvString("boom"));
    // The second slot was connected too, but deleting the sender stops the rest of the emission.
    EXPECT_EQ(after, 0);
}

// A slot deletes the sender from inside a nested emission: the callables still running (the
// inner and the outer one) keep what they captured until they return, and no later slot runs.
TEST(OvMetaObject, SenderDestroyedInANestedEmission) {
    auto* c = new Circle;
    const int label = c->metaObject()->indexOfSignal("labelChanged");
    const int width = c->metaObject()->indexOfSignal("widthChanged");
    std::vector<std::string> calls;
    const std::string outerName(40, 'o'), innerName(40, 'i'); // on the heap, as captures
    // The name is captured by value, so the string lives inside the callable. Pushing it after the
    // sender is gone shows that the callable itself was kept alive.
    OvObject::connect(c, label, nullptr, [&calls, c, outerName](void**) {
        // Changes the width from 10 to 1, which starts the inner emission; c is already deleted
        // when this call returns.
        c->setWidth(1);
        calls.push_back(outerName);
    });
    OvObject::connect(c, label, nullptr, [&calls](void**) { calls.push_back("later"); });
    OvObject::connect(c, width, nullptr, [&calls, c, innerName](void**) {
        delete c;
        calls.push_back(innerName);
    });
    OvObject::connect(c, width, nullptr, [&calls](void**) { calls.push_back("later"); });
    c->setLabel(OvString("x"));
    // The inner slot finishes first, then control returns to the outer one. Neither "later" slot
    // is reached.
    EXPECT_EQ(calls, (std::vector<std::string>{innerName, outerName}));
}

TEST(OvObject, ContextEndsConnectionAndChildrenDieWithParent) {
    Circle sender;
    int calls = 0;
    auto* receiver = new OvObject;
    // The receiver is only the context: the slot is a lambda, and the connection ends when the
    // receiver is deleted.
    OvObject::connect(&sender, sender.metaObject()->indexOfSignal("widthChanged"), receiver,
                      [&](void**) { ++calls; });
    sender.setWidth(1);
    delete receiver;
    sender.setWidth(2);
    EXPECT_EQ(calls, 1);

    std::vector<std::string> destroyedOrder;
    auto* parent = new OvObject;
    parent->setObjectName(OvString("parent"));
    for (const char* name : {"one", "two"}) {
        auto* child = new OvObject(parent);
        child->setObjectName(OvString(name));
        // Signal 0 is raised when an object is destroyed. Its argument is an OvObject*, so argv[1]
        // is a pointer to that pointer, and the object's name can still be read at this point.
        OvObject::connect(child, 0, nullptr, [&destroyedOrder](void** argv) {
            destroyedOrder.push_back(
                (*static_cast<OvObject**>(argv[1]))->objectName().toStdString());
        });
    }
    OvObject::connect(parent, 0, nullptr, [&](void**) { destroyedOrder.push_back("parent"); });
    ASSERT_EQ(parent->children().size(), 2u);
    delete parent;
    // The parent announces its own destruction before deleting its children, which then go in the
    // order they were added.
    EXPECT_EQ(destroyedOrder, (std::vector<std::string>{"parent", "one", "two"}));
}

// A child's destruction may delete or take away a later sibling: each is destroyed once, the
// rest in order.
TEST(OvObject, ChildrenChangedWhileTheirParentIsDestroyed) {
    std::vector<std::string> destroyed;
    OvObject keeper;
    auto* parent = new OvObject;
    std::vector<OvObject*> children;
    for (const char* name : {"one", "two", "three", "four", "five"}) {
        auto* child = new OvObject(parent);
        child->setObjectName(OvString(name));
        children.push_back(child);
        OvObject::connect(child, 0, nullptr, [&destroyed](void** argv) {
            destroyed.push_back((*static_cast<OvObject**>(argv[1]))->objectName().toStdString());
        });
    }
    OvObject::connect(children[0], 0, nullptr, [&](void**) { delete children[3]; });
    OvObject::connect(children[1], 0, nullptr, [&](void**) { children[2]->setParent(&keeper); });
    delete parent;
    EXPECT_EQ(destroyed, (std::vector<std::string>{"one", "four", "two", "five"}));
    ASSERT_EQ(keeper.children().size(), 1u);
    EXPECT_EQ(keeper.children()[0], children[2]);
}

TEST(OvObject, ReparentingMovesTheChild) {
    OvObject a, b;
    auto* child = new OvObject(&a);
    // Moving also hands over ownership: b now deletes the child, and a no longer lists it.
    child->setParent(&b);
    EXPECT_TRUE(a.children().empty());
    ASSERT_EQ(b.children().size(), 1u);
    EXPECT_EQ(child->parent(), &b);
    // The child already belongs to b, so accepting this would make each the owner of the other.
    b.setParent(child); // a cycle is refused
    EXPECT_EQ(b.parent(), nullptr);
}

TEST(OvPointer, EmptiesWhenTheObjectIsDestroyed) {
    auto* c = new Circle;
    OvPointer<Circle> weak(c);
    OvPointer<OvObject> weakBase(c);
    // A copy follows the object by itself and is emptied along with the original.
    OvPointer<Circle> copy = weak;
    EXPECT_EQ(weak.data(), c);
    delete c;
    EXPECT_TRUE(weak.isNull());
    EXPECT_TRUE(weakBase.isNull());
    EXPECT_EQ(copy.data(), nullptr);
    OvPointer<Circle> none;
    EXPECT_TRUE(none.isNull());
}
