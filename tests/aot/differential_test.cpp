// Every native binding of every unit against the interpreter on the same objects, over a table
// of property states: the results must be identical, numbers bit for bit (any NaN matches any NaN).

#include "messagelog.h"
#include "support.h"

#include <orva/core/ovmetaobject.h>
#include <orva/tev/ovtevaottesting.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <set>

namespace {

using OvTevAotTesting::Mode;

const double nan = std::numeric_limits<double>::quiet_NaN();
const double inf = std::numeric_limits<double>::infinity();
const double numbers[] = {nan, +0.0, -0.0, inf, -inf, 1.5, 44, -7, 2147483648.0};
const char* texts[] = {"", "0", "Button"};

// The language has one NaN: the sign of a NaN is nothing a document can see, and the C++
// compiler may move a negation onto a constant factor ((-x) * c as x * -c), which keeps every
// other value but not a NaN's sign.
bool sameBits(double a, double b) {
    if (std::isnan(a) && std::isnan(b)) return true;
    return std::memcmp(&a, &b, sizeof a) == 0;
}

std::string describe(const OvTevAotTesting::Result& r) {
    if (!r.ok) return "error";
    std::string out = r.undefined ? "undefined " : "";
    if (const double* d = r.value.get<double>()) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%a", *d);
        return out + buf;
    }
    return out + (r.value.typeName() ? r.value.typeName() : "invalid") + " " +
           r.value.toString().toStdString();
}

bool identical(const OvTevAotTesting::Result& a, const OvTevAotTesting::Result& b) {
    if (a.ok != b.ok) return false;
    if (!a.ok) return true;
    if (a.undefined != b.undefined) return false;
    const double* x = a.value.get<double>();
    const double* y = b.value.get<double>();
    if (x || y) return x && y && sameBits(*x, *y);
    return a.value == b.value;
}

// State `s` of the table: every writable bool, number, text and item property of the control
// gets a value chosen by `s` and the property's position, so that neighbours differ.
void applyState(OvObject* control, int s) {
    const OvMetaObject* mo = control->metaObject();
    for (int i = 0; i < mo->propertyCount(); ++i) {
        const OvMetaObject::PropertyData* p = mo->property(i);
        if (!(p->flags & OvMetaObject::Writable)) continue;
        const OvMetaType type = mo->propertyType(i);
        if (type == OvMetaType::fromType<bool>()) {
            bool v = ((s >> (i % 5)) & 1) != 0;
            OvMetaObject::writeProperty(control, i, &v);
        } else if (type == OvMetaType::fromType<double>()) {
            double v = numbers[(s + i) % std::size(numbers)];
            OvMetaObject::writeProperty(control, i, &v);
        } else if (type == OvMetaType::fromType<OvString>() && p->name == "text") {
            OvString v(texts[s % std::size(texts)]);
            OvMetaObject::writeProperty(control, i, &v);
        } else if ((type.flags() & OvMetaTypeInterface::PointerToOvObject) && s % 7 == 6 &&
                   (p->name == "background" || p->name == "indicator")) {
            void* null = nullptr;
            OvMetaObject::writeProperty(control, i, &null); // a null item
        }
    }
}

class Differential : public MessageChecked<::testing::TestWithParam<std::string>> {};

TEST_P(Differential, EveryNativeBindingMatchesTheInterpreter) {
    auto engine = aotMakeEngine();
    messageLog.watch(*engine);
    std::string error;
    std::unique_ptr<OvObject> control(aotMakeControl(*engine, GetParam(), error));
    ASSERT_NE(control, nullptr) << error;
    const std::vector<OvTevAotTesting::BindingSite> sites =
        OvTevAotTesting::nativeBindings(engine.get(), control.get());
    ASSERT_FALSE(sites.empty()) << "the unit of " << GetParam() << " came without native bindings";
    // The states that null the background or the indicator make the bindings of the controls
    // that read them unguarded fail.
    const std::set<std::string> readUnguarded = {"CheckDelegate", "DelayButton", "Dial",
                                                 "RadioDelegate", "Switch",      "SwitchDelegate"};
    if (readUnguarded.count(GetParam()))
        expectMessageMatching(
            "^pak:/orva/imports/OrvaSorn/Controls/Ostrel/" + GetParam() +
            "\\.tev:[0-9]+:[0-9]+: TypeError: Cannot read property '[a-zA-Z]+' of null$");
    int compared = 0;
    for (int state = 0; state < 24; ++state) {
        if (state > 0) applyState(control.get(), state);
        for (const OvTevAotTesting::BindingSite& site : sites) {
            const auto native = OvTevAotTesting::evaluate(engine.get(), site, Mode::Native);
            const auto interpreted =
                OvTevAotTesting::evaluate(engine.get(), site, Mode::Interpreter);
            EXPECT_TRUE(identical(native, interpreted))
                << GetParam() << " function " << site.function << " (" << site.property
                << ") in state " << state << ": native " << describe(native) << ", interpreter "
                << describe(interpreted) << " " << interpreted.error << " | " << native.error;
            ++compared;
        }
    }
    EXPECT_GT(compared, 0);
}

INSTANTIATE_TEST_SUITE_P(Units, Differential, ::testing::ValuesIn(aotUnitNames()),
                         [](const auto& info) { return info.param; });

} // namespace
