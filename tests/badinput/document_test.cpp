// Documents with bad or extreme text: each compiles with the right value or gives an error that
// names the file and place; the process goes on.

#include <orva/sorn/ovsornsoftwarerenderer.h>
#include <orva/sorn/ovsorntext.h>
#include <orva/tev/ovtevengine.h>

#include <gtest/gtest.h>

#include <memory>

namespace {

struct DocumentCase {
    const char* name;
    std::string source;     // after "import OrvaSorn\n"
    const char* expression; // evaluated on the root when the document is made
    std::string value;      // its value as tools print it; empty when an error is expected
    std::string error;      // a part of the error or of the engine's messages
};

void PrintTo(const DocumentCase& c, std::ostream* out) {
    *out << c.name;
}

std::string repeated(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i)
        out += text;
    return out;
}

class BadDocument : public ::testing::TestWithParam<DocumentCase> {};

} // namespace

TEST_P(BadDocument, GivesTheValueOrAClearError) {
    const DocumentCase& c = GetParam();
    OvTevEngine engine;
    std::vector<std::string> messages;
    engine.setMessageHandler([&](const std::string& m) { messages.push_back(m); });
    std::string error;
    std::unique_ptr<OvObject> root(engine.createFromSource("import OrvaSorn\n" + c.source,
                                                           OvUrl("file:///bad/Doc.tev"), error));
    if (c.value.empty()) {
        ASSERT_EQ(root, nullptr);
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        EXPECT_EQ(error.rfind("/bad/Doc.tev:", 0), 0u) << error;
        return;
    }
    ASSERT_NE(root, nullptr) << error;
    OvTevValue value;
    ASSERT_TRUE(engine.evaluate(root.get(), c.expression, value, error)) << error;
    EXPECT_EQ(ovTevDisplayValue(value), c.value);
    std::string all;
    for (const std::string& m : messages)
        all += m + "\n";
    if (c.error.empty())
        EXPECT_TRUE(messages.empty()) << all;
    else
        EXPECT_NE(all.find(c.error), std::string::npos) << all;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadDocument,
    ::testing::Values(
        DocumentCase{"ByteOrderMark", "Item { width: 5 }", "width", "5", ""},
        // Numbers past the 32-bit range are constants, not truncated integers.
        DocumentCase{"NumberPastInt32", "Item { width: 3e9 + 1; height: -3e9 }",
                     "width + ',' + height", "\"3000000001,-3000000000\"", ""},
        DocumentCase{"NumbersAtInt32Edges",
                     "Item { width: 2147483647; height: -2147483648; z: 2147483648 }",
                     "width + ',' + height + ',' + z", "\"2147483647,-2147483648,2147483648\"", ""},
        DocumentCase{"HugeNumber", "Item { width: 1e300; height: -1e300 }",
                     "width > 1e299 && height < -1e299", "true", ""},
        DocumentCase{"FontSizesPastInt", "Text { font.pointSize: 3e9; font.weight: -1e12 }",
                     "font.pointSize + ',' + font.weight", "\"2147483647,-2147483648\"", ""},
        DocumentCase{"InvalidUtf8InString", "Item { property string s: \"a\xff\xfe b\" }", "", "",
                     "Doc.tev:2:29: invalid UTF-8 in a string"},
        DocumentCase{"OverlongUtf8InString", "Item { property string s: \"\xc0\xaf\" }", "", "",
                     "invalid UTF-8 in a string"},
        DocumentCase{"InvalidUtf8OutsideString", "Item { }\xff", "", "",
                     "unexpected character outside a string"},
        DocumentCase{"LineOfAMegabyte",
                     "Item { property string s: \"" + std::string(1 << 20, 'x') + "\" }",
                     "s.length", "1048576", ""},
        DocumentCase{"ObjectsTenThousandDeep", repeated("Item { ", 10000) + repeated("}", 10000),
                     "", "", "nesting too deep"},
        DocumentCase{"ExpressionTenThousandDeep",
                     "Item { width: " + repeated("(", 10000) + "1" + repeated(")", 10000) + " }",
                     "", "", "nesting too deep"},
        DocumentCase{"BindingLoop", "Item { width: height + 1; height: width + 1 }", "width > 0",
                     "true", "Binding loop detected"}),
    [](const ::testing::TestParamInfo<DocumentCase>& info) {
        return std::string(info.param.name);
    });

// The byte-order mark goes before the imports, where an editor writes it.
TEST(BadDocumentText, ByteOrderMarkAtTheStart) {
    OvTevEngine engine;
    std::string error;
    std::unique_ptr<OvObject> root(engine.createFromSource(
        "\xEF\xBB\xBFimport OrvaSorn\nItem { width: 5 }\n", OvUrl("file:///bad/Bom.tev"), error));
    ASSERT_NE(root, nullptr) << error;
    // Error places after it are counted from the first real character.
    std::unique_ptr<OvObject> bad(
        engine.createFromSource("\xEF\xBB\xBF@", OvUrl("file:///bad/Bom2.tev"), error));
    EXPECT_EQ(bad, nullptr);
    EXPECT_EQ(error.rfind("/bad/Bom2.tev:1:1:", 0), 0u) << error;
}

// A size past what a picture can be draws nothing instead of overflowing.
TEST(BadDocumentText, RenderOfAHugeSizeIsRefused) {
    OvTevEngine engine;
    std::string error;
    std::unique_ptr<OvObject> root(
        engine.createFromSource("import OrvaSorn\nItem { }\n", OvUrl("file:///bad/R.tev"), error));
    ASSERT_NE(root, nullptr) << error;
    auto* item = dynamic_cast<OvSornItem*>(root.get());
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(OvSornSoftwareRenderer::render(item, 1e12, 1e12, 1).isNull());
    EXPECT_TRUE(OvSornSoftwareRenderer::render(item, 100, 100, 1e300).isNull());
}
