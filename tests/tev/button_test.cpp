#include "tevfixture.h"
#include "tevtestsupport.h"

#include <orva/tev/ovtevinterpreter.h>
#include <orva/tev/ovtevtext.h>

#include <cmath>
#include <limits>

namespace {

// Button's bindings on a fixture tree: the control, its palette, the content item, the
// background image with its attached style object, and the image selector.
class TevButton : public testing::Test {
protected:
    void SetUp() override {
        unit =
            compileDocument(readTestFile(std::string(TEV_TEST_DATA) + "/Button.tev"), "Button.tev");
        interpreter.emplace(unit);
        ASSERT_TRUE(interpreter->unitError().empty()) << interpreter->unitError();

        palette.set("highlight", u"highlight");
        palette.set("brightText", u"brightText");
        palette.set("windowText", u"windowText");
        palette.set("buttonText", u"buttonText");
        style.set("url", OvTevUrl{u"file:///images/"});
        background.attached["Ostrel"] = &style;
        for (const char* side : {"top", "left", "right", "bottom"}) {
            background.set(std::string(side) + "Padding",
                           std::string(side) == "top" || std::string(side) == "bottom" ? 6 : 12);
            background.set(std::string(side) + "Inset", 0);
        }
        control.set("background", background.ref());
        control.set("palette", palette.ref());
        control.set("implicitBackgroundWidth", 44);
        control.set("implicitBackgroundHeight", 32);
        for (const char* p : {"leftInset", "rightInset", "topInset", "bottomInset"})
            control.set(p, 0);
        control.set("leftPadding", 12);
        control.set("rightPadding", 12);
        control.set("topPadding", 6);
        control.set("bottomPadding", 6);
        for (const char* p : {"enabled", "flat", "highlighted", "down", "checked", "checkable",
                              "visualFocus", "mirrored", "hovered"})
            control.set(p, false);
        control.set("enabled", true);
        control.set("spacing", 6);
        control.set("text", u"OK");
        resolver.ids["control"] = &control;
    }

    OvTevValue run(uint32_t function, FixtureObject& scope) {
        resolver.scope = &scope;
        resolver.reads.clear();
        const OvTevEvaluation result = interpreter->evaluate(function, resolver);
        EXPECT_TRUE(result.ok) << result.error;
        return result.value;
    }

    size_t readsOf(const char* name) const {
        size_t n = 0;
        for (uint32_t l : resolver.reads)
            n += unit.string(unit.lookups[l].name) == name;
        return n;
    }

    // Members are destroyed in reverse order, so the interpreter goes before the unit it was built
    // from.
    OvTevUnit unit;
    std::optional<OvTevInterpreter> interpreter;
    FixtureObject control, palette, content, background, style, selector;
    FixtureResolver resolver;
};

} // namespace

TEST_F(TevButton, ImplicitSize) {
    struct Case {
        double contentWidth, contentHeight, width, height;
    };
    const Case cases[] = {{50, 17, 74, 32}, {10, 30, 44, 42}};
    for (const Case& c : cases) {
        control.set("implicitContentWidth", c.contentWidth);
        control.set("implicitContentHeight", c.contentHeight);
        EXPECT_EQ(run(0, control).number(), c.width);
        EXPECT_EQ(run(1, control).number(), c.height);
    }
    control.set("implicitContentWidth", std::numeric_limits<double>::quiet_NaN());
    EXPECT_TRUE(std::isnan(run(0, control).number()));
    EXPECT_EQ(resolver.reads.size(), 6u); // the six operands; the interpreter does Math.max itself
}

TEST_F(TevButton, PaddingsAndInsetsFollowTheBackground) {
    EXPECT_EQ(run(2, control).number(), 6);
    EXPECT_EQ(run(3, control).number(), 12);
    struct Case {
        OvTevValue inset;
        double expected;
    };
    const Case cases[] = {
        {OvTevValue(0), 0},    {OvTevValue(3), -3},
        {OvTevValue(-2), 2},   {OvTevValue(), 0},
        {OvTevValue(u"x"), 0}, {OvTevValue(std::numeric_limits<double>::quiet_NaN()), 0}};
    for (const Case& c : cases) {
        background.set("topInset", c.inset);
        const OvTevValue inset = run(6, control);
        EXPECT_EQ(inset.number(), c.expected) << c.inset.debugString();
        if (c.expected == 0) { // a zero or missing inset gives +0
            EXPECT_FALSE(std::signbit(inset.number())) << c.inset.debugString();
        }
    }
    control.set("background", OvTevValue::null());
    for (uint32_t f = 2; f <= 9; ++f) {
        EXPECT_EQ(run(f, control).debugString(), "number 0") << f;
        EXPECT_EQ(resolver.reads.size(), 1u);
    }
}

TEST_F(TevButton, ColourChain) {
    struct Case {
        bool enabled, flat, highlighted, down, checked;
        const char* role;
    };
    const Case cases[] = {
        {true, true, true, false, false, "highlight"},
        {true, true, false, true, false, "windowText"},
        {true, true, false, false, false, "windowText"},
        {true, false, false, false, true, "brightText"},
        {true, false, false, true, false, "brightText"},
        {true, false, true, false, false, "brightText"},
        {true, false, false, false, false, "buttonText"},
        {false, true, true, true, true, "windowText"},
        {false, false, true, true, true, "buttonText"},
    };
    for (const Case& c : cases) {
        control.set("enabled", c.enabled);
        control.set("flat", c.flat);
        control.set("highlighted", c.highlighted);
        control.set("down", c.down);
        control.set("checked", c.checked);
        // The root's icon colour and the content item's colour are the same chain.
        for (auto [function, scope] : {std::pair{10u, &control}, std::pair{17u, &content}}) {
            const OvTevValue colour = run(function, *scope);
            ASSERT_TRUE(colour.isString());
            EXPECT_EQ(ovTevUtf8(colour.string()), c.role)
                << function << ": " << c.enabled << c.flat << c.highlighted << c.down << c.checked;
            EXPECT_EQ(readsOf("palette"), 1u);
        }
    }
    // The worst case: `enabled` twice, `flat` three times.
    control.set("enabled", true);
    control.set("flat", true);
    control.set("highlighted", false);
    control.set("down", true);
    run(10, control);
    EXPECT_EQ(readsOf("enabled"), 2u);
    EXPECT_EQ(readsOf("flat"), 3u);
    EXPECT_EQ(readsOf("control"),
              readsOf("enabled") + readsOf("flat") + readsOf("highlighted") + readsOf("down") + 1);
}

TEST_F(TevButton, ContentBindingsReadTheControl) {
    EXPECT_EQ(run(11, content).number(), 6);
    EXPECT_EQ(run(12, content).boolean(), false);
    EXPECT_EQ(ovTevUtf8(run(15, content).string()), "OK");
    EXPECT_EQ(run(13, content).debugString(), "undefined"); // the fixture's control has no display
    EXPECT_EQ(resolver.reads, (std::vector<uint32_t>{74, 75}));
}

TEST_F(TevButton, ImageSourceJoinsTheStyleUrlAndTheBaseName) {
    EXPECT_EQ(run(18, background).debugString(), "string \"file:///images/button-background\"");
    style.set("url", OvTevUrl{u""});
    EXPECT_EQ(run(18, background).debugString(), "string \"button-background\"");
}

TEST_F(TevButton, StateList) {
    control.set("enabled", false);
    control.set("hovered", true);
    control.set("checked", true);
    control.set("highlighted", true);
    const OvTevValue states = run(19, selector);
    EXPECT_EQ(states.debugString(),
              "[{disabled: true}, {pressed: false}, {checked: true}, {checkable: false}, {focused: "
              "false}, "
              "{highlighted: true}, {mirrored: false}, {flat: false}, {hovered: false}]");
    EXPECT_EQ(readsOf("hovered"), 0u); // a disabled button never reads it
}

TEST_F(TevButton, EngineErrorAtAnyAccessOfTheChainStopsIt) {
    for (uint32_t failing : {40u, 41u, 47u, 48u}) {
        control.set("flat", true);
        control.set("highlighted", true);
        resolver.failAt = failing;
        resolver.scope = &control;
        resolver.reads.clear();
        const OvTevEvaluation result = interpreter->evaluate(10, resolver);
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(resolver.reads.back(), failing);
        EXPECT_EQ(result.offset, unit.lookups[failing].codeOffset);
    }
}
