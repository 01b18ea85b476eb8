#include "tevtestsupport.h"

#include <orva/tev/ovtevdisassembler.h>
#include <orva/tev/ovtevparser.h>

#include <vector>

namespace {

struct Construct {
    const char* name;
    const char* source;
    std::vector<const char*> dump; // lines the dump must contain
};

// Every construct of the documents, each in a document of its own.
const Construct constructs[] = {
    {"imports and pragma",
     "import OrvaSorn\nimport OrvaSorn.Templates as T\nimport OrvaSorn.Controls.Ostrel 6.0\n"
     "pragma ComponentBehavior: Bound\nT.Button {}\n",
     {"  OrvaSorn\n", "  OrvaSorn.Templates as T\n", "  OrvaSorn.Controls.Ostrel 6.0\n",
      "pragma ComponentBehavior: Bound\n", "  0 T.Button\n"}},
    {"id and object-valued property",
     "Item { id: control\n background: Rectangle { color: \"#4fc1e9\" } }",
     {"  0 Item id control\n", "    background: object 1\n", "  1 Rectangle parent 0\n",
      "    color: constant \"#4fc1e9\"\n"}},
    {"default-property children",
     "Row { Item {} Item { width: 2 } }",
     {"    child 1\n", "    child 2\n", "  2 Item parent 0\n"}},
    {"list of objects",
     "Item { transitions: [ Transition { }, Transition { } ] }",
     {"    transitions: objects [1, 2]\n"}},
    {"grouped properties",
     "import OrvaSorn.Templates as T\nT.Slider { id: control\n icon.width: 24\n font.weight: "
     "Font.DemiBold\n"
     " border.color: \"#fff\"\n easing.type: Easing.InOutCubic\n origin.x: 3\n first.handle: Image "
     "{}\n"
     " up.indicator: Image {}\n swipe.transition: Transition {}\n palette.text: "
     "control.palette.text }",
     {"    icon.width (grouped): constant 24\n", "    font.weight (grouped): function 0\n",
      "    border.color (grouped): constant \"#fff\"\n", "    first.handle (grouped): object 1\n",
      "    up.indicator (grouped): object 2\n", "    swipe.transition (grouped): object 3\n",
      "  0 type Font @2\n", "  1 enum DemiBold @4\n", "  2 type Easing @2\n",
      "  3 enum InOutCubic @4\n", "\"expression for text\" object 0 lookups 4-6\n"}},
    {"grouped block",
     "Text { font { bold: true; pixelSize: 12 } }",
     {"    font.bold (grouped): constant true\n", "    font.pixelSize (grouped): constant 12\n"}},
    {"attached bindings with object values",
     "import OrvaSorn.Templates as T\nListView { T.ScrollIndicator.vertical: ScrollIndicator {}\n"
     " T.Overlay.modal: NinePatchImage { source: Ostrel.url + \"x\" } }",
     {"    T.ScrollIndicator.vertical (attached): object 1\n",
      "    T.Overlay.modal (attached): object 2\n", "  0 attached Ostrel @2\n"}},
    {"value sources and interceptors",
     "Item { NinePatchImage { source: \"a\"\n NinePatchImageSelector on source { states: [] } }\n"
     " Behavior on x { NumberAnimation { duration: 100 } } }",
     {"  2 NinePatchImageSelector parent 1 on source\n", "  3 Behavior parent 0 on x\n",
      "    value source 3\n"}},
    {"property declarations",
     "Item { property real progress: 0.5\n readonly property Item mask: Image {}\n required "
     "property var model\n"
     " required property int index\n default property list<Item> content\n property string s }",
     {"    property real progress\n", "    readonly property Item mask\n",
      "    required property var model\n", "    required property int index\n",
      "    default property list<Item> content\n", "    mask: object 1\n"}},
    {"components",
     "Item { property Component delegate: Item {}\n Component { Rectangle {} } }",
     {"  1 Item parent 0 implicit-component\n", "  2 Component parent 0 component\n"}},
    {"member access, calls and operators",
     "Item { id: control\n x: control.mirrored ? control.padding : control.width - width - "
     "control.padding\n"
     " y: Math.round(Math.abs(-control.y) / 2) * +1\n r: Orva.rect(0, 0, Math.min(), Math.max(1, "
     "2, 3))\n"
     " a: Orva.AlignLeft | Orva.AlignVCenter\n t: model[control.textRole]\n p: "
     "control.parent?.width ?? 0\n"
     " q: parent as T.Popup\n z: control.Window.height }",
     {"  0 id control @2\n",          "  5 member width @16\n",
      "  6 name width @20\n",         "  9 global Math @2\n",
      "  10 global Math @6\n",        "  11 id control @10\n",
      "  12 member y @12\n",          "  13 call abs @20\n",
      "  14 call round @33\n",        "  15 global Orva @2\n",
      "  16 global Math @12\n",       "  17 call min @19\n",
      "  18 global Math @23\n",       "  19 call max @42\n",
      "  20 call rect @49\n",         "  22 enum AlignLeft @4\n",
      "  24 enum AlignVCenter @10\n", "  25 name model @2\n",
      "  27 member textRole @8\n",    "  29 member parent @4\n",
      "  30 member width @8\n",       "  31 name parent @2\n",
      "  32 type T.Popup @4\n",       "  34 member-attached Window @4\n",
      "  35 member height @6\n"}},
    {"literals and comparisons",
     "Item { a: [1, 1.5, .5, 1e3, 0x1F, 'single', \"double\", true, false, undefined, null]\n"
     " b: [{\"disabled\": !enabled, hovered: enabled && hovered}]\n c: a < b || a > b || a <= b || "
     "a >= b\n"
     " d: a === b && a !== b || a == b && a != b }",
     {"  4 keys {\"disabled\", \"hovered\"}\n", "  2 \"single\"\n"}},
    {"comments and semicolons",
     "// a comment\nItem { /* inline */ x: 1; y: 2 // trailing\n}",
     {"    y: constant 2\n"}},
};

} // namespace

TEST(TevFrontend, AcceptsEveryConstruct) {
    for (const Construct& c : constructs) {
        SCOPED_TRACE(c.name);
        const OvTevUnit unit = compileDocument(c.source);
        const std::string dump = ovTevDisassemble(unit);
        for (const char* line : c.dump)
            EXPECT_NE(dump.find(line), std::string::npos) << "missing: " << line << "\nin:\n"
                                                          << dump;
        // Writing and loading gives the same unit.
        OvTevLoadResult loaded = ovTevLoadUnit(ovTevWriteUnit(unit));
        ASSERT_TRUE(loaded.unit) << loaded.error;
        EXPECT_EQ(ovTevDisassemble(*loaded.unit, {true}), ovTevDisassemble(unit, {true}));
    }
}

TEST(TevFrontend, SourcePositionsAndLiteralValues) {
    const char* source = "Item {\n  id: root\n  text: \"\\u00e9\\x41\\n\\t\\\"\"\n  n: 0x10\n  m: "
                         "2.5e1\n  \xc3\xa9: 1\n}";
    OvTevParseResult parsed = ovTevParse(source, "pos.tev");
    // A non-ASCII name is not an identifier: reported at its column.
    ASSERT_FALSE(parsed.document);
    EXPECT_EQ(parsed.error->toString(), "pos.tev:6:3: unexpected character outside a string");

    parsed = ovTevParse("Item {\n  id: root\n  text: \"\\u00e9\\x41\\n\\t\\\"\\ud83d\\ude00\"\n  "
                        "n: 0x10\n  m: 2.5e1\n}",
                        "pos.tev");
    ASSERT_TRUE(parsed.document) << parsed.error->toString();
    const auto& members = parsed.document->root->members;
    ASSERT_EQ(members.size(), 3u);
    EXPECT_EQ(members[0].expression->text, "\xc3\xa9"
                                           "A\n\t\"\xf0\x9f\x98\x80");
    EXPECT_EQ(members[0].location.line, 3u);
    EXPECT_EQ(members[0].location.column, 3u);
    EXPECT_EQ(members[0].expression->location.column, 9u);
    EXPECT_EQ(members[1].expression->number, 16);
    EXPECT_EQ(members[2].expression->number, 25);
    EXPECT_EQ(parsed.document->root->idLocation.line, 2u);
    EXPECT_EQ(parsed.document->root->idLocation.column, 7u);
}

TEST(TevFrontend, ConstantsAreDataNotFunctions) {
    const OvTevUnit unit =
        compileDocument("Item { a: 6; b: -1.5; c: \"s\"; d: true; e: null; f: -x; g: undefined }");
    ASSERT_EQ(unit.functions.size(), 2u); // only `-x` and `undefined`
    const auto& assignments = unit.objects[0].assignments;
    ASSERT_EQ(assignments.size(), 7u);
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(assignments[i].kind, OvTevUnit::ValueKind::Constant) << i;
    EXPECT_EQ(unit.constants[assignments[1].value].number, -1.5);
    EXPECT_EQ(assignments[5].kind, OvTevUnit::ValueKind::Function);
}

TEST(TevFrontend, FunctionsFollowSourceOrderAcrossNestedObjects) {
    const OvTevUnit unit =
        compileDocument("Item { a: x\n contentItem: Item { b: y\n Item { c: z } }\n d: w }");
    std::vector<std::string> names;
    for (const auto& f : unit.functions)
        names.push_back(unit.string(f.property));
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_EQ(unit.string(unit.functions[2].name), "expression for c");
    EXPECT_EQ(unit.functions[2].object, 2u);
}

TEST(TevFrontend, LongJumpsUseWideOperands) {
    std::string sum = "a";
    for (int i = 0; i < 100; ++i)
        sum += " + a";
    const OvTevUnit unit = compileDocument("Item { x: c ? " + sum + " : 0 }");
    EXPECT_NE(ovTevDisassemble(unit, {true}).find("Wide JumpFalse"), std::string::npos);
}
