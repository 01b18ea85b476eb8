// Colours and fonts of scene items written by documents that import only OrvaSorn.

#include <orva/sorn/ovsornrectangle.h>
#include <orva/sorn/ovsorntext.h>
#include <orva/sorn/ovsornvaluesupport.h>
#include <orva/tev/ovtevengine.h>

#include <gtest/gtest.h>

#include <memory>

namespace {

class SornDocument : public ::testing::Test {
protected:
    OvObject* make(const std::string& body, std::string& error) {
        owned.reset(engine.createFromSource("import OrvaSorn\n" + body,
                                            OvUrl("file:///sorn-test/doc.tev"), error));
        return owned.get();
    }
    template <typename T> T* item(OvObject* scope, const char* id) {
        OvTevValue v;
        std::string error;
        if (!engine.evaluate(scope, id, v, error) || v.type() != OvTevValue::Type::Object)
            return nullptr;
        return dynamic_cast<T*>(static_cast<OvObject*>(v.object().object));
    }
    std::string print(OvObject* scope, const char* expression) {
        OvTevValue v;
        std::string error;
        if (!engine.evaluate(scope, expression, v, error)) return "error: " + error;
        return ovTevDisplayValue(v);
    }

    // Members are destroyed in reverse order, so owned goes before the engine that created it.
    // Keep this declaration order.
    OvTevEngine engine;
    std::unique_ptr<OvObject> owned;
};

TEST_F(SornDocument, ColourTextBecomesAColour) {
    struct Case {
        const char* text;
        OvColor expected;
        const char* shown;
    };
    const Case cases[] = {
        {"#4FC1E9", OvColor::fromRgb(0x4fc1e9), "#4fc1e9"},
        {"#fff", OvColor::fromRgb(0xffffff), "#ffffff"},
        {"#80ff0000", OvColor::fromRgba(255, 0, 0, 128), "#80ff0000"},
        {"transparent", OvColor::fromRgba(0, 0, 0, 0), "#00000000"},
        {"Red", OvColor::fromRgb(0xff0000), "#ff0000"},
    };
    for (const Case& c : cases) {
        std::string error;
        const std::string t = std::string("\"") + c.text + "\"";
        OvObject* root = make("Item { Rectangle { id: r; color: " + t + "; border.color: " + t +
                                  " }\n Text { id: t; color: " + t + " } }",
                              error);
        ASSERT_TRUE(root) << c.text << ": " << error;
        auto* r = item<OvSornRectangle>(root, "r");
        auto* text = item<OvSornText>(root, "t");
        ASSERT_TRUE(r && text);
        EXPECT_EQ(r->color(), c.expected) << c.text;
        EXPECT_EQ(r->border()->color(), c.expected) << c.text;
        EXPECT_EQ(text->color(), c.expected) << c.text;
        EXPECT_EQ(print(r, "color"), c.shown) << c.text;
        EXPECT_EQ(print(r, "border.color"), c.shown) << c.text;
    }
    // Text that names no colour is refused and the default stays.
    for (const char* bad : {"#12345", "nocolour", ""}) {
        std::string error;
        OvObject* root = make(std::string("Rectangle { color: \"") + bad + "\" }", error);
        EXPECT_FALSE(root) << bad;
        EXPECT_NE(error.find("to OvColor"), std::string::npos) << bad << ": " << error;
    }
}

TEST_F(SornDocument, FontMembersAndTheWholeFont) {
    std::string error;
    OvObject* root = make("Item {\n"
                          " Text { id: a; text: \"x\"; font.bold: true; font.pixelSize: 24;"
                          " font.family: \"Serif\" }\n"
                          " Text { id: b; font: a.font }\n"
                          " Text { id: c; font.weight: 300; font.pointSize: 9 } }",
                          error);
    ASSERT_TRUE(root) << error;
    auto* a = item<OvSornText>(root, "a");
    auto* b = item<OvSornText>(root, "b");
    auto* c = item<OvSornText>(root, "c");
    ASSERT_TRUE(a && b && c);
    EXPECT_EQ(a->font().family(), OvString("Serif"));
    EXPECT_GE(a->font().weight(), 600);
    EXPECT_EQ(ovSornFontPixelSize(a->font()), 24);
    EXPECT_EQ(print(a, "font.bold"), "true");
    EXPECT_EQ(print(a, "font.pixelSize"), "24");
    EXPECT_EQ(print(a, "font.family"), "\"Serif\"");
    EXPECT_EQ(b->font(), a->font());
    EXPECT_EQ(print(c, "font.bold"), "false");
    EXPECT_EQ(print(c, "font.weight"), "300");
    EXPECT_EQ(print(c, "font.pointSize"), "9");
    // A larger font lays the same text out larger, and a bound font follows.
    const double small = a->implicitHeight();
    a->setFont(OvFont({OvString("Serif")}, 36, 700));
    EXPECT_GT(a->implicitHeight(), 1.5 * small);
    EXPECT_EQ(b->font(), a->font());
    EXPECT_EQ(print(b, "font.pointSize"), "36");
}

} // namespace
