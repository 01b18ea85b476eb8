/*
 * Checks the run-time type registry by name, by id and through the type-erased handles that build
 * and compare values. Names are matched exactly, and an id of 0 marks an invalid type. A user type
 * enters the registry when its id is first asked for, so the order of calls matters in the tests.
 * Records can also leave the registry again, after which neither their name nor their id finds a
 * type.
 */
#include <orva/core/ovobject.h>
#include <orva/core/ovvariant.h>

#include <gtest/gtest.h>

#include <new>

namespace {
// The defaulted comparison is what lets two points be compared by value through the type handle.
struct Point {
    int x = 0, y = 0;
    bool operator==(const Point&) const = default;
};
} // namespace
OV_DECLARE_METATYPE(Point, "TestPoint")

TEST(OvMetaType, BuiltinsAreRegisteredByName) {
    const char* names[] = {"void",        "bool",  "int",       "double",    "OvString",
                           "OvByteArray", "OvUrl", "OvVariant", "OvObject*", "OvList<OvVariant>",
                           "OvVariantMap"};
    for (const char* name : names) {
        OvMetaType type = OvMetaType::fromName(name);
        ASSERT_TRUE(type.isValid()) << name;
        EXPECT_STREQ(type.name(), name);
        EXPECT_NE(type.id(), 0);
        // Name to type to id and back must end at the same type.
        EXPECT_EQ(OvMetaType(type.id()), type);
    }
    EXPECT_EQ(OvMetaType::fromType<OvString>(), OvMetaType::fromName("OvString"));
    EXPECT_EQ(OvMetaType::fromType<OvObject*>().metaObject(), &OvObject::staticMetaObject);
}

TEST(OvMetaType, UnknownNamesGiveAnInvalidType) {
    for (const char* name : {"", "OvSornNoSuchType*", "ovstring", "OvString "}) {
        OvMetaType type = OvMetaType::fromName(name);
        EXPECT_FALSE(type.isValid()) << name;
        EXPECT_EQ(type.id(), 0);
        EXPECT_EQ(type.name(), nullptr);
    }
    // The view's length counts: a name followed by more bytes is another name.
    EXPECT_TRUE(OvMetaType::fromName(OvByteArrayView("OvStringXYZ", 8)).isValid());
    EXPECT_FALSE(OvMetaType::fromName(OvByteArrayView("OvStri", 6)).isValid());
}

TEST(OvMetaType, UserTypesRegisterOnFirstIdRequest) {
    OvMetaType point = OvMetaType::fromType<Point>();
    // Both checks must come before the call to id(), since that call is what registers the type
    // and makes its name known.
    EXPECT_FALSE(point.isRegistered());
    EXPECT_FALSE(OvMetaType::fromName("TestPoint").isValid());
    const int id = point.id();
    EXPECT_GE(id, int(OvMetaType::FirstUserType));
    EXPECT_EQ(OvMetaType::fromName("TestPoint"), point);
    EXPECT_EQ(point.id(), id);

    // Raw bytes with the alignment of Point, because construct builds the copy in place. Nothing
    // destroys it automatically, so destruct has to be called by hand.
    alignas(Point) unsigned char storage[sizeof(Point)];
    Point source{3, 4};
    point.construct(storage, &source);
    EXPECT_TRUE(point.equals(storage, &source));
    point.destruct(storage);
}

TEST(OvMetaType, ObjectPointersByClassName) {
    // Static, because the registered type refers to this object by its address and goes on doing
    // so after the test has ended.
    static const OvMetaObject meta =
        OvMetaObjectBuilder("OvTestRuntimeClass", &OvObject::staticMetaObject).build();
    EXPECT_FALSE(OvMetaType::fromName("OvTestRuntimeClass*").isValid());
    OvMetaType type = OvMetaType::registerObjectPointer(&meta);
    EXPECT_TRUE(type.isValid());
    EXPECT_EQ(type.metaObject(), &meta);
    EXPECT_TRUE(type.flags() & OvMetaTypeInterface::PointerToOvObject);
    // Registering the same class again gives the type that already exists.
    EXPECT_EQ(OvMetaType::registerObjectPointer(&meta), type);
}

// A library's own record of a built-in type's name shares the built-in's id; a record leaves
// the registry when it goes away (its library is unloaded).
TEST(OvMetaType, RecordsShareTheIdOfTheirNameAndLeaveWithTheirRecord) {
    // Looked up before the second record exists, to have the original to compare with.
    const OvMetaType builtin = OvMetaType::fromName("OvString");
    {
        const OvMetaTypeRecord copy(
            "OvString", OvMetaTypePrivate::makeInterface<OvString>(nullptr, 0, nullptr));
        const OvMetaType own(copy.iface());
        EXPECT_EQ(own.id(), builtin.id());
        EXPECT_EQ(own, builtin);
    }
    // Removing the copy must not take the name away from the built-in type.
    EXPECT_EQ(OvMetaType::fromName("OvString").iface(), builtin.iface());
    // Kept outside the block so that the id can still be tried once its record is gone.
    int id = 0;
    {
        const OvMetaTypeRecord temporary(
            "TestTemporary", OvMetaTypePrivate::makeInterface<int>(nullptr, 0, nullptr));
        id = OvMetaType(temporary.iface()).id();
        EXPECT_EQ(OvMetaType::fromName("TestTemporary").iface(), temporary.iface());
        EXPECT_EQ(OvMetaType(id).iface(), temporary.iface());
    }
    EXPECT_FALSE(OvMetaType::fromName("TestTemporary").isValid());
    EXPECT_FALSE(OvMetaType(id).isValid());
}
