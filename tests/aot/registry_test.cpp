// The compiled-unit registry through the engine's cache hook.

#include "buttonfixture.h"

#include <orva/tev/ovtevaotcontext.h>
#include <orva/tev/ovtevregistration.h>

#include <gtest/gtest.h>

#include <cstring>
#include <set>

namespace {

// Null means that no unit matches the URL; otherwise the pointer is the registry's own record, so
// tests can compare identity.
const OvTevPrivate::CachedTevUnit* lookup(const char* url) {
    return OvTevPrivate::findCachedTevUnit(OvUrl(url));
}

using Registry = AotButtonFixture<>;

TEST_F(Registry, UrlsFindButtonsRecordOnlyByExactSchemeAndCleanedPath) {
    const OvTevPrivate::CachedTevUnit* button =
        lookup("pak:/orva/imports/OrvaSorn/Controls/Ostrel/Button.tev");
    // The checks after this one read through the pointer, so a null record has to end the test
    // here.
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(std::memcmp(button->unit, "ovxcdata", 8), 0);
    EXPECT_EQ(button->reserved, nullptr);
    // Rows are other spellings of the Button path or near misses. %42 decodes to "B", so
    // %42utton.tev is found, while button.tev differs in case and is not. The last row cleans to
    // the folder, which has no unit.
    struct Case {
        const char* url;
        bool found;
    } cases[] = {
        {"pak:/orva/imports/OrvaSorn/Controls/Ostrel/./Button.tev", true},
        {"pak:/orva/imports//OrvaSorn/Controls//Ostrel/Button.tev", true},
        {"pak://orva/imports/OrvaSorn/Controls/Ostrel/Button.tev", false}, // "orva" is the host
        {"pak:orva/imports/OrvaSorn/Controls/Ostrel/Button.tev", true},    // "/" added in front
        {"pak:/orva/imports/OrvaSorn/Controls/Ostrel/%42utton.tev", true}, // fully decoded
        {"pak:/orva/imports/OrvaSorn/Controls/Ostrel/Button.tev?x#y", true},
        {"file:///orva/imports/OrvaSorn/Controls/Ostrel/Button.tev", false},
        {"pak:/orva/imports/OrvaSorn/Controls/Ostrel/button.tev", false},
        {"pak:/Orva/imports/OrvaSorn/Controls/Ostrel/Button.tev", false},
        {"pak:", false},
        {"pak:/orva/imports/OrvaSorn/Controls/Ostrel/Nothing.tev", false},
        // Around the folder every path shares and the ends of the name order.
        {"pak:/orva/imports/OrvaSorn/Controls/Ostrel/Button", false},
        {"pak:/orva/imports/OrvaSorn/Controls/Ostrel/Button.tevx", false},
        {"pak:/orva/imports/OrvaSorn/Controls/Ostrel/", false},
        {"pak:/orva/imports/OrvaSorn/Controls/", false},
        {"pak:/orva/imports/OrvaSorn/Controls/Ostrel/AAA.tev", false},
        {"pak:/orva/imports/OrvaSorn/Controls/Ostrel/~.tev", false},
        {"pak:/orva/imports/OrvaSorn/Controls/Ostrel/B%C3%BCtton.tev", false},
        {"pak:/orva/imports/OrvaSorn/Controls/Ostrel/Button.tev/..", false},
    };
    for (const Case& c : cases) {
        const OvTevPrivate::CachedTevUnit* found = lookup(c.url);
        // A match has to be the very same record, so finding another unit's record fails just as
        // finding none does.
        EXPECT_EQ(found, c.found ? button : nullptr) << c.url;
    }
}

TEST_F(Registry, EveryUnitHasARecordOfItsOwn) {
    std::set<const OvTevPrivate::CachedTevUnit*> records;
    for (const std::string& name : aotUnitNames()) {
        const OvTevPrivate::CachedTevUnit* record = lookup(aotUnitUrl(name).c_str());
        ASSERT_NE(record, nullptr) << name;
        // insert reports false for a pointer already in the set, so two names that share a record
        // fail at the second name.
        EXPECT_TRUE(records.insert(record).second) << name;
    }
}

TEST_F(Registry, EveryUnitsTableIsSortedAndClosed) {
    for (const std::string& name : aotUnitNames()) {
        const OvTevPrivate::CachedTevUnit* record = lookup(aotUnitUrl(name).c_str());
        ASSERT_NE(record, nullptr) << name;
        const OvTevPrivate::AOTCompiledFunction* e = record->aotCompiledFunctions;
        ASSERT_NE(e, nullptr) << name;
        // Starting at -1 lets index 0 pass the strict comparison, which also rejects duplicates:
        // 0, 2, 2 fails at the third entry.
        std::intptr_t previous = -1;
        // The table carries no length. A null functionPtr ends it, and without that entry the loop
        // would run past the array.
        for (; e->functionPtr; ++e) {
            EXPECT_GT(e->functionIndex, previous) << name;
            EXPECT_TRUE(e->argumentTypes.empty()) << name;
            EXPECT_TRUE(e->returnType.isValid()) << name;
            previous = e->functionIndex;
        }
        // Here e stands on the closing entry, which must hold index 0, void and no arguments. An
        // empty table comes straight here.
        EXPECT_EQ(e->functionIndex, 0) << name;
        EXPECT_EQ(e->returnType, OvMetaType::fromType<void>()) << name;
        EXPECT_TRUE(e->argumentTypes.empty()) << name;
    }
}

} // namespace
