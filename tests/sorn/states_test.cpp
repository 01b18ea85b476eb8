// States, transitions and animations of documents that import only OrvaSorn, stepped on the
// process-wide animation clock.

#include <orva/sorn/ovsornanimation.h>
#include <orva/sorn/ovsornanimationclock.h>
#include <orva/sorn/ovsornitem.h>
#include <orva/sorn/ovsorntransition.h>
#include <orva/tev/ovtevengine.h>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Expected values are read right after this call, so animations must have written their properties
// by the time it returns.
void advance(double milliseconds) {
    OvSornAnimationClock::instance()->advance(milliseconds);
}

class SornStates : public ::testing::Test {
protected:
    // Replaces the document held by the fixture. The import line is put in front, so the body
    // starts with the root object. A failure is recorded with the engine's message and null is
    // returned; callers wrap the call in ASSERT_TRUE, since the other helpers need a document.
    OvObject* make(const std::string& body) {
        std::string error;
        owned.reset(engine.createFromSource("import OrvaSorn\n" + body,
                                            OvUrl("file:///sorn-test/states.tev"), error));
        EXPECT_TRUE(owned) << error;
        return owned.get();
    }
    // Evaluates in the scope of the current document, where ids such as "handle" can be used. If
    // that fails the test is marked as failed but goes on with a default value.
    OvTevValue value(const char* expression) {
        OvTevValue v;
        std::string error;
        EXPECT_TRUE(engine.evaluate(owned.get(), expression, v, error))
            << expression << ": " << error;
        return v;
    }
    double number(const char* expression) { return value(expression).toNumber(); }
    // Uses the display form, in which strings keep their quotes: an empty state reads as two quote
    // characters, a bool as plain false.
    std::string text(const char* expression) { return ovTevDisplayValue(value(expression)); }
    // The path starts at the root object of the document, unlike the expressions above, which name
    // an id first.
    void set(const char* path, const OvTevValue& v) {
        std::string error;
        EXPECT_TRUE(engine.setProperty(owned.get(), path, v, error)) << path << ": " << error;
    }
    // Gives null both for an object of another type and for a null result of the lookup, so one
    // check by the caller covers both.
    template <typename T> T* object(const char* id) {
        return dynamic_cast<T*>(engine.objectById(owned.get(), id));
    }

    // Declared before the document because members are destroyed in reverse order: the objects go
    // first, while their engine still exists.
    OvTevEngine engine;
    std::unique_ptr<OvObject> owned;
};

// ---------------------------------------------------------------------------------------------
// The fade of a scroll bar and a scroll indicator: two pictures at opacity 0, shown while the
// state "active" holds.

std::string fadeDocument(bool bar) {
    // The list is written through the properties of the control and not through the ids, so that
    // replacing contentItem also changes what is faded.
    const std::string targets =
        "targets: [control.contentItem, control.background]; property: \"opacity\"";
    // Neither fade has a `from`, so each starts at the opacity it finds, and neither has a
    // duration, which leaves the default of 250 ms. On leaving "active" a bar first jumps to 1 and
    // waits 3000 ms; an indicator keeps its opacity and waits 5000 ms.
    return "Item {\n"
           "    id: control\n"
           "    property bool active: false\n"
           "    property Item contentItem: Item { id: handle; opacity: 0.0 }\n"
           "    property Item background: Item { id: back; opacity: 0.0 }\n"
           "    states: State { name: \"active\"; when: control.active }\n"
           "    transitions: [\n"
           "        Transition { to: \"active\"; NumberAnimation { " +
           targets +
           "; to: 1.0 } },\n"
           "        Transition {\n"
           "            from: \"active\"\n"
           "            SequentialAnimation {\n" +
           (bar ? "                PropertyAction { " + targets + "; value: 1.0 }\n" : "") +
           "                PauseAnimation { duration: " + (bar ? "3000" : "5000") +
           " }\n"
           "                NumberAnimation { " +
           targets +
           "; to: 0.0 }\n"
           "            }\n"
           "        }\n"
           "    ]\n"
           "}\n";
}

// One step of a timeline: turn `active` on or off, or check both opacities `at` milliseconds
// after the last change (the clock moves forward to that point).
struct FadeStep {
    // On and Off use only the kind; the two numbers matter for At alone.
    enum Kind { On, Off, At } kind;
    double at = 0;
    double opacity = 0;
};
constexpr FadeStep on{FadeStep::On}, off{FadeStep::Off};
FadeStep at(double ms, double opacity) {
    return {FadeStep::At, ms, opacity};
}

struct FadeCase {
    // Becomes part of the test name, so it must be unique in its suite and consist of letters,
    // digits and underscores.
    const char* name;
    bool bar;
    std::vector<FadeStep> steps;
};

// GoogleTest finds this overload through the argument's namespace and prints the name in reports;
// otherwise it would dump the bytes of the struct.
void PrintTo(const FadeCase& c, std::ostream* os) {
    *os << c.name;
}

// Every case gets a fresh fixture, so no engine or document is carried from one timeline to the
// next.
class Fade : public SornStates, public ::testing::WithParamInterface<FadeCase> {};

TEST_P(Fade, OpacityFollowsTheClock) {
    const FadeCase& c = GetParam();
    ASSERT_TRUE(make(fadeDocument(c.bar)));
    EXPECT_EQ(text("control.state"), "\"\"");
    EXPECT_EQ(number("handle.opacity"), 0);
    double sinceChange = 0;
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
        const FadeStep& s = c.steps[i];
        // A change only writes the property. The state and its transition have to follow from the
        // `when` binding, before the clock moves.
        if (s.kind != FadeStep::At) {
            set("active", OvTevValue(s.kind == FadeStep::On));
            sinceChange = 0;
            continue;
        }
        // Times in the table count from the last change, while the clock wants a distance: at(125)
        // followed by at(250) advances 125 ms twice. at(0) moves nothing and shows what the change
        // did at once.
        advance(s.at - sinceChange);
        sinceChange = s.at;
        EXPECT_DOUBLE_EQ(number("handle.opacity"), s.opacity)
            << "step " << i << ", " << s.at << " ms";
        EXPECT_DOUBLE_EQ(number("back.opacity"), s.opacity)
            << "step " << i << ", " << s.at << " ms";
    }
}

// A fade that is interrupted starts from the opacity reached and still takes its full 250 ms. In
// the last case the fade-out is at 0.5 after 5125 ms; 50 ms of fading in add a fifth of the
// remaining 0.5, giving 0.6. That value is held through the new pause, and 125 ms into the next
// fade-out half of it is left, 0.3.
INSTANTIATE_TEST_SUITE_P(
    States, Fade,
    ::testing::Values(
        FadeCase{"BarFadesInAndOutAfterThePause",
                 true,
                 {on, at(0, 0), at(125, 0.5), at(250, 1), at(1000, 1), off, at(0, 1), at(3000, 1),
                  at(3125, 0.5), at(3250, 0), at(9000, 0)}},
        FadeCase{"BarLeftDuringTheFadeInJumpsToOneFirst",
                 true,
                 {on, at(100, 0.4), off, at(0, 1), at(3000, 1), at(3250, 0)}},
        FadeCase{"IndicatorLeftDuringTheFadeInKeepsItsOpacity",
                 false,
                 {on, at(100, 0.4), off, at(0, 0.4), at(5000, 0.4), at(5125, 0.2), at(5250, 0)}},
        FadeCase{"BarEnteredAgainDuringThePauseStaysShown",
                 true,
                 {on, at(250, 1), off, at(1000, 1), on, at(0, 1), at(250, 1), at(6000, 1)}},
        FadeCase{"BarEnteredAgainDuringTheFadeOutFadesInFromThere",
                 true,
                 {on, at(250, 1), off, at(3125, 0.5), on, at(0, 0.5), at(125, 0.75), at(250, 1),
                  at(4000, 1)}},
        FadeCase{"IndicatorEnteredAgainDuringTheFadeOutFadesInFromThere",
                 false,
                 {on, at(250, 1), off, at(5200, 0.2), on, at(0, 0.2), at(125, 0.6), at(250, 1)}},
        FadeCase{"IndicatorLeftAgainAfterAnInterruptedFadeIn",
                 false,
                 {on, at(250, 1), off, at(5125, 0.5), on, at(50, 0.6), off, at(5000, 0.6),
                  at(5125, 0.3)}}),
    [](const ::testing::TestParamInfo<FadeCase>& info) { return std::string(info.param.name); });

TEST_F(SornStates, TargetsFollowTheirBinding) {
    ASSERT_TRUE(make(fadeDocument(true)));
    auto* control = dynamic_cast<OvSornItem*>(owned.get());
    auto* replacement = new OvSornItem(control);
    // Starts at 0 like the item it replaces, so that reaching 1 can only come from the transition.
    replacement->setOpacity(0);
    set("contentItem", OvTevValue(OvTevObjectRef{static_cast<OvObject*>(replacement)}));
    set("active", OvTevValue(true));
    // Exactly the length of one fade, so the targets taken at its start must be at their end
    // value.
    advance(250);
    EXPECT_EQ(replacement->opacity(), 1);
    EXPECT_EQ(number("handle.opacity"), 0) << "the replaced item is no longer faded";
    EXPECT_EQ(number("back.opacity"), 1);
}

TEST_F(SornStates, TargetsGoneDuringARunAreSkipped) {
    ASSERT_TRUE(make(fadeDocument(true)));
    set("active", OvTevValue(true));
    advance(100);
    // The animation is 100 ms into its run and has this item among its targets; later ticks must
    // not touch it again.
    delete object<OvSornItem>("handle");
    advance(100);
    // 200 of 250 ms have passed, so the loss of one target neither stops nor restarts the other.
    EXPECT_DOUBLE_EQ(number("back.opacity"), 0.8);
    set("active", OvTevValue(false));
    // Ends inside the 3000 ms pause, which makes sure that the transition is still running when
    // the document is destroyed.
    advance(1000);
    owned.reset(); // a running transition goes with its item
    advance(5000);
}

// ---------------------------------------------------------------------------------------------
// Which state holds

TEST_F(SornStates, TheFirstStateWhoseConditionHoldsIsCurrent) {
    // State "c" has no condition and can be entered only by name. The `shown` property is there to
    // prove that a change of state notifies bindings.
    ASSERT_TRUE(make("Item {\n"
                     "    id: root\n"
                     "    property bool x: false\n"
                     "    property bool y: false\n"
                     "    property string shown: root.state\n"
                     "    states: [\n"
                     "        State { name: \"a\"; when: root.x },\n"
                     "        State { name: \"b\"; when: root.y },\n"
                     "        State { name: \"c\" }\n"
                     "    ]\n"
                     "}\n"));
    struct Case {
        bool x, y;
        const char* state;
    };
    // The cases run on one document, each starting from the state the previous one left. When x
    // joins a y that already holds, "a" takes over because it comes first in the list; dropping y
    // then changes nothing.
    for (const Case& c : {Case{false, true, "\"b\""}, Case{true, true, "\"a\""},
                          Case{true, false, "\"a\""}, Case{false, false, "\"\""}}) {
        set("x", OvTevValue(c.x));
        set("y", OvTevValue(c.y));
        EXPECT_EQ(text("root.state"), c.state) << c.x << c.y;
        EXPECT_EQ(text("root.shown"), c.state) << "a binding on state follows it";
    }
    // A state set by name stays while no condition changes; one no state has is ignored.
    set("state", OvTevValue(std::u16string(u"c")));
    EXPECT_EQ(text("root.state"), "\"c\"");
    set("state", OvTevValue(std::u16string(u"nowhere")));
    EXPECT_EQ(text("root.state"), "\"c\"");
    set("y", OvTevValue(true));
    // A condition that becomes true wins over a state that was set by name.
    EXPECT_EQ(text("root.state"), "\"b\"");
    set("y", OvTevValue(false));
    // The way back leads to the default state and not to "c", which was current before the
    // condition held.
    EXPECT_EQ(text("root.state"), "\"\"")
        << "a state entered through its condition is left with it";
}

TEST_F(SornStates, AConditionTrueAtCreationRunsItsTransition) {
    ASSERT_TRUE(make("Item {\n"
                     "    id: root\n"
                     "    opacity: 0\n"
                     "    states: State { name: \"on\"; when: true }\n"
                     "    transitions: Transition { NumberAnimation { target: root; property: "
                     "\"opacity\"; to: 1 } }\n"
                     "}\n"));
    // The state is entered while the document is created, but the opacity keeps its initial 0
    // until the clock moves. So the transition has started and has not been skipped to its end.
    EXPECT_EQ(text("root.state"), "\"on\"");
    EXPECT_EQ(number("root.opacity"), 0);
    advance(250);
    EXPECT_EQ(number("root.opacity"), 1);
}

// ---------------------------------------------------------------------------------------------
// Which transition runs: the first one in the list whose `from` and `to` serve the change; ""
// and "*" serve any state.

struct MatchCase {
    const char* name;
    // Null leaves the property out of the document, while "" writes it as an empty string; both
    // must match any state.
    const char* from;
    const char* to;
    // Here and in `after`, "" is the default state, in which no State object holds.
    const char* before;
    const char* after;
    // True if the first transition, the one with `from` and `to`, has to serve the change; false
    // if the catch-all after it does.
    bool runs;
};

void PrintTo(const MatchCase& c, std::ostream* os) {
    *os << c.name;
}

class TransitionMatch : public SornStates, public ::testing::WithParamInterface<MatchCase> {};

TEST_P(TransitionMatch, ServesTheChangesItNames) {
    const MatchCase& c = GetParam();
    // The pieces for `from` and `to` are built separately, so each can be missing without leaving
    // a stray separator in the source.
    const std::string fromTo =
        std::string(c.from ? "from: \"" + std::string(c.from) + "\"; " : "") +
        (c.to ? "to: \"" + std::string(c.to) + "\"; " : "");
    ASSERT_TRUE(
        make("Item {\n"
             "    id: root\n"
             "    property real ran: 0\n"
             "    states: [State { name: \"a\" }, State { name: \"b\" }]\n"
             "    transitions: [\n"
             "        Transition { " +
             fromTo +
             "PropertyAction { target: root; property: \"ran\"; value: 1 } },\n"
             "        Transition { PropertyAction { target: root; property: \"ran\"; value: 2 } }\n"
             "    ]\n"
             "}\n"));
    set("state", OvTevValue(OvString(c.before).units()));
    set("ran", OvTevValue(0));
    set("state", OvTevValue(OvString(c.after).units()));
    // Reaching the `before` state may itself run a transition and write 1 or 2, so the property
    // was set back to 0 ahead of the change under test. No clock step is needed, because a
    // PropertyAction takes effect as soon as its transition starts.
    EXPECT_EQ(number("root.ran"), c.runs ? 1 : 2)
        << "the catch-all second transition runs otherwise";
}

// As an example, ToNamesTheEnd goes from "b" to "a". The first transition wants "b" as its end and
// does not fit, so the second writes 2. In BothNamedOtherStart the end fits but the start is the
// default state, and one match of two is not enough.
INSTANTIATE_TEST_SUITE_P(
    States, TransitionMatch,
    ::testing::Values(MatchCase{"NoFromServesAnyStart", nullptr, "b", "a", "b", true},
                      MatchCase{"NoFromFromDefault", nullptr, "b", "", "b", true},
                      MatchCase{"ToNamesTheEnd", nullptr, "b", "b", "a", false},
                      MatchCase{"NoToServesAnyEnd", "a", nullptr, "a", "", true},
                      MatchCase{"FromNamesTheStart", "a", nullptr, "b", "a", false},
                      MatchCase{"EmptyMeansAny", "", "", "a", "b", true},
                      MatchCase{"StarMeansAny", "*", "*", "", "a", true},
                      MatchCase{"StarToNamed", "*", "a", "b", "a", true},
                      MatchCase{"StarToNamedOther", "*", "a", "a", "", false},
                      MatchCase{"BothNamed", "a", "b", "a", "b", true},
                      MatchCase{"BothNamedOtherStart", "a", "b", "", "b", false}),
    [](const ::testing::TestParamInfo<MatchCase>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------
// Composition

// A number animation on an integer property writes the nearest integer it holds: ends past
// its range saturate. An easing type past every type eases linearly.
TEST_F(SornStates, NumberAnimationOnAnIntegerSaturates) {
    ASSERT_TRUE(make("Item {\n"
                     "    id: root\n"
                     "    property int up: 0\n"
                     "    property int down: 0\n"
                     "    property real eased: 0\n"
                     "    states: State { name: \"go\" }\n"
                     "    transitions: Transition {\n"
                     "        NumberAnimation { target: root; property: \"up\"; to: 1e300; "
                     "duration: 100 }\n"
                     "        NumberAnimation { target: root; property: \"down\"; to: -1e300; "
                     "duration: 100 }\n"
                     "        NumberAnimation { target: root; property: \"eased\"; to: 100; "
                     "duration: 100; easing.type: 1e300 }\n"
                     "    }\n"
                     "}\n"));
    set("state", OvTevValue(std::u16string(u"go")));
    advance(50);
    EXPECT_EQ(number("root.up"), 2147483647);
    EXPECT_EQ(number("root.down"), -2147483648.0);
    EXPECT_DOUBLE_EQ(number("root.eased"), 50);
    advance(60);
    EXPECT_EQ(number("root.up"), 2147483647);
}

TEST_F(SornStates, TransitionAnimationsRunSideBySideAndSequencesCarryTheTimeOver) {
    // The two animations in the transition start together. The second is a chain: a pause until 50
    // ms, an immediate write to q, then r and q moving from 50 to 150 ms.
    ASSERT_TRUE(
        make("Item {\n"
             "    id: root\n"
             "    property real p: 0\n"
             "    property real q: 0\n"
             "    property real r: 0\n"
             "    states: State { name: \"go\" }\n"
             "    transitions: Transition {\n"
             "        id: t\n"
             "        NumberAnimation { target: root; property: \"p\"; to: 100; duration: 100 }\n"
             "        SequentialAnimation {\n"
             "            PauseAnimation { duration: 50 }\n"
             "            PropertyAction { target: root; property: \"q\"; value: 5 }\n"
             "            NumberAnimation { target: root; properties: \"r, q\"; to: 10; duration: "
             "100 }\n"
             "        }\n"
             "    }\n"
             "}\n"));
    auto* t = object<OvSornTransition>("t");
    ASSERT_TRUE(t);
    set("state", OvTevValue(std::u16string(u"go")));
    EXPECT_TRUE(t->isRunning());
    // Stops short of the 50 ms pause, so only p has moved.
    advance(40);
    EXPECT_DOUBLE_EQ(number("root.p"), 40);
    EXPECT_EQ(number("root.q"), 0) << "still in the pause";
    advance(30); // past the pause within one step: 20 ms into the last animation
    EXPECT_DOUBLE_EQ(number("root.p"), 70);
    // The step from 40 to 70 ms crosses the end of the pause, and the 20 ms left over must go to
    // the next animation: a fifth of the way from 0 to 10.
    EXPECT_DOUBLE_EQ(number("root.r"), 2);
    // The start of q has to be read when its animation begins, after the action: 5 plus a fifth of
    // 5 is 6. Read at the start of the transition it would be 0 and give 2.
    EXPECT_DOUBLE_EQ(number("root.q"), 6) << "from the value the action wrote";
    advance(30);
    EXPECT_DOUBLE_EQ(number("root.p"), 100);
    EXPECT_TRUE(t->isRunning()) << "until the longest animation ends";
    // Brings the total to 150 ms, the exact end of the chain.
    advance(50);
    EXPECT_DOUBLE_EQ(number("root.r"), 10);
    EXPECT_DOUBLE_EQ(number("root.q"), 10);
    EXPECT_FALSE(t->isRunning());
}

// A move whose ends are equal still takes its duration, alone and as a step of a sequence.
TEST_F(SornStates, AMoveOfNoDistanceTakesItsDuration) {
    ASSERT_TRUE(make(
        "Item {\n"
        "    id: root\n"
        "    property real p: 0\n"
        "    property real q: 0\n"
        "    states: State { name: \"go\" }\n"
        "    transitions: Transition {\n"
        "        id: t\n"
        "        SequentialAnimation {\n"
        "            NumberAnimation { target: root; property: \"p\"; from: 5; to: 5; "
        "duration: 100 }\n"
        "            NumberAnimation { target: root; property: \"q\"; to: 10; duration: 100 }\n"
        "        }\n"
        "    }\n"
        "    NumberAnimation { id: still; target: root; property: \"p\"; to: 5; duration: 200 }\n"
        "}\n"));
    auto* t = object<OvSornTransition>("t");
    ASSERT_TRUE(t);
    set("state", OvTevValue(std::u16string(u"go")));
    EXPECT_TRUE(t->isRunning());
    EXPECT_EQ(number("root.p"), 5);
    advance(99);
    EXPECT_EQ(number("root.q"), 0) << "the first step still runs";
    advance(51);
    EXPECT_DOUBLE_EQ(number("root.q"), 5);
    advance(50);
    EXPECT_EQ(number("root.q"), 10);
    EXPECT_FALSE(t->isRunning());

    auto* still = object<OvSornNumberAnimation>("still");
    ASSERT_TRUE(still);
    still->start();
    EXPECT_TRUE(still->isRunning());
    advance(199);
    EXPECT_TRUE(still->isRunning());
    advance(1);
    EXPECT_FALSE(still->isRunning());
    EXPECT_EQ(number("root.p"), 5);
}

TEST_F(SornStates, ATransitionStartedAgainByWhatItWritesGoesOnFromThere) {
    // With p at 0 the state "low" already holds at creation, so the first run is under way before
    // the clock is moved.
    ASSERT_TRUE(
        make("Item {\n"
             "    id: root\n"
             "    property real p: 0\n"
             "    states: [State { name: \"low\"; when: root.p < 50 },\n"
             "             State { name: \"high\"; when: root.p >= 50 }]\n"
             "    transitions: Transition {\n"
             "        id: t\n"
             "        NumberAnimation { target: root; property: \"p\"; to: 100; duration: 100 }\n"
             "    }\n"
             "}\n"));
    EXPECT_EQ(text("root.state"), "\"low\"");
    advance(60); // the write of 60 enters "high", which starts the transition again
    EXPECT_EQ(text("root.state"), "\"high\"");
    // The new run starts inside the tick that wrote 60 and must not move p any further within it.
    EXPECT_DOUBLE_EQ(number("root.p"), 60);
    advance(20);
    EXPECT_DOUBLE_EQ(number("root.p"), 68) << "the new run goes from 60 to 100 in 100 ms";
    advance(80);
    // Above 50 the state stays "high", so later writes do not start the transition again and this
    // run can finish.
    EXPECT_EQ(number("root.p"), 100);
    EXPECT_FALSE(object<OvSornTransition>("t")->isRunning());
}

TEST_F(SornStates, ABehaviourWithAnOpacityAnimatorFadesWhatIsWritten) {
    // The Behavior takes over each write to opacity and turns it into a fade. The `visible`
    // binding reads the opacity as it is at the moment, which keeps the picture shown until a
    // fade-out has really ended.
    ASSERT_TRUE(make("Item {\n"
                     "    id: root\n"
                     "    property bool running: false\n"
                     "    Item {\n"
                     "        id: picture\n"
                     "        opacity: root.running ? 1 : 0\n"
                     "        visible: root.running || opacity > 0\n"
                     "        Behavior on opacity { OpacityAnimator { duration: 250 } }\n"
                     "    }\n"
                     "}\n"));
    EXPECT_EQ(number("picture.opacity"), 0);
    EXPECT_EQ(text("picture.visible"), "false");
    set("running", OvTevValue(true));
    // The opacity is still 0 here; the first half of the condition alone makes the picture
    // visible.
    EXPECT_EQ(text("picture.visible"), "true");
    advance(125);
    EXPECT_DOUBLE_EQ(number("picture.opacity"), 0.5);
    set("running", OvTevValue(false));
    // The way back covers only 0.5 but takes 250 ms as well, so half the time leaves 0.25.
    advance(125); // the whole duration for any distance
    EXPECT_DOUBLE_EQ(number("picture.opacity"), 0.25);
    EXPECT_EQ(text("picture.visible"), "true");
    advance(125);
    EXPECT_EQ(number("picture.opacity"), 0);
    EXPECT_EQ(text("picture.visible"), "false");
}

TEST_F(SornStates, TemplatesHandTransitionsTheirTargetAndChanges) {
    ASSERT_TRUE(
        make("Item {\n"
             "    id: view\n"
             "    width: 300\n"
             "    property real position: 0\n"
             "    property Transition push: Transition {\n"
             "        XAnimator { from: view.width; to: 0; duration: 400; easing.type: "
             "Easing.OutCubic }\n"
             "    }\n"
             "    property Transition enter: Transition { SmoothedAnimation { velocity: 5 } }\n"
             "    Item { id: page }\n"
             "}\n"));
    auto* view = dynamic_cast<OvSornItem*>(owned.get());
    auto* page = object<OvSornItem>("page");
    auto* push =
        dynamic_cast<OvSornTransition*>(static_cast<OvObject*>(value("view.push").object().object));
    auto* enter = dynamic_cast<OvSornTransition*>(
        static_cast<OvObject*>(value("view.enter").object().object));
    // A lookup or cast that failed gives null, and this stops the test before any of the pointers
    // is used.
    ASSERT_TRUE(view && page && push && enter);

    // The animator moves the x of the item it is handed, along its curve.
    OvSornAnimationScope slide;
    // The XAnimator names no target of its own, so it takes the one in the scope.
    slide.target = page;
    push->start(slide);
    // The `from` value is written by start() itself, without waiting for a tick, so the page never
    // shows at its old place.
    EXPECT_EQ(page->x(), 300);
    advance(200);
    // OutCubic at half time is 1 - 0.5^3 = 0.875, which leaves 37.5 of the 300.
    EXPECT_DOUBLE_EQ(page->x(), 300 - 300 * 0.875);
    advance(200);
    EXPECT_EQ(page->x(), 0);
    // Changed between two runs: the second start must read the width again and not reuse 300.
    view->setWidth(500);
    push->start(slide);
    EXPECT_EQ(page->x(), 500) << "the ends are bindings";
    // Stopped here so that the slide does not go on during the clock steps below.
    push->stop();

    // Without target or property the animation moves the changes; its speed sets the time.
    OvSornAnimationScope open;
    // The change names the item, the index of its property and the end value 1. The start is left
    // open, so the animation begins at the current position, 0.
    open.changes.push_back(
        {view, view->metaObject()->indexOfProperty("position"), std::nullopt, 1.0});
    enter->start(open);
    // A distance of 1 at a velocity of 5 per second takes 200 ms, so this is half way.
    advance(100);
    EXPECT_DOUBLE_EQ(number("view.position"), 0.5);
    advance(100);
    EXPECT_EQ(number("view.position"), 1);
    EXPECT_FALSE(enter->isRunning());
}

} // namespace

// A behaviour's animation written to again while it runs goes on from where it is: it stays
// running (no stop and start in between) and moves once per tick of the clock.
TEST_F(SornStates, AnAnimationStartedAgainWhileItRunsGoesOnRunning) {
    // The write to goal reaches x through the binding, and the Behavior then animates it. This is
    // the way a running animation gets a new end value.
    ASSERT_TRUE(make("Item {\n"
                     "    id: root\n"
                     "    property real goal: 0\n"
                     "    Item {\n"
                     "        id: box\n"
                     "        x: root.goal\n"
                     "        Behavior on x { NumberAnimation { id: move; duration: 100 } }\n"
                     "    }\n"
                     "}\n"));
    auto* animation = object<OvSornAbstractAnimation>("move");
    ASSERT_TRUE(animation);
    int flips = 0, finished = 0;
    // This signal fires on starting as well as on stopping, so a full run adds two flips and a
    // hidden stop and start would show up as extra ones.
    OvObject::connect(animation, animation->metaObject()->indexOfSignal("runningChanged"), nullptr,
                      [&](void**) { ++flips; });
    OvObject::connect(animation, animation->metaObject()->indexOfSignal("finished"), nullptr,
                      [&](void**) { ++finished; });
    // Each write begins a new 100 ms stretch from the current x. From 50 towards 0, 50 ms give 25;
    // from there towards 40 the full 100 ms give 40. These three writes are one run for the
    // signals, with two flips and one finish. The write after it finds the animation at rest and
    // starts a second run, ending at four flips and two finishes.
    const struct {
        double goal; // < 0: no write
        double advance;
        double x;
        bool running;
        int flips, finished;
    } steps[] = {
        {100, 0, 0, true, 1, 0},  {-1, 50, 50, true, 1, 0},  {0, 0, 50, true, 1, 0},
        {-1, 50, 25, true, 1, 0}, {40, 0, 25, true, 1, 0},   {-1, 100, 40, false, 2, 1},
        {0, 0, 40, true, 3, 1},   {-1, 100, 0, false, 4, 2},
    };
    for (const auto& s : steps) {
        // Adds the row to every failure message below, since the checks look the same for all
        // rows.
        SCOPED_TRACE("goal " + std::to_string(s.goal) + ", advance " + std::to_string(s.advance));
        // 0 is a real goal in this table, so only negative numbers can mean that nothing is
        // written.
        if (s.goal >= 0) set("goal", OvTevValue(s.goal));
        // Rows without an advance check the state right after the write: x unmoved and the
        // animation running.
        if (s.advance > 0) advance(s.advance);
        EXPECT_DOUBLE_EQ(number("box.x"), s.x);
        EXPECT_EQ(animation->isRunning(), s.running);
        EXPECT_EQ(flips, s.flips);
        EXPECT_EQ(finished, s.finished);
    }
}
