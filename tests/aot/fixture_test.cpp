// Native binding functions of a small fixture unit served through a cache hook of its own:
// a palette-like role whose property has no registered type, an enumeration owner whose
// registered name does not exist when the binding first needs it, and an enumeration that a
// base class declares, read through a derived class whose name is never registered.

#include "messagelog.h"
#include "support.h"

#include <orva/core/ovmetaobject.h>
#include <orva/core/ovobject.h>
#include <orva/tev/ovtevaotcontext.h>
#include <orva/tev/ovtevaottesting.h>
#include <orva/tev/ovtevregistration.h>
#include <orva/tev/ovtevtyperegistry.h>

#include <gtest/gtest.h>

#include <cstddef>

// Serves one cached unit under a made-up URL and evaluates its two native bindings, `role` and
// `mode`, in cases where a type is unknown. The suite registers the holder type and the hook,
// creating the document builds an AotHolder, and SetUp then collects the binding sites by property
// name. AotOwner's pointer type must stay unregistered until the last test registers it, because
// nothing here takes such a registration back.
extern const unsigned char aot_fixture_unit[];
extern const OvTevPrivate::AOTCompiledFunction aot_fixture_native[];

namespace aot_fixture {

// Roles whose `accent` has no type the process knows.
class AotRoles : public OvObject {
    OV_OBJECT
public:
    explicit AotRoles(OvObject* parent = nullptr) : OvObject(parent) {}
};

class AotHolder : public OvObject {
    OV_OBJECT
public:
    // The roles object is made together with the holder, with the holder as its parent, and the
    // pointer is not changed later, so `roles()` does not return null.
    AotHolder() : m_roles(new AotRoles(this)) {}
    AotRoles* roles() const { return m_roles; }

private:
    AotRoles* m_roles;
};

// Owns the enumeration the fixture reads; its pointer type is registered only by the test.
class AotOwner : public OvObject {
    OV_OBJECT
};

const OvMetaObject AotRoles::staticMetaObject = [] {
    OvMetaObjectBuilder b("AotRoles", &OvObject::staticMetaObject);
    // `type` is left unset on purpose, which is what makes the property typeless: a binding that
    // reads it has no type to build a value with and must report undefined.
    OvMetaObject::PropertyData accent;
    accent.name = "accent";
    accent.read = [](const OvObject*, void*) {}; // no storage for a type without a size
    b.property(std::move(accent));
    return b.build();
}();
OV_OBJECT_IMPL(AotRoles, OvObject)

const OvMetaObject AotHolder::staticMetaObject = [] {
    OvMetaObjectBuilder b("AotHolder", &OvObject::staticMetaObject);
    b.property<AotHolder, AotRoles*>("roles", &AotHolder::roles);
    return b.build();
}();
OV_OBJECT_IMPL(AotHolder, OvObject)

const OvMetaObject AotOwner::staticMetaObject = [] {
    OvMetaObjectBuilder b("AotOwner", &OvObject::staticMetaObject);
    b.enumerator("Mode", {{"Quiet", 0}, {"Loud", 7}});
    return b.build();
}();
OV_OBJECT_IMPL(AotOwner, OvObject)

// Declares the enumeration that the document reads through AotDerived, whose pointer type the
// process never registers.
class AotBase : public OvObject {
    OV_OBJECT
};

class AotDerived : public AotBase {
    OV_OBJECT
};

const OvMetaObject AotBase::staticMetaObject = [] {
    OvMetaObjectBuilder b("AotBase", &OvObject::staticMetaObject);
    b.enumerator("Level", {{"Low", 0}, {"High", 5}});
    return b.build();
}();
OV_OBJECT_IMPL(AotBase, OvObject)

const OvMetaObject AotDerived::staticMetaObject = [] {
    OvMetaObjectBuilder b("AotDerived", &AotBase::staticMetaObject);
    return b.build();
}();
OV_OBJECT_IMPL(AotDerived, AotBase)

} // namespace aot_fixture

namespace {

using namespace aot_fixture;

const char* const fixtureUrl = "file:///aot-fixture/AotFixture.tev";

const OvTevPrivate::CachedTevUnit* fixtureHook(const OvUrl& url) {
    static const OvTevPrivate::CachedTevUnit record{aot_fixture_unit, aot_fixture_native, nullptr};
    return url == OvUrl(OvString(fixtureUrl)) ? &record : nullptr;
}

class AotFixture : public MessageChecked<> {
protected:
    static void SetUpTestSuite() {
        static bool registered = false;
        if (!registered) {
            registered = true;
            OvTevTypeRegistry::registerModule("Test.AotFixture", 1, 0);
            OvTevTypeRegistry::registerType({"Test.AotFixture",
                                             "Holder",
                                             {1, 0},
                                             &AotHolder::staticMetaObject,
                                             [] { return static_cast<OvObject*>(new AotHolder); },
                                             {},
                                             nullptr,
                                             nullptr,
                                             -1,
                                             nullptr});
            OvMetaType::registerObjectPointer(&AotBase::staticMetaObject);
        }
        OvTevPrivate::RegisterTevUnitCacheHook hook{0, &fixtureHook};
        ASSERT_EQ(OvTevPrivate::tevregister(OvTevPrivate::TevUnitCacheHookRegistration, &hook), 0);
    }
    static void TearDownTestSuite() {
        OvTevPrivate::tevunregister(OvTevPrivate::TevUnitCacheHookRegistration,
                                    reinterpret_cast<std::uintptr_t>(&fixtureHook));
    }
    void SetUp() override {
        engine = aotMakeEngine();
        messageLog.watch(*engine);
        std::string error;
        // Its `mode` binding reads an enumeration of a class the process does not register.
        expectMessage(
            "/aot-fixture/AotFixture.tev:5:5: ReferenceError: the owner of Mode is not registered");
        holder.reset(engine->create(OvUrl(OvString(fixtureUrl)), error));
        ASSERT_NE(holder, nullptr) << error;
        for (const auto& site : OvTevAotTesting::nativeBindings(engine.get(), holder.get()))
            sites[site.property] = site;
        ASSERT_EQ(sites.count("role"), 1u) << "the role binding has a native function";
        ASSERT_EQ(sites.count("mode"), 1u) << "the enumeration binding has a native function";
        ASSERT_EQ(sites.count("level"), 1u);
        OvTevAotTesting::reset();
    }
    void TearDown() override { OvTevAotTesting::reset(); }

    OvTevAotTesting::Result run(const char* property, bool forget,
                                OvTevAotTesting::Mode mode = OvTevAotTesting::Mode::Native) {
        OvTevAotTesting::reset();
        OvTevAotTesting::setForgetLookups(forget);
        return OvTevAotTesting::evaluate(engine.get(), sites.at(property), mode);
    }

    // Declared before `holder`: members are destroyed in reverse order, so the document goes
    // before the engine that made it.
    std::unique_ptr<OvTevEngine> engine;
    std::unique_ptr<OvObject> holder;
    std::map<std::string, OvTevAotTesting::BindingSite> sites;
};

TEST_F(AotFixture, TypelessRoleIsReportedUndefinedOnceAndLeavesTheInvalidVariant) {
    ASSERT_EQ(OvTevAotTesting::returnType(engine.get(), sites.at("role")),
              OvMetaType::fromType<OvVariant>());
    for (bool forget : {true, false}) {
        const auto native = run("role", forget);
        EXPECT_TRUE(native.ok) << native.error;
        EXPECT_TRUE(native.undefined) << forget;
        EXPECT_FALSE(native.value.isValid()) << "the invalid variant is stored";
        EXPECT_EQ(OvTevAotTesting::undefinedReports(), 1) << forget;
        EXPECT_FALSE(engine->hasError());
    }
    // The dropped value still reports undefined: the report belongs to the read, not the store.
    const auto dropped = run("role", true, OvTevAotTesting::Mode::NativeNullResult);
    EXPECT_TRUE(dropped.ok && dropped.undefined);
    EXPECT_EQ(OvTevAotTesting::undefinedReports(), 1);
    const auto interpreted = run("role", false, OvTevAotTesting::Mode::Interpreter);
    EXPECT_TRUE(interpreted.ok) << interpreted.error;
    EXPECT_TRUE(interpreted.undefined);
    EXPECT_FALSE(interpreted.value.isValid());
}

TEST_F(AotFixture, UnregisteredOwnerNameIsSearchedOnceAndTheInvalidTypeHandedOn) {
    // Creating the holder evaluated `mode` natively: its owner's name was searched then.
    ASSERT_FALSE(OvMetaType::fromName(OvByteArrayView("AotOwner*", 9)).isValid());
    const auto first = run("mode", true);
    EXPECT_FALSE(first.ok);
    EXPECT_NE(first.error.find("not registered"), std::string::npos) << first.error;
    ASSERT_EQ(first.value.metaType(), OvMetaType::fromType<int>());
    EXPECT_EQ(*first.value.get<int>(), 0) << "the int default";
    EXPECT_FALSE(engine->hasError()) << "the error went to the evaluation";

    // Registered now, the name would be found; the cache still hands on the invalid type.
    const OvMetaType late = OvMetaType::registerObjectPointer(&AotOwner::staticMetaObject);
    ASSERT_TRUE(OvMetaType::fromName(OvByteArrayView("AotOwner*", 9)) == late);
    ASSERT_EQ(late.metaObject(), &AotOwner::staticMetaObject);
    for (int i = 0; i < 2; ++i) {
        const auto again = run("mode", true);
        EXPECT_FALSE(again.ok) << i;
        EXPECT_EQ(again.error, first.error) << i;
        ASSERT_EQ(again.value.metaType(), OvMetaType::fromType<int>());
        EXPECT_EQ(*again.value.get<int>(), 0);
        EXPECT_EQ(OvTevAotTesting::preparations(), 1) << "no access follows the error";
    }
}

TEST_F(AotFixture, EnumerationIsLookedUpOnTheClassThatDeclaresIt) {
    for (bool forget : {true, false}) {
        const auto native = run("level", forget);
        ASSERT_TRUE(native.ok) << native.error;
        ASSERT_EQ(native.value.metaType(), OvMetaType::fromType<int>());
        EXPECT_EQ(*native.value.get<int>(), 5) << forget;
    }
}

} // namespace
