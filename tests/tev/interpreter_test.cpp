#include "tevfixture.h"
#include "tevtestsupport.h"

#include <orva/tev/ovtevinterpreter.h>
#include <orva/tev/ovtevtext.h>

#include <limits>

namespace {

class TevInterpreter : public testing::Test {
protected:
    void SetUp() override {
        other.type = "Popup";
        other.types = {"T.Popup"};
        other.set("width", 5);
        other.set("parent", OvTevValue::null());
        model.set("name", u"first");
        root.type = "Item";
        root.set("a", 2);
        root.set("b", 3);
        root.set("s", u"12");
        root.set("e", u"");
        root.set("t", u"text");
        root.set("u", OvTevUrl{u"file:///img/"});
        root.set("n", OvTevValue::null());
        root.set("o", other.ref());
        root.set("list", OvTevValue::List{1, 2, 3});
        root.set("nan", std::numeric_limits<double>::quiet_NaN());
        root.set("z", -0.0);
        root.set("model", model.ref());
        root.set("role", u"name");
        bar.set("active", true);
        other.attached["T.ScrollBar"] = &bar;
        resolver.scope = &root;
        resolver.ids["root"] = &root;
        resolver.enums["Font"] = {{"DemiBold", 63}, {"Normal", 50}};
        resolver.enums["Orva"] = {{"AlignLeft", 1}, {"AlignVCenter", 0x80}};
    }

    OvTevEvaluation evaluate(const std::string& expression) {
        unit = compileDocument(expressionDocument(expression));
        interpreter.emplace(unit);
        resolver.reads.clear();
        return interpreter->evaluate(0, resolver);
    }

    FixtureObject root, other, model, bar;
    FixtureResolver resolver;
    // Declared before the interpreter, so it is destroyed after it.
    OvTevUnit unit;
    std::optional<OvTevInterpreter> interpreter;
};

} // namespace

TEST_F(TevInterpreter, Expressions) {
    const std::pair<const char*, const char*> cases[] = {
        // arithmetic and strings
        {"1 + 2", "number 3"},
        {"a + b * 2", "number 8"},
        {"(a + b) / 2", "number 2.5"},
        {"7 % 3", "number 1"},
        {"s + 1", "string \"121\""},
        {"1 + s", "string \"112\""},
        {"s - 1", "number 11"},
        {"u + \"button-background\"", "string \"file:///img/button-background\""},
        {"u + 1", "string \"file:///img/1\""},
        {"t + n + undefined", "string \"textnullundefined\""},
        {"a + true", "number 3"},
        {"0.1 + 0.2", "number 0.30000000000000004"},
        // unary
        {"+s", "number 12"},
        {"+e", "number 0"},
        {"+t", "number NaN"},
        {"+undefined", "number NaN"},
        {"+null", "number 0"},
        {"-s", "number -12"},
        {"!e", "true"},
        {"!s", "false"},
        {"!\"0\"", "false"},
        {"!n", "true"},
        {"!o", "false"},
        {"!0", "true"},
        {"!nan", "true"},
        {"!!list", "true"},
        // value-returning logic
        {"a && b", "number 3"},
        {"0 && b", "number 0"},
        {"e || t", "string \"text\""},
        {"n || 0", "number 0"},
        {"n ?? 5", "number 5"},
        {"undefined ?? n", "null"},
        {"0 ?? 5", "number 0"},
        {"e ?? 5", "string \"\""},
        {"-undefined || 0", "number 0"},
        {"a ? \"yes\" : \"no\"", "string \"yes\""},
        {"e ? 1 : 2", "number 2"},
        // comparisons
        {"a < b", "true"},
        {"b <= 3", "true"},
        {"\"a\" < \"b\"", "true"},
        {"\"10\" < \"9\"", "true"},
        {"10 < \"9\"", "false"},
        {"nan < 1", "false"},
        {"nan >= nan", "false"},
        {"a > b", "false"},
        {"a === 2", "true"},
        {"a === \"2\"", "false"},
        {"a == \"2\"", "true"},
        {"null == undefined", "true"},
        {"null === undefined", "false"},
        {"nan == nan", "false"},
        {"z === 0", "true"},
        {"true == 1", "true"},
        {"\"\" == 0", "true"},
        {"n == 0", "false"},
        {"o === root.o", "true"},
        {"o == root", "false"},
        {"u == \"file:///img/\"", "true"},
        {"u === \"file:///img/\"", "false"},
        {"a !== 2", "false"},
        {"a != 3", "true"},
        // bitwise or and ToInt32
        {"a | 4", "number 6"},
        {"1.9 | 0", "number 1"},
        {"-1.5 | 0", "number -1"},
        {"2147483648 | 0", "number -2147483648"},
        {"nan | 0", "number 0"},
        {"Infinity | 0", "number 0"},
        // Math
        {"Math.max()", "number -Infinity"},
        {"Math.min()", "number Infinity"},
        {"Math.max(1, 3, 2)", "number 3"},
        {"Math.min(4, 3, 5, 6)", "number 3"},
        {"Math.max(1, nan, 2)", "number NaN"},
        {"Math.min(nan, 1)", "number NaN"},
        {"Math.max(\"4\", 3)", "number 4"},
        {"Math.min(2, \"1\")", "number 1"}, // a string after numbers
        {"1 / Math.max(-0, 0)", "number Infinity"},
        {"1 / Math.max(0, -0)", "number Infinity"},
        {"1 / Math.max(-0, -0)", "number -Infinity"},
        {"1 / Math.min(0, -0)", "number -Infinity"},
        {"1 / Math.min(0, 0)", "number Infinity"},
        {"1 / Math.round(-0.5)", "number -Infinity"},
        {"Math.round(-1.5)", "number -1"},
        {"Math.round(2.5)", "number 3"},
        {"Math.abs(-3)", "number 3"},
        {"Math.PI", "number 3.141592653589793"},
        {"Math.max(b, Math.min(a, 10))", "number 3"},
        // literals, lists and plain objects
        {"Orva.rect(1, 2, 3, 4)", "{x: number 1, y: number 2, width: number 3, height: number 4}"},
        {"[1, s, n]", "[number 1, string \"12\", null]"},
        {"[{\"disabled\": !a}, {hovered: a && b}]", "[{disabled: false}, {hovered: number 3}]"},
        {"[]", "[]"},
        // elements are taken from the registers they were stored in: each one keeps its value
        {"[t, t, [t, [t]], {k: t, k: s}.k, {k: t}.k]",
         "[string \"text\", string \"text\", [string \"text\", [string \"text\"]], string \"12\", "
         "string \"text\"]"},
        {"[[t], [t]][1][0] + [t][0]", "string \"texttext\""},
        {"[{a: list}, {a: list}][1].a.length + list.length", "number 6"},
        {"[0x1F, \"#4fc1e9\", null, true, undefined, -0.5]",
         "[number 31, string \"#4fc1e9\", null, true, undefined, number -0.5]"},
        // member access and indexing
        {"list[1]", "number 2"},
        {"list[5]", "undefined"},
        {"list.length", "number 3"},
        {"t.length", "number 4"},
        {"t[0]", "string \"t\""},
        {"model[role]", "string \"first\""},
        {"o.width", "number 5"},
        {"o.missing", "undefined"},
        {"o?.width", "number 5"},
        {"n?.width", "undefined"},
        {"n?.width.height", "undefined"},
        {"o.parent?.width", "undefined"},
        {"root.o.width", "number 5"},
        // enumerations and casts
        {"Font.DemiBold", "number 63"},
        {"Font.DemiBold === 63", "true"},
        {"Orva.AlignLeft | Orva.AlignVCenter", "number 129"},
        {"o as T.Popup", "object"},
        {"root as T.Popup", "null"},
        {"a as T.Popup", "null"},
        {"(o as T.Popup)?.width ?? 0", "number 5"},
        {"(root as T.Popup)?.width ?? 0", "number 0"},
        // an attached object through a namespace, of an object in hand
        {"o.T.ScrollBar.active", "true"},
        {"root.o.T.ScrollBar.active && a", "number 2"},
        {"isNaN(t)", "true"},
        {"isFinite(a)", "true"},
    };
    for (const auto& [expression, expected] : cases) {
        const OvTevEvaluation result = evaluate(expression);
        ASSERT_TRUE(result.ok) << expression << ": " << result.error;
        EXPECT_EQ(result.value.debugString(), expected) << expression;
    }
}

TEST_F(TevInterpreter, Errors) {
    const std::pair<const char*, const char*> cases[] = {
        {"n.width", "TypeError: Cannot read property 'width' of null"},
        {"root.nothing.width", "TypeError: Cannot read property 'width' of undefined"},
        {"missing + 1", "ReferenceError: missing is not defined"},
        {"Math.foo(1)", "TypeError: Math.foo is not a function"},
        {"nope(1)", "ReferenceError: nope is not defined"},
        {"list.foo(1)", "TypeError: foo is not a function"},
        {"n[0]", "TypeError: Cannot read property '0' of null"},
        {"Nothing.Key", "ReferenceError: Nothing is not a type"},
        {"n.Window", "TypeError: Cannot read property 'Window' of null"},
    };
    for (const auto& [expression, expected] : cases) {
        const OvTevEvaluation result = evaluate(expression);
        EXPECT_FALSE(result.ok) << expression;
        EXPECT_EQ(result.error, expected) << expression;
    }
}

TEST_F(TevInterpreter, ShortCircuitReadsOnlyWhatItNeeds) {
    struct Case {
        const char* expression;
        size_t reads;
    };
    const Case cases[] = {
        {"e && o.width", 1},    {"a && o.width", 3}, {"a || o.width", 1},    {"e || o.width", 3},
        {"a ?? o.width", 1},    {"n ?? o.width", 3}, {"a ? o.width : b", 3}, {"e ? o.width : b", 2},
        {"n?.width.height", 1}, {"a + a + a", 3},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(evaluate(c.expression).ok) << c.expression;
        EXPECT_EQ(resolver.reads.size(), c.reads) << c.expression;
    }
}

TEST_F(TevInterpreter, AnEngineErrorStopsTheEvaluation) {
    resolver.failAt = 1; // `o` of `a + o.width + b`
    const OvTevEvaluation result = evaluate("a + o.width + b");
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error, "Error: lookup 1 failed");
    EXPECT_EQ(resolver.reads, (std::vector<uint32_t>{0, 1}));
    EXPECT_EQ(result.offset, unit.lookups[1].codeOffset);
}

// An id and its member are read as one step: an error of either stops there, at its own place.
TEST_F(TevInterpreter, AnErrorReadingAnIdOrItsMemberStopsThere) {
    struct Case {
        const char* expression;
        uint32_t failAt;
        std::vector<uint32_t> reads;
    };
    // Lookups are numbered in the order they are written. In `b + root.o.width` they are `b` 0,
    // `root` 1, `o` 2 and `width` 3, so failing at 2 leaves `width` unread.
    const Case cases[] = {
        {"root.a + b", 0, {0}},             // the id
        {"root.a + b", 1, {0, 1}},          // its member
        {"b + root.o.width", 2, {0, 1, 2}}, // a member of its member
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.expression) + " failing at " + std::to_string(c.failAt));
        resolver.failAt = c.failAt;
        const OvTevEvaluation result = evaluate(c.expression);
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.error, "Error: lookup " + std::to_string(c.failAt) + " failed");
        // No partial result is handed out: a failed evaluation carries undefined.
        EXPECT_TRUE(result.value.isUndefined());
        EXPECT_EQ(resolver.reads, c.reads);
        EXPECT_EQ(result.offset, unit.lookups[c.failAt].codeOffset);
    }
    // Without this, the first evaluation below would still fail at lookup 2, since the setting
    // outlives each call.
    resolver.failAt.reset();
    // The same path without a failure: 3 + 5 = 8.
    EXPECT_EQ(evaluate("b + root.o.width").value.debugString(), "number 8");
    EXPECT_EQ(evaluate("root.n.width").error, "TypeError: Cannot read property 'width' of null");
}

TEST_F(TevInterpreter, RefusesAnUnverifiedUnit) {
    OvTevUnit broken = compileDocument(expressionDocument("a + b"));
    broken.functions[0].registerCount = 0;
    const OvTevInterpreter refusing(broken);
    EXPECT_FALSE(refusing.unitError().empty());
    EXPECT_FALSE(refusing.evaluate(0, resolver).ok);
    const OvTevInterpreter fine(unit = compileDocument(expressionDocument("a + b")));
    EXPECT_FALSE(fine.evaluate(7, resolver).ok);
}

// A literal list of one-entry records is found entry by entry only where each entry's value is
// code of its own; evaluated entry by entry, it makes the same list with the same reads.
TEST_F(TevInterpreter, RecordListsEvaluatedEntryByEntry) {
    const struct {
        const char* expression;
        // The rows with 0 are also evaluated as a whole first, so they have to be valid
        // expressions that merely cannot be split: a nested record, two keys in one record, an
        // element that is no record, a choice between lists, or a list that is only a step towards
        // the result.
        std::size_t entries; // 0: not of that shape
    } cases[] = {
        {R"([{"a": a}, {"b": !a}, {"a": b}])", 3},
        {R"([{"x": a && b}, {"y": n || t}, {"z": a ? b : s}, {"w": n ?? e}])", 4},
        {R"([{"sum": a + b * 2}, {"max": Math.max(a, b)}, {"width": o.width}])", 3},
        {R"([{"list": [a, b]}, {"s": t}])", 2},
        {R"([{"nested": {"b": a}}])", 0}, // a record inside: not split, never misread
        {R"([{"a": 1, "b": 2}])", 0},
        {R"([{"a": a}, 5])", 0},
        {R"([])", 0},
        {R"(a ? [{"a": a}] : [{"b": b}])", 0},
        {R"([{"a": a}].length)", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expression);
        const OvTevEvaluation whole = evaluate(c.expression);
        ASSERT_TRUE(whole.ok) << whole.error;
        // Copied before the log is cleared, for the comparison at the end.
        const std::vector<uint32_t> wholeReads = resolver.reads;
        const std::vector<OvTevInterpreter::RecordListEntry> entries =
            interpreter->recordListEntries(0);
        // Must hold before the entries are used, as the steps below pair each entry with one
        // value.
        ASSERT_EQ(entries.size(), c.entries);
        if (entries.empty()) continue;
        resolver.reads.clear();
        std::vector<OvTevValue> values;
        // The log is not cleared between entries, so their reads add up in list order. For the
        // first row that is `a`, `a`, `b`, the same three as in the evaluation of the whole list.
        for (const auto& entry : entries) {
            OvTevEvaluation value = interpreter->evaluate(0, entry, resolver);
            ASSERT_TRUE(value.ok) << value.error;
            values.push_back(std::move(value.value));
        }
        // The entries supply the keys and `values` the results, matched by position, so both must
        // have the same length and order.
        EXPECT_EQ(interpreter->recordList(entries, values).debugString(),
                  whole.value.debugString());
        EXPECT_EQ(resolver.reads, wholeReads);
    }
}

TEST_F(TevInterpreter, RecordListEntryErrorsAreTheEntrysOwn) {
    // The result is dropped on purpose: the call is made for the interpreter it leaves behind.
    // Evaluated as a whole, this list fails because of its second entry.
    evaluate(R"([{"a": a}, {"b": n.width}])");
    const auto entries = interpreter->recordListEntries(0);
    ASSERT_EQ(entries.size(), 2u);
    // The first entry still gives its value, since the code of the second is not run for it.
    EXPECT_TRUE(interpreter->evaluate(0, entries[0], resolver).ok);
    const OvTevEvaluation failed = interpreter->evaluate(0, entries[1], resolver);
    EXPECT_FALSE(failed.ok);
    EXPECT_EQ(failed.error, "TypeError: Cannot read property 'width' of null");
}
