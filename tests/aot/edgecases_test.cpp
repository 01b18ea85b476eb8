// Native binding functions on Button's unit with the engine's test switches: lookups made
// unready again, errors injected at a chosen preparation, and null result locations.

#include "buttonfixture.h"

#include <orva/core/ovmetaobject.h>
#include <orva/tev/ovtevaotcontext.h>
#include <orva/tev/ovtevaottesting.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <initializer_list>
#include <map>

namespace {

using OvTevAotTesting::Mode;

// Evaluates single native binding functions of one Button, picked by function number, and checks
// their values, their lookup preparations and their behaviour under injected errors. The switches
// and counters of OvTevAotTesting are set without naming an engine, so they outlive a single
// evaluation: a test resets them, sets what it needs, runs, and reads the counters before the next
// reset. ButtonColourChain builds on this and also watches the value that a binding writes to its
// target by itself when a property changes. The last test needs no control and calls the number
// helpers directly.
class ButtonNative : public AotButtonFixture<> {
protected:
    // The base fixture provides the engine and the control. A fatal assertion there only returns
    // from the base function, so the failure is asked for here before either is used.
    void SetUp() override {
        AotButtonFixture::SetUp();
        if (HasFatalFailure()) return;
        for (const auto& site : OvTevAotTesting::nativeBindings(engine.get(), control.get()))
            sites[site.function] = site;
        // The map is keyed by function number, so this counts distinct functions. The tests below
        // name functions 0, 10, 11 and 18 by number; a change to the unit's bindings that moves
        // the numbers has to be followed there too.
        ASSERT_EQ(sites.size(), 11u);
        // Tests start with the switches off and the counters clear, whatever the creation of the
        // control or an earlier test left in them.
        OvTevAotTesting::reset();
    }
    void TearDown() override { OvTevAotTesting::reset(); }

    // `at` throws for a number that has no native binding, so an outdated function number fails
    // the test instead of evaluating an empty site.
    OvTevAotTesting::Result run(uint32_t function, Mode mode = Mode::Native) {
        return OvTevAotTesting::evaluate(engine.get(), sites.at(function), mode);
    }
    // Preparations one evaluation makes when every lookup starts unready.
    int preparationsOf(uint32_t function, Mode mode = Mode::Native) {
        // The first reset makes the count cover this run alone. The count is taken before the
        // second reset, which clears it and also turns forgetting off again, so a caller has to
        // set its own switches after this call.
        OvTevAotTesting::reset();
        OvTevAotTesting::setForgetLookups(true);
        run(function, mode);
        const int n = OvTevAotTesting::preparations();
        OvTevAotTesting::reset();
        return n;
    }
    // ASSERT_TRUE returns from this helper only: a failed write marks the test as failed, but the
    // caller goes on with the old property value.
    void set(const char* property, bool value) {
        std::string error;
        ASSERT_TRUE(engine->setProperty(control.get(), property, OvTevValue(value), error))
            << error;
    }

    std::map<uint32_t, OvTevAotTesting::BindingSite> sites;
};

// A run with forgetting on has to prepare its lookups one by one, and the recorded offsets show at
// which instruction each one happened and in which order. A second run with forgetting off must
// give the same value and record nothing.
TEST_F(ButtonNative, UnreadyLookupsArePreparedAtTheirBytecodeOffsets) {
    struct Case {
        uint32_t function;
        std::vector<int> offsets;
    } cases[] = {
        {0, {6, 10, 16, 22, 26, 32}}, // implicitWidth: the six operands
        {11, {2, 4}},                 // content spacing: control, then the property
        {18, {2, 4}},                 // background source: the style object, then its url
    };
    for (const Case& c : cases) {
        OvTevAotTesting::reset();
        OvTevAotTesting::setForgetLookups(true);
        const auto unready = run(c.function);
        EXPECT_EQ(OvTevAotTesting::instructionPointers(), c.offsets) << c.function;
        // This clears the recorded offsets and turns forgetting off, but leaves the lookups that
        // the first run prepared as they are. That is why the next run is expected to record an
        // empty list.
        OvTevAotTesting::reset();
        const auto ready = run(c.function);
        EXPECT_TRUE(unready.ok && ready.ok) << c.function;
        EXPECT_TRUE(unready.value == ready.value) << c.function;
        EXPECT_TRUE(OvTevAotTesting::instructionPointers().empty())
            << "prepared lookups stay ready";
    }
}

// A native function called without a place for its result must still make its reads. One that
// returned early on the null location would show fewer preparations than the run with a result.
TEST_F(ButtonNative, NullResultLocationRunsEveryLookupStep) {
    for (const auto& [function, site] : sites) {
        const int withResult = preparationsOf(function);
        // Keeps the equality below from holding merely as 0 == 0.
        EXPECT_GT(withResult, 0);
        EXPECT_EQ(preparationsOf(function, Mode::NativeNullResult), withResult) << site.property;
        // The count above ended with a reset, so this run uses lookups that are already prepared:
        // dropping the value has to work on that path too.
        const auto dropped = run(function, Mode::NativeNullResult);
        EXPECT_TRUE(dropped.ok) << site.property << dropped.error;
        EXPECT_FALSE(dropped.value.isValid()) << "nothing is handed back";
    }
}

TEST_F(ButtonNative, ErrorAtFirstOrLastAccessOfTheColourChainLeavesTheInvalidVariant) {
    // Enabled, flat, highlighted reads the longest first branch; disabled falls through.
    for (bool enabled : {true, false}) {
        set("enabled", enabled);
        set("flat", true);
        set("highlighted", true);
        // Counted anew for each state, because the branch taken decides how many reads there are,
        // and so which number is the last access.
        const int accesses = preparationsOf(10);
        // At least three accesses make the first and the last one different, with a read between
        // them.
        ASSERT_GE(accesses, 3);
        for (int k : {1, accesses}) {
            OvTevAotTesting::reset();
            OvTevAotTesting::setForgetLookups(true);
            OvTevAotTesting::injectErrorAtPreparation(k);
            const auto failed = run(10);
            EXPECT_FALSE(failed.ok) << "error at preparation " << k;
            EXPECT_FALSE(failed.value.isValid()) << k;
            // A failed read must come out as an error alone and not also be counted as a value
            // that was undefined.
            EXPECT_EQ(OvTevAotTesting::undefinedReports(), 0) << k;
            EXPECT_FALSE(engine->hasError()) << "the error went to the evaluation";
        }
    }
    OvTevAotTesting::reset();
    // The control is still in the loop's last state: disabled, flat and highlighted. With the
    // switches reset the same function has to succeed, so an injected failure leaves nothing
    // behind in its lookups.
    const auto fine = run(10);
    EXPECT_TRUE(fine.ok && fine.value.isValid());
}

// Failing the first preparation stops a function before it has a value, so what comes back is the
// default of its return type. Callers can rely on the type being right even when `ok` is false.
TEST_F(ButtonNative, EngineErrorLeavesEachTypesDefault) {
    for (const auto& [function, site] : sites) {
        OvTevAotTesting::reset();
        OvTevAotTesting::setForgetLookups(true);
        OvTevAotTesting::injectErrorAtPreparation(1);
        const auto failed = run(function);
        EXPECT_FALSE(failed.ok) << site.property;
        const OvMetaType type = OvTevAotTesting::returnType(engine.get(), site);
        // The default of a variant is the invalid variant, which carries no type to compare. Other
        // return types must come back as a value of exactly that type, equal to a default one.
        if (type == OvMetaType::fromType<OvVariant>()) {
            EXPECT_FALSE(failed.value.isValid()) << site.property;
        } else {
            ASSERT_EQ(failed.value.metaType(), type) << site.property;
            EXPECT_TRUE(failed.value == OvVariant(type)) << site.property;
            // -0.0 compares equal to +0.0, so the check above would let a negative zero through;
            // only the sign bit tells them apart.
            if (const double* d = failed.value.get<double>()) {
                EXPECT_FALSE(std::signbit(*d)) << "+0.0";
            }
        }
    }
}

TEST_F(ButtonNative, EachButtonsBindingsReadTheirOwnControl) {
    // The lookups of a unit are shared by its documents; the objects its ids find are not.
    std::string error;
    std::unique_ptr<OvObject> other(aotMakeControl(*engine, "Button", error));
    ASSERT_NE(other, nullptr) << error;
    std::map<uint32_t, OvTevAotTesting::BindingSite> otherSites;
    for (const auto& site : OvTevAotTesting::nativeBindings(engine.get(), other.get()))
        otherSites[site.function] = site;
    ASSERT_EQ(otherSites.size(), sites.size());
    set("flat", true);
    set("highlighted", true);
    // The other button differs in spacing, read by function 11, while this one is flat and
    // highlighted, which decides the colour of function 10. Both functions therefore have
    // different results on the two buttons.
    ASSERT_TRUE(engine->setProperty(other.get(), "spacing", OvTevValue(11.0), error)) << error;
    // The runs alternate between the two buttons. In the second round this button is evaluated
    // after the other one has used the same lookups, so an object kept in a shared lookup would
    // show up as the other button's value.
    for (int round = 0; round < 2; ++round) {
        for (const uint32_t function : {10u, 11u}) {
            const auto mine = run(function);
            const auto theirs =
                OvTevAotTesting::evaluate(engine.get(), otherSites.at(function), Mode::Native);
            ASSERT_TRUE(mine.ok && theirs.ok) << function;
            EXPECT_TRUE(mine.value == run(function, Mode::Interpreter).value) << function;
            EXPECT_TRUE(theirs.value == OvTevAotTesting::evaluate(engine.get(),
                                                                  otherSites.at(function),
                                                                  Mode::Interpreter)
                                            .value)
                << function;
            // If both buttons gave the same value, the comparisons above would also hold for a
            // function that read the wrong button.
            EXPECT_FALSE(mine.value == theirs.value)
                << "function " << function << " of two differing buttons";
        }
    }
}

// The content item's colour, written by its native binding, with each role the chain picks set
// to a colour of its own.
class ButtonColourChain : public ButtonNative {
protected:
    // Finds the site by its property name and by a target other than the control, then gives four
    // palette roles distinct colours. The writes go through the engine, so the binding has already
    // run again with these colours when a test begins.
    void SetUp() override {
        ButtonNative::SetUp();
        for (const auto& [function, site] : sites)
            if (site.property == "color" && site.target != control.get()) colour = &site;
        ASSERT_NE(colour, nullptr);
        const int paletteIndex = control->metaObject()->indexOfProperty("palette");
        ASSERT_GE(paletteIndex, 0);
        // The property's value is a pointer, so the read stores it straight into the member. The
        // fixture only borrows the palette and must not delete it.
        OvMetaObject::readProperty(control.get(), paletteIndex, &palette);
        ASSERT_NE(palette, nullptr);
        std::string error;
        const std::pair<const char*, const char16_t*> colours[] = {{"highlight", u"#102030"},
                                                                   {"brightText", u"#203040"},
                                                                   {"windowText", u"#304050"},
                                                                   {"buttonText", u"#405060"}};
        for (const auto& [role, value] : colours)
            ASSERT_TRUE(engine->setProperty(palette, role, OvTevValue(value), error)) << error;
    }
    // Reads the colour stored in the target instead of evaluating the binding, and so shows
    // whether the binding really ran. The variant is first built with the property's own type,
    // which gives readProperty storage of the right kind to fill.
    OvVariant written() const {
        const OvMetaObject* mo = colour->target->metaObject();
        const int index = mo->indexOfProperty("color");
        OvVariant value(mo->propertyType(index));
        OvMetaObject::readProperty(colour->target, index, value.data());
        return value;
    }

    struct Step {
        OvObject* object; // null: the control
        const char* property;
        OvTevValue value;
    };
    // Makes each change and checks that it changed the colour the binding wrote, to what an
    // evaluation gives: a read the binding did not record would leave the old colour there.
    void expectEachChangeWritten(std::initializer_list<Step> steps) {
        std::string error;
        OvVariant before = written();
        for (const Step& step : steps) {
            ASSERT_TRUE(engine->setProperty(step.object ? step.object : control.get(),
                                            step.property, step.value, error))
                << error;
            // Evaluated after the change, this is the value the binding should have written by
            // now. The evaluation hands its result back to the test, and `written()` is then
            // compared with it.
            const auto expected = run(colour->function);
            ASSERT_TRUE(expected.ok) << expected.error;
            EXPECT_FALSE(expected.value == before) << step.property << " changes the colour";
            EXPECT_TRUE(written() == expected.value) << "after a change of " << step.property;
            before = expected.value;
        }
    }

    // Points into the map `sites`, whose elements stay in place as long as they are not erased, so
    // the map must not be cleared while a test uses this.
    const OvTevAotTesting::BindingSite* colour = nullptr;
    OvObject* palette = nullptr;
};

TEST_F(ButtonColourChain, RunsAgainWhenAnythingItReadChanges) {
    // The order matters: a step starts from the state the one before it left and must change the
    // colour. Setting `flat` back to false while disabled, for example, shows that the disabled
    // branch read it as well. The last step comes after the control's flags are back to enabled
    // and not flat, highlighted or down, where the colour follows `buttonText`.
    expectEachChangeWritten({{nullptr, "highlighted", OvTevValue(true)},
                             {nullptr, "flat", OvTevValue(true)},
                             {nullptr, "enabled", OvTevValue(false)},
                             {nullptr, "flat", OvTevValue(false)},
                             {nullptr, "enabled", OvTevValue(true)},
                             {nullptr, "highlighted", OvTevValue(false)},
                             {nullptr, "down", OvTevValue(true)},
                             {nullptr, "down", OvTevValue(false)},
                             {palette, "buttonText", OvTevValue(u"#506070")}});
}

// A run that reads just what the last one read takes those reads in place; a connection ended
// from outside meanwhile is made again by it.
TEST_F(ButtonColourChain, RunWithTheLastReadsMakesAnEndedConnectionAgain) {
    set("down", true);
    const OvMetaObject* mo = control->metaObject();
    // The assertion also proves that there was a connection to end; without one the steps below
    // would show nothing.
    ASSERT_TRUE(
        OvObject::disconnect(control.get(), mo->notifySignalIndex(mo->indexOfProperty("enabled"))));
    // With `down` set, the new `brightText` makes the binding run with the reads it had before.
    // That run has to restore the connection to `enabled`, or the two steps after it would leave
    // the old colour in the target.
    expectEachChangeWritten({{palette, "brightText", OvTevValue(u"#607080")}, // the same reads
                             {nullptr, "enabled", OvTevValue(false)},
                             {nullptr, "enabled", OvTevValue(true)}});
}

// Comparison treats the two zeros as equal, so their order is checked through the sign bit: max
// prefers +0 and min prefers -0 in either argument order. A plain `a > b ? a : b` would return
// whichever operand its test falls to.
TEST(AotNumbers, MaxMinAndToInt32FollowTheLanguage) {
    using namespace OvTevPrivate::AOT;
    const double nan = std::nan("");
    const double inf = INFINITY;
    EXPECT_FALSE(std::signbit(max(-0.0, +0.0)));
    EXPECT_FALSE(std::signbit(max(+0.0, -0.0)));
    EXPECT_TRUE(std::signbit(max(-0.0, -0.0)));
    EXPECT_TRUE(std::signbit(min(+0.0, -0.0)));
    EXPECT_TRUE(std::signbit(min(-0.0, +0.0)));
    EXPECT_TRUE(std::isnan(max(nan, 1)) && std::isnan(max(1, nan)));
    EXPECT_TRUE(std::isnan(min(nan, 1)) && std::isnan(min(1, nan)));
    // toInt32 drops the fraction and then wraps modulo 4294967296 into the signed range:
    // 4294967297 leaves 1, and -2147483649 + 4294967296 gives 2147483647. NaN and the infinities
    // give 0. The smallest int is written as -2147483647 - 1 because 2147483648 does not fit an
    // int literal.
    struct Case {
        double in;
        int out;
    } cases[] = {{2147483648.0, -2147483647 - 1},
                 {-1.5, -1},
                 {nan, 0},
                 {inf, 0},
                 {-inf, 0},
                 {4294967297.0, 1},
                 {-2147483649.0, 2147483647},
                 {7, 7},
                 {-0.0, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(toInt32(c.in), c.out) << c.in;
    EXPECT_FALSE(truthy(nan));
    EXPECT_FALSE(truthy(-0.0));
    EXPECT_TRUE(truthy(-inf));
}

} // namespace
