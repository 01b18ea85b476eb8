// The language forms of the control sources on a small fixture document, served through a cache
// hook of its own: every native binding against the interpreter, the values both give, and the
// forms that run from the unit's script code (casts, optional chains, `??`, indexing, rectangles,
// `undefined` resets).

#include "messagelog.h"
#include "support.h"

#include <orva/core/ovmetaobject.h>
#include <orva/core/ovobject.h>
#include <orva/tev/ovtevaotcontext.h>
#include <orva/tev/ovtevaottesting.h>
#include <orva/tev/ovtevregistration.h>
#include <orva/tev/ovtevtyperegistry.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <map>

// Creates one document from a cached unit and checks its bindings in two ways: by the values they
// wrote into plain C++ members during creation, and by evaluating them again natively and in the
// interpreter. FormsItem exposes its members as properties through `field`, so a test can read
// results and set inputs without going through the engine. The pointer types, the item type and
// the hook have to be registered before SetUp creates the document. Bindings without a native
// function do not appear among the sites, so they are checked by their values only.
extern const unsigned char forms_fixture_unit[];
extern const OvTevPrivate::AOTCompiledFunction forms_fixture_native[];

namespace forms_fixture {

// One class with a property of every kind the forms produce. Resettable properties record their
// reset by taking a value no binding writes.
class FormsItem : public OvObject {
    OV_OBJECT
public:
    double a = 0, b = 0, width = 0, height = 0, rounded = 0, either = 0, both = 0, size = 0, rd = 0;
    int count = 0, flags = 0, ri = 0, mode = 0;
    bool less = false, atMost = false, notLoud = false, rb = false;
    OvString text, rs;
    OvUrl source, ru;
    FormsItem *other = nullptr, *parentItem = nullptr, *ro = nullptr;
    OvTevComponent *delegate = nullptr, *comp = nullptr;
    OvTevObjectList targets;
    OvList<OvVariant> states, data;
    OvVariant model, rv, value;
};

class FormsAttached : public OvObject {
    OV_OBJECT
public:
    // The view is null when the owner is not a FormsItem. The fixed size 2.5 and the label below
    // are what the document's attached reads are checked against: a size of 5.0 on the root is
    // twice this one.
    explicit FormsAttached(OvObject* owner)
        : OvObject(owner), view(dynamic_cast<FormsItem*>(owner)) {}
    FormsItem* view = nullptr;
    double size = 2.5;
    OvString label = OvString("pak:/attached");
};

// Turns a pointer to member into property data. The read assigns into the caller's storage and the
// write assigns from it, so both need a live T there and not raw memory. No notify signal is set
// up, so a change to the member is not announced to bindings. Without a reset value the property
// is not resettable.
template <typename C, typename T>
OvMetaObject::PropertyData field(const char* name, T C::*member, const T* resetValue = nullptr) {
    OvMetaObject::PropertyData d;
    d.name = name;
    d.type = &OvMetaType::fromType<T>;
    // Adds to the default flags instead of replacing them, as does the resettable flag below.
    d.flags |= OvMetaObject::Writable;
    d.read = [member](const OvObject* o, void* v) {
        *static_cast<T*>(v) = static_cast<const C*>(o)->*member;
    };
    d.write = [member](OvObject* o, const void* v) {
        static_cast<C*>(o)->*member = *static_cast<const T*>(v);
    };
    if (resetValue) {
        // Copied into the closure, so the reset function does not depend on how long the caller's
        // object lives.
        const T value = *resetValue;
        d.flags |= OvMetaObject::Resettable;
        d.reset = [member, value](OvObject* o) { static_cast<C*>(o)->*member = value; };
    }
    return d;
}

// These values differ from what the members start with, such as 7.5 against 0 and true against
// false, so a property that was reset cannot be mistaken for one that was never written.
const double resetDouble = 7.5;
const int resetInt = 9;
const bool resetBool = true;
// The string, URL and variant constants are built at run time, in the order they stand in this
// file, and `field` copies them while the meta object is being built. They must therefore stay
// above `FormsItem::staticMetaObject`.
const OvString resetString("reset");
const OvUrl resetUrl(OvString("reset.png"));
// One byte is enough because only its address counts. The alignment is that of a FormsItem, so
// that the cast gives a suitably aligned pointer.
alignas(FormsItem) unsigned char resetMarker[1];
FormsItem* const resetObject = reinterpret_cast<FormsItem*>(resetMarker); // a marker, never read
const OvVariant resetVariant(OvString("reset"));

const OvMetaObject FormsItem::staticMetaObject = [] {
    OvMetaObjectBuilder b("FormsItem", &OvObject::staticMetaObject);
    b.classInfo("DefaultProperty", "data");
    // The level values are separate bits, so joining them with `|` loses nothing: 1 | 4 | 2 gives
    // 7, the value expected of `flags`.
    b.enumerator("Level", {{"Low", 1}, {"Mid", 2}, {"High", 4}}, true);
    b.enumerator("Mode", {{"Quiet", 0}, {"Loud", 7}});
    using I = FormsItem;
    // One loop takes members of one type only, since `field` is instantiated for the type of the
    // member pointer. The int and bool members therefore have loops of their own, and members with
    // a reset value are added singly.
    for (auto [name, member] : {std::pair{"a", &I::a},
                                {"b", &I::b},
                                {"width", &I::width},
                                {"height", &I::height},
                                {"rounded", &I::rounded},
                                {"either", &I::either},
                                {"both", &I::both},
                                {"size", &I::size}})
        b.property(field(name, member));
    b.property(field("rd", &I::rd, &resetDouble));
    for (auto [name, member] :
         {std::pair{"count", &I::count}, {"flags", &I::flags}, {"mode", &I::mode}})
        b.property(field(name, member));
    b.property(field("ri", &I::ri, &resetInt));
    for (auto [name, member] :
         {std::pair{"less", &I::less}, {"atMost", &I::atMost}, {"notLoud", &I::notLoud}})
        b.property(field(name, member));
    b.property(field("rb", &I::rb, &resetBool));
    b.property(field("text", &I::text));
    b.property(field("rs", &I::rs, &resetString));
    b.property(field("source", &I::source));
    b.property(field("ru", &I::ru, &resetUrl));
    b.property(field("other", &I::other));
    b.property(field("parentItem", &I::parentItem));
    b.property(field("ro", &I::ro, &resetObject));
    b.property(field("delegate", &I::delegate));
    b.property(field("comp", &I::comp));
    b.property(field("targets", &I::targets));
    b.property(field("states", &I::states));
    b.property(field("data", &I::data));
    b.property(field("model", &I::model));
    b.property(field("rv", &I::rv, &resetVariant));
    b.property(field("value", &I::value));
    return b.build();
}();
OV_OBJECT_IMPL(FormsItem, OvObject)

const OvMetaObject FormsAttached::staticMetaObject = [] {
    OvMetaObjectBuilder b("FormsAttached", &OvObject::staticMetaObject);
    b.property(field("view", &FormsAttached::view));
    b.property(field("size", &FormsAttached::size));
    b.property(field("label", &FormsAttached::label));
    return b.build();
}();
OV_OBJECT_IMPL(FormsAttached, OvObject)

} // namespace forms_fixture

namespace {

using namespace forms_fixture;
using OvTevAotTesting::Mode;

const char* const fixtureUrl = "file:///aot-fixture/FormsFixture.tev";

// The static record outlives the call that hands out its address, and null tells the engine that
// this hook has no unit for the URL.
const OvTevPrivate::CachedTevUnit* fixtureHook(const OvUrl& url) {
    static const OvTevPrivate::CachedTevUnit record{forms_fixture_unit, forms_fixture_native,
                                                    nullptr};
    return url == OvUrl(OvString(fixtureUrl)) ? &record : nullptr;
}

// Compares representations and not numbers: +0.0 and -0.0 differ here, and a NaN matches a NaN
// with the same bits, where `==` would say the opposite in both cases.
bool sameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Two failed evaluations count as identical whatever values they carry. Otherwise both must agree
// on undefined, a double matches only a double with the same bits, and other values must have the
// same type as well as compare equal.
bool identical(const OvTevAotTesting::Result& a, const OvTevAotTesting::Result& b) {
    if (a.ok != b.ok || (a.ok && a.undefined != b.undefined)) return false;
    if (!a.ok) return true;
    const double* x = a.value.get<double>();
    const double* y = b.value.get<double>();
    if (x || y) return x && y && sameBits(*x, *y);
    return a.value.metaType() == b.value.metaType() && a.value == b.value;
}

class Forms : public MessageChecked<> {
protected:
    static void SetUpTestSuite() {
        static bool registered = false;
        if (!registered) {
            registered = true;
            OvMetaType::registerObjectPointer(&FormsItem::staticMetaObject);
            OvMetaType::registerObjectPointer(&FormsAttached::staticMetaObject);
            OvTevTypeRegistry::registerModule("Test.Forms", 1, 0);
            OvTevNativeType item;
            item.module = "Test.Forms";
            item.name = "Item";
            item.version = {1, 0};
            item.metaObject = &FormsItem::staticMetaObject;
            item.create = [] { return static_cast<OvObject*>(new FormsItem); };
            item.attachedProperties = [](OvObject* owner) {
                return static_cast<OvObject*>(new FormsAttached(owner));
            };
            item.attachedMetaObject = &FormsAttached::staticMetaObject;
            OvTevTypeRegistry::registerType(std::move(item));
        }
        OvTevPrivate::RegisterTevUnitCacheHook hook{0, &fixtureHook};
        ASSERT_EQ(OvTevPrivate::tevregister(OvTevPrivate::TevUnitCacheHookRegistration, &hook), 0);
    }
    static void TearDownTestSuite() {
        OvTevPrivate::tevunregister(OvTevPrivate::TevUnitCacheHookRegistration,
                                    reinterpret_cast<std::uintptr_t>(&fixtureHook));
    }
    void SetUp() override {
        OvTevAotTesting::reset();
        engine = aotMakeEngine();
        messageLog.watch(*engine);
        std::string error;
        root.reset(dynamic_cast<FormsItem*>(engine->create(OvUrl(OvString(fixtureUrl)), error)));
        ASSERT_NE(root, nullptr) << error;
        ASSERT_NE(root->other, nullptr);
    }
    void TearDown() override { OvTevAotTesting::reset(); }

    // Covers the bindings of this one object and not those of objects inside it. If two sites
    // named the same property, the later one would replace the earlier.
    std::map<std::string, OvTevAotTesting::BindingSite> sites(OvObject* object) {
        std::map<std::string, OvTevAotTesting::BindingSite> out;
        for (const auto& site : OvTevAotTesting::nativeBindings(engine.get(), object))
            out[site.property] = site;
        return out;
    }

    // Every native binding of `object` gives what the interpreter gives.
    void expectAgreement(OvObject* object, const std::string& state) {
        for (const auto& [property, site] : sites(object)) {
            const auto native = OvTevAotTesting::evaluate(engine.get(), site, Mode::Native);
            const auto interpreted =
                OvTevAotTesting::evaluate(engine.get(), site, Mode::Interpreter);
            // Checked apart from the comparison, because `identical` accepts two failures: a
            // binding that fails in both modes would pass otherwise.
            EXPECT_TRUE(native.ok) << property << " " << native.error;
            EXPECT_TRUE(identical(native, interpreted))
                << property << " in " << state << ": native "
                << native.value.toString().toStdString() << " ("
                << (native.value.typeName() ? native.value.typeName() : "invalid")
                << "), interpreter " << interpreted.value.toString().toStdString() << " "
                << interpreted.error;
        }
    }

    // The engine is declared first and so destroyed last, after the document it created.
    std::unique_ptr<OvTevEngine> engine;
    std::unique_ptr<FormsItem> root;
};

TEST_F(Forms, NativeResultTypesAreTheFormsOfTheirValues) {
    const auto s = sites(root.get());
    // These are the types the native functions return, which need not be the type of the property:
    // `parentItem` is a FormsItem pointer, yet its function returns the general OvObject pointer.
    const std::pair<const char*, OvMetaType> expected[] = {
        {"less", OvMetaType::fromType<bool>()},
        {"notLoud", OvMetaType::fromType<bool>()},
        {"flags", OvMetaType::fromType<int>()},
        {"either", OvMetaType::fromType<double>()},
        {"rounded", OvMetaType::fromType<double>()},
        {"model", OvMetaType::fromType<OvVariant>()},
        {"value", OvMetaType::fromType<OvVariant>()},
        {"targets", OvMetaType::fromType<OvTevObjectList>()},
        {"states", OvMetaType::fromType<OvList<OvVariant>>()},
        {"parentItem", OvMetaType::fromType<OvObject*>()},
        {"source", OvMetaType::fromType<OvUrl>()},
        {"comp", OvMetaType::fromType<OvTevComponent*>()},
        {"delegate", OvMetaType::fromType<OvTevComponent*>()},
    };
    for (const auto& [property, type] : expected) {
        ASSERT_EQ(s.count(property), 1u) << property << " has a native function";
        EXPECT_EQ(OvTevAotTesting::returnType(engine.get(), s.at(property)), type) << property;
    }
    // Guards the split between the two kinds of binding: if one of these gained a native function,
    // this check would fail and the form could move to the native tests.
    for (const char* script : {"cast", "castMiss", "chainNull", "picked", "rectWidth", "rd", "ro"})
        EXPECT_EQ(s.count(script), 0u) << script << " runs from the unit's script code";
}

// Nothing is evaluated here: the members hold what the bindings wrote while the document was
// created.
TEST_F(Forms, NativeValues) {
    // a 1.5, b -0.5, count 1.
    EXPECT_FALSE(root->less);
    EXPECT_FALSE(root->atMost);
    EXPECT_TRUE(root->notLoud);
    EXPECT_EQ(root->flags, 1 | 4 | 2);
    EXPECT_EQ(root->either, 1.5);
    EXPECT_EQ(root->both, -0.5);
    EXPECT_EQ(root->rounded, 0.0);
    // The comparison above also accepts -0.0, so the sign is checked on its own. Rounding 0.25
    // takes the floor of 0.75, which is a positive zero.
    EXPECT_FALSE(std::signbit(root->rounded)) << "Math.round(0.25) is +0";
}

TEST_F(Forms, ObjectsListsComponentsAndVariants) {
    // A var property read natively hands on the value it holds, and undefined as undefined.
    const auto site = sites(root.get()).at("value");
    const auto held = OvTevAotTesting::evaluate(engine.get(), site, Mode::Native);
    EXPECT_TRUE(held.ok && held.undefined && !held.value.isValid());
    // `held` is not a member of FormsItem but is declared by the document, so it is looked up in
    // the meta object of the instance.
    const int index = root->metaObject()->indexOfProperty("held");
    ASSERT_GE(index, 0);
    // A var property stores a variant, so the write is given the address of a variant and not of
    // the double inside it.
    OvVariant number(2.5);
    OvMetaObject::writeProperty(root.get(), index, &number);
    const auto native = OvTevAotTesting::evaluate(engine.get(), site, Mode::Native);
    const auto interpreted = OvTevAotTesting::evaluate(engine.get(), site, Mode::Interpreter);
    ASSERT_TRUE(native.ok && !native.undefined) << native.error;
    EXPECT_TRUE(identical(native, interpreted));
    ASSERT_NE(native.value.get<double>(), nullptr)
        << (native.value.typeName() ? native.value.typeName() : "invalid");
    EXPECT_EQ(*native.value.get<double>(), 2.5);
    EXPECT_EQ(root->size, 5.0) << "twice the attached size";
    // The fallback of -1 makes a missing double fail the assertion instead of reading through a
    // null pointer.
    ASSERT_EQ(root->model.get<double>() ? *root->model.get<double>() : -1, 1.0)
        << "a number in the var property";
    // The same object stands in the list twice, so a list that dropped duplicates would not match.
    EXPECT_EQ(root->targets, (OvTevObjectList{root->other, root->other}));
    EXPECT_TRUE(root->states.isEmpty());
    EXPECT_EQ(root->parentItem, root.get()) << "the attached object's view is its owner";
    EXPECT_EQ(root->text.toStdString(), "pak:/attached");
    EXPECT_EQ(root->source.toString().toStdString(), "pak:/attached-image.png")
        << "the string and the name, as a URL";
    ASSERT_NE(root->comp, nullptr) << "the id of a Component";
    ASSERT_NE(root->delegate, nullptr) << "the inner item's delegate component";
    EXPECT_EQ(root->delegate, root->other->delegate);
    EXPECT_EQ(root->width, 5.0) << "attached through an object and through a namespace";
    EXPECT_EQ(root->height, 1.5);
}

TEST_F(Forms, EveryNativeBindingAgreesWithTheInterpreter) {
    expectAgreement(root.get(), "the initial state");
    const double numbers[] = {std::nan(""), +0.0, -0.0, 2.5, -3.0};
    // `a` and `b` take numbers two places apart, so they never share an entry: state 0 pairs NaN
    // with -0.0. Ten states go through the five pairs twice, and since 5 is odd, `mode` differs
    // the second time: states 0 and 5 have the same numbers, but mode 0 with count 0 against mode
    // 7 with count 2.
    for (int state = 0; state < 10; ++state) {
        // The members are set directly, which announces nothing, so the properties written by
        // bindings keep their old values. The agreement check evaluates each binding afresh and
        // does not depend on them.
        root->a = numbers[state % 5];
        root->b = numbers[(state + 2) % 5];
        root->count = state % 3;
        root->mode = state % 2 ? 7 : 0;
        expectAgreement(root.get(), "state " + std::to_string(state));
    }
}

TEST_F(Forms, BindingsInsideComponentsReadOuterIdsWithTheBoundPragma) {
    std::string error;
    // A required property without an initial value makes creation return null and give the reason
    // in `error`.
    EXPECT_EQ(root->delegate->create(nullptr, error), nullptr);
    EXPECT_NE(error.find("Required property index was not initialized"), std::string::npos)
        << error;
    error.clear();
    // Created without a parent, so the unique_ptr owns the object. It is a local and goes before
    // the engine, which is a member of the fixture.
    std::unique_ptr<OvObject> cell(
        root->delegate->create(nullptr, error, {{"index", OvTevValue(2)}}));
    ASSERT_NE(cell, nullptr) << error;
    const auto s = sites(cell.get());
    ASSERT_EQ(s.count("a"), 1u) << "root.a + inner.a + index runs natively";
    // With index 2 the sum is 1.5 + 3 + 2 = 6.5, which needs both outer ids to resolve from inside
    // the component.
    EXPECT_EQ(static_cast<FormsItem*>(cell.get())->a, 6.5);
    expectAgreement(cell.get(), "a delegate");

    std::unique_ptr<OvObject> handle(root->comp->create(nullptr, error));
    ASSERT_NE(handle, nullptr) << error;
    // This is the value of the root's `b`, read from inside the inline component.
    EXPECT_EQ(static_cast<FormsItem*>(handle.get())->a, -0.5);
    expectAgreement(handle.get(), "an inline component");
}

TEST_F(Forms, ObjectListResultIsEmptyOnAnEngineError) {
    const auto s = sites(root.get());
    // Failing at the first, second and third preparation stops the list at different stages. Even
    // when some reads had already succeeded, no partly filled list may come back.
    for (int k = 1; k <= 3; ++k) {
        OvTevAotTesting::reset();
        // Errors are injected by counting preparations. Lookups that are ready make none, so
        // without forgetting the error might never be reached.
        OvTevAotTesting::setForgetLookups(true);
        OvTevAotTesting::injectErrorAtPreparation(k);
        const auto r = OvTevAotTesting::evaluate(engine.get(), s.at("targets"), Mode::Native);
        EXPECT_FALSE(r.ok) << k;
        // The failed result keeps its type, so the next line can look into the list.
        ASSERT_TRUE(r.value.get<OvTevObjectList>()) << k;
        EXPECT_TRUE(r.value.get<OvTevObjectList>()->isEmpty()) << k;
        EXPECT_FALSE(engine->hasError());
    }
    // Results that are a single object or component have null as their default.
    for (const char* object : {"parentItem", "comp"}) {
        OvTevAotTesting::reset();
        OvTevAotTesting::setForgetLookups(true);
        OvTevAotTesting::injectErrorAtPreparation(1);
        const auto r = OvTevAotTesting::evaluate(engine.get(), s.at(object), Mode::Native);
        EXPECT_FALSE(r.ok) << object;
        EXPECT_EQ(r.value.toObject(), nullptr) << object;
    }
}

TEST_F(Forms, ScriptFormsCastsChainsCoalescingIndexingAndRectangles) {
    // Reads a property that only the document declares. The variant is built with the property's
    // type to give the read its storage; for a var property that storage is itself a variant, so
    // the inner one is returned.
    auto declared = [&](const char* name) {
        const int index = root->metaObject()->indexOfProperty(name);
        EXPECT_GE(index, 0) << name;
        OvVariant v(root->metaObject()->propertyType(index));
        OvMetaObject::readProperty(root.get(), index, v.data());
        if (const OvVariant* inner = v.get<OvVariant>()) return *inner; // a var property
        return v;
    };
    // The item in `other` has an `a` of 3, so the cast succeeded and the chain went on to the
    // member.
    EXPECT_EQ(declared("cast").toDouble(), 3.0) << "(other as Item)?.a";
    EXPECT_EQ(declared("castMiss").toDouble(), -2.0) << "a component is not an Item: null, then ??";
    EXPECT_EQ(declared("chainNull").toDouble(), 5.0)
        << "other.other is null: ?. gives undefined, ?? 5";
    EXPECT_EQ(declared("picked").toString().toStdString(), "three") << "record[key]";
    // The width is the third argument, `a`, which is 1.5; a mix-up of the arguments would give 1,
    // 2 or -0.5.
    EXPECT_EQ(declared("rectWidth").toDouble(), 1.5) << "Orva.rect(1, 2, a, b).width";
}

TEST_F(Forms, UndefinedResetsEveryPropertyKind) {
    // count is 1: every r* binding yields undefined and resets its property; a var stores it.
    EXPECT_EQ(root->rd, resetDouble);
    EXPECT_EQ(root->ri, resetInt);
    EXPECT_EQ(root->rb, resetBool);
    EXPECT_EQ(root->rs, resetString);
    EXPECT_EQ(root->ru, resetUrl);
    // Compares addresses only. The marker is not a FormsItem, so `ro` must not be followed.
    EXPECT_EQ(root->ro, resetObject);
    // `rv` does have a reset value, the text "reset", but a var property can hold undefined
    // itself. The invalid variant here shows that undefined was stored and the reset function was
    // not used.
    EXPECT_FALSE(root->rv.isValid()) << "a var property holds undefined";
}

} // namespace
