// The getter names the meta-objects keep for generated code, and which getters the type
// description offers it.

#include <orva/templates/ovsornbutton.h>
#include <orva/templates/ovsornpalette.h>

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

namespace {

struct GetterCase {
    const OvMetaObject* metaObject;
    const char* property;
    const char* getter; // empty: none is named
};

class Getters : public ::testing::TestWithParam<GetterCase> {};

TEST_P(Getters, NameTheMemberTheDirectReadCalls) {
    const GetterCase& c = GetParam();
    const int index = c.metaObject->indexOfProperty(c.property);
    ASSERT_GE(index, 0);
    EXPECT_EQ(c.metaObject->property(index)->getter, c.getter);
}

INSTANTIATE_TEST_SUITE_P(
    Aot, Getters,
    ::testing::Values(
        GetterCase{&OvSornButton::staticMetaObject, "flat", "OvSornButton::isFlat"},
        // Declared by a base class: the base names it.
        GetterCase{&OvSornButton::staticMetaObject, "checked", "OvSornAbstractButton::isChecked"},
        GetterCase{&OvSornButton::staticMetaObject, "enabled", "OvSornItem::isEnabled"},
        // One of two overloads, chosen by a cast.
        GetterCase{&OvSornButton::staticMetaObject, "padding", "OvSornControl::padding"},
        GetterCase{&OvSornButton::staticMetaObject, "leftInset",
                   "OvSornControl::inset(OvSornControl::Left)"},
        // Read through a role: no getter of its own.
        GetterCase{&OvSornPalette::staticMetaObject, "buttonText", ""}),
    [](const ::testing::TestParamInfo<GetterCase>& info) {
        return std::string(info.param.metaObject->className()) + "_" + info.param.property;
    });

struct TypesCase {
    const char* line;
    bool written;
};

class TypeDescription : public ::testing::TestWithParam<TypesCase> {};

// A getter is offered only where calling it needs nothing but its class's header.
TEST_P(TypeDescription, OffersGettersTheHeadersDefineAsMemberReads) {
    std::ifstream in(OSTREL_CONTROLS_TYPES);
    ASSERT_TRUE(in) << OSTREL_CONTROLS_TYPES;
    std::set<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.insert(line);
    EXPECT_EQ(lines.count(GetParam().line), GetParam().written ? 1u : 0u) << GetParam().line;
}

INSTANTIATE_TEST_SUITE_P(
    Aot, TypeDescription,
    ::testing::Values(
        TypesCase{"getter OvSornButton flat OvSornButton::isFlat", true},
        TypesCase{"header OvSornButton orva/templates/ovsornbutton.h", true},
        TypesCase{"getter OvSornControl leftInset OvSornControl::inset(OvSornControl::Left)", true},
        // `m_downSet ? m_down : m_pressed`
        TypesCase{"getter OvSornAbstractButton down OvSornAbstractButton::isDown", true},
        // No notify signal: a direct read records nothing.
        TypesCase{"getter OvSornControl palette OvSornControl::palette unnotified", true},
        // Defined out of line.
        TypesCase{"getter OvSornItem enabled OvSornItem::isEnabled", false},
        TypesCase{"getter OvSornControl implicitBackgroundWidth "
                  "OvSornControl::implicitBackgroundWidth",
                  false}),
    [](const ::testing::TestParamInfo<TypesCase>& info) {
        return "Line" + std::to_string(info.index) + (info.param.written ? "Written" : "Left");
    });

} // namespace
