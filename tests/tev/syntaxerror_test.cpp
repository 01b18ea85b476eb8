#include "tevtestsupport.h"

#include <orva/tev/ovtevparser.h>

namespace {

struct BadSource {
    std::string source;
    uint32_t line;
    uint32_t column;
    const char* message; // the start of the message
};

std::string repeated(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i)
        out += s;
    return out;
}

} // namespace

TEST(TevSyntaxErrors, NameFileLineAndColumn) {
    const BadSource cases[] = {
        {"Item {", 1, 7, "expected '}', found end of file"},
        {"Item { x: }", 1, 11, "expected an expression, found '}'"},
        {"Item { x: 1 y: 2 }", 1, 13, "expected a new line or ';', found 'y'"},
        {"Item {\n  x: \"abc }", 2, 6, "unterminated string"},
        {"Item { x: 'a\nb' }", 1, 11, "unterminated string"},
        {"item {}", 1, 1, "type names start with an upper-case letter"},
        {"import OrvaSorn\nItem { id: Foo }", 2, 12, "ids start with a lower-case letter"},
        {"Item { x: a ? b }", 1, 17, "expected ':', found '}'"},
        {"Item { x: 1 }\nItem {}", 2, 1, "expected end of file after the root object"},
        {"Item { x: 1e }", 1, 12, "exponent without digits"},
        {"Item { x: 1 } /* open", 1, 15, "unterminated comment"},
        {"Item { x: @ }", 1, 11, "expected an expression, found '@'"},
        {"Item { x: 0x }", 1, 11, "hexadecimal number without digits"},
        {"Item { x: 12px }", 1, 13, "identifier directly after a number"},
        {"Item { signal clicked() }", 1, 8, "'signal' declarations are not supported"},
        {"Item { function f() {} }", 1, 8, "'function' declarations are not supported"},
        {"Item { x: { a: 1 } }", 1, 11, "expected an expression or an object, found '{'"},
        {"Item { x: [Item {}, 3] }", 1, 21, "expected an object in the list"},
        {"Item { x: f(1, }", 1, 16, "expected an expression, found '}'"},
        {"Item { x: a. }", 1, 14, "expected a member name, found '}'"},
        {"Item { x: \"\xc3\xa9\"; y: # }", 1, 19, "unexpected character 0x23"},
        {"Item { readonly property int x }", 1, 32, "a read-only property needs a value"},
        {"Item { property int }", 1, 21, "expected a property name, found '}'"},
        {"Item { Behavior on { } }", 1, 20, "expected a property name, found '{'"},
        {"Item { x: 1 \\ }", 1, 13, "unexpected character 0x5c"},
        {"import a.b as t\nItem {}", 1, 15,
         "an import namespace must start with an upper-case letter"},
        {"", 1, 1, "expected an object declaration, found end of file"},
        {"Item { x: " + repeated("(", 1000) + "1" + repeated(")", 1000) + " }", 1, 0,
         "nesting too deep"},
        {"Item { x: " + repeated("!", 5000) + "1 }", 1, 0, "nesting too deep"},
        {"Item { x: a" + repeated(" + a", 4096) + " }", 1, 0, "expression too long"},
        {"Item { x: a" + repeated(".b", 5000) + " }", 1, 0, "expression too long"},
        // One value more than a function's registers hold: where that value is written.
        {"Item { x: [" + repeated("1, ", 4096) + "1] }", 1, 11 + 3 * 4096 + 1, "list too long"},
        {"Item { x: f(" + repeated("1, ", 4096) + "1) }", 1, 0, "argument list too long"},
        {"Item { x: ({" + repeated("a: 1, ", 4096) + "b: 1}) }", 1, 0, "object literal too long"},
        {repeated("Item { ", 400) + repeated("}", 400), 1, 0, "nesting too deep"},
        // Found by the emitter, with the same kind of position.
        {"Item { x: 1; x: 2 }", 1, 14, "the property 'x' is given a value twice"},
        {"Item { id: a\n  Item { id: a } }", 2, 14, "the id 'a' is used twice"},
        {"Item { property int a; property int b\n  property real a }", 2, 3,
         "the property 'a' is declared twice"},
        {"import X as T\nItem { x: T }", 2, 11, "the namespace 'T' is not a value"},
        {"Item { x: (a + b)(1) }", 1, 18, "only members and names can be called"},
    };
    for (const BadSource& c : cases) {
        SCOPED_TRACE(c.source.substr(0, 60));
        OvTevCompileResult result = ovTevCompile(c.source, "bad.tev");
        ASSERT_FALSE(result.unit);
        ASSERT_TRUE(result.error);
        EXPECT_EQ(result.error->fileName, "bad.tev");
        EXPECT_EQ(result.error->location.line, c.line);
        if (c.column) { // deep nesting is reported where the limit is reached
            EXPECT_EQ(result.error->location.column, c.column);
        }
        EXPECT_EQ(result.error->message.rfind(c.message, 0), 0u) << result.error->message;
        EXPECT_EQ(result.error->toString().rfind("bad.tev:" + std::to_string(c.line) + ":", 0), 0u);
    }
}

// A left-associated chain is parsed in a loop and is no nesting; a list as long as a function's
// registers allow loads.
TEST(TevSyntaxErrors, LongChainsAndListsCompile) {
    const std::string chains[] = {
        "a" + repeated(" + a", 4000),       "a" + repeated(".b", 4000),
        "a" + repeated("[0]", 2000),        "(a" + repeated(" && a", 4000) + ") ? 1 : 2",
        "[" + repeated("1, ", 4095) + "1]",
    };
    for (const std::string& chain : chains) {
        SCOPED_TRACE(chain.substr(0, 40));
        compileDocument("Item { property var a: 1; x: " + chain + " }");
    }
}

TEST(TevSyntaxErrors, EveryPrefixOfAValidDocumentFailsCleanly) {
    const std::string source = readTestFile(std::string(TEV_TEST_DATA) + "/Button.tev");
    ASSERT_FALSE(source.empty());
    for (size_t n = 0; n < source.size(); n += 7) {
        OvTevCompileResult result = ovTevCompile(source.substr(0, n), "prefix.tev");
        if (!result.unit) {
            ASSERT_TRUE(result.error);
            EXPECT_GE(result.error->location.line, 1u);
        }
    }
}
