#include "fixturetypes.h"
#include "messagelog.h"

#include <orva/tev/ovtevengine.h>
#include <orva/tev/ovtevregistration.h>
#include <orva/tev/ovtevtyperegistry.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

// A test fails on any message of the engine it does not declare.
class Engine : public MessageChecked<> {
protected:
    void SetUp() override {
        registerFixtureTypes();
        messageLog.watch(engine);
    }
    FixtureNode* make(const std::string& body) {
        std::string error;
        OvObject* root = engine.createFromSource("import Test.Fixture\n" + body,
                                                 OvUrl("file:///fixture/doc.tev"), error);
        EXPECT_TRUE(root) << error;
        owned.reset(root);
        return static_cast<FixtureNode*>(root);
    }
    double number(OvObject* scope, const char* expression) {
        OvTevValue v;
        std::string error;
        EXPECT_TRUE(engine.evaluate(scope, expression, v, error)) << error;
        return v.toNumber();
    }

    // Writes the files (name and text) into a folder of the test's own, removed at its end, and
    // makes the document "main.tev" of it.
    FixtureNode* makeFromFiles(const std::vector<std::pair<std::string, std::string>>& files) {
        std::string error;
        owned.reset(createFromFiles(files, error));
        EXPECT_TRUE(owned) << error;
        return static_cast<FixtureNode*>(owned.get());
    }
    OvObject* createFromFiles(const std::vector<std::pair<std::string, std::string>>& files,
                              std::string& error, const std::string& main = "main.tev") {
        namespace fs = std::filesystem;
        folder = fs::path(::testing::TempDir()) /
                 ("ostrel-engine-" +
                  std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                  "-" + std::to_string(::getpid()));
        fs::create_directories(folder);
        for (const auto& [name, text] : files)
            std::ofstream(folder / name) << text;
        return engine.create(OvUrl::fromLocalFile(OvString((folder / main).string().c_str())),
                             error);
    }
    void TearDown() override {
        if (!folder.empty()) std::filesystem::remove_all(folder);
    }

    // Declared before `owned` because members are destroyed in reverse order: the objects go
    // first, while the engine they came from still exists.
    OvTevEngine engine;
    std::unique_ptr<OvObject> owned;
    std::filesystem::path folder;
};

} // namespace

TEST_F(Engine, ConstantsBindingsAndChildren) {
    // The bindings form a chain across objects: `top.width` feeds `a.width`, which feeds
    // `b.width`. Ids are visible from every object of the document.
    FixtureNode* root = make(R"(Node {
    id: top
    width: 5
    label: "x" + width
    Node { id: a; width: top.width * 2 }
    Node { id: b; width: a.width + 1; buddy: a }
})");
    ASSERT_EQ(root->nodes.size(), 2u);
    auto* a = static_cast<FixtureNode*>(root->nodes[0]);
    auto* b = static_cast<FixtureNode*>(root->nodes[1]);
    EXPECT_EQ(root->label().toStdString(), "x5");
    EXPECT_EQ(a->width(), 10);
    EXPECT_EQ(b->width(), 11);
    EXPECT_EQ(b->buddy(), a);
    EXPECT_EQ(a->parent(), root); // children belong to the object they are written in

    std::string error;
    // One write has to run through the whole chain: 7 gives `a` 7 * 2 = 14, and that gives `b` 14
    // + 1 = 15.
    ASSERT_TRUE(engine.setProperty(root, "width", OvTevValue(7.0), error)) << error;
    EXPECT_EQ(root->label().toStdString(), "x7");
    EXPECT_EQ(a->width(), 14);
    EXPECT_EQ(b->width(), 15);
    // The lookup starts at `b`, not at the root, and still finds its sibling through the ids of
    // the document they share.
    EXPECT_EQ(engine.objectById(b, "a"), a);
    EXPECT_EQ(number(root, "b.width - a.width"), 1);
}

TEST_F(Engine, ShortCircuitedReadsStopCounting) {
    FixtureNode* root = make(R"(Node {
    id: top
    flag: true
    width: flag ? other.width : 3
    Node { id: other; width: 50 }
})");
    auto* other = static_cast<FixtureNode*>(root->nodes[0]);
    EXPECT_EQ(root->width(), 50);
    std::string error;
    ASSERT_TRUE(engine.setProperty(root, "flag", OvTevValue(false), error));
    EXPECT_EQ(root->width(), 3);
    // With the flag false the result is 3 whatever `other.width` is, so the value alone could not
    // reveal a needless evaluation. The write counter can.
    const int writes = root->widthWrites;
    ASSERT_TRUE(engine.setProperty(other, "width", OvTevValue(60.0), error));
    EXPECT_EQ(root->widthWrites, writes); // the other branch's read is no longer followed
    // The change to 60 was not followed while the read was skipped, so this evaluation has to read
    // the property anew and not reuse the 50 seen before.
    ASSERT_TRUE(engine.setProperty(root, "flag", OvTevValue(true), error));
    EXPECT_EQ(root->width(), 60);
}

// Reads are looked up once per site and type of object: each kind of value reads as it is,
// a site meeting an object of another type looks again, and every read follows its changes.
TEST_F(Engine, PreparedReadsOfEachKindFollowTheObjectsType) {
    // `thing` holds the attached `Tag` or the child node, depending on the flag. The same two read
    // sites, `thing.name` and `thing.width`, therefore meet objects of two classes, and each class
    // has only one of the two properties.
    FixtureNode* root = make(R"(Node {
    flag: true
    source: "a.png"
    buddy: child
    property var thing: flag ? child.Tag : child
    label: width + "," + flag + "," + buddy.width + "," + (buddy.buddy ? buddy.buddy.width : buddy.buddy) + "," + source + "," + thing.name + ","
        + thing.width
    Node { id: child; width: 2.5; Tag.name: "t" }
})");
    auto* child = static_cast<FixtureNode*>(root->nodes[0]);
    // The root's width is not set in the document, so 100 is a node's starting value. An unset
    // object property prints as null, a missing property as undefined, and the relative source is
    // resolved against the document's URL.
    EXPECT_EQ(root->label().toStdString(), "100,true,2.5,null,file:///fixture/a.png,t,undefined");
    std::string error;
    ASSERT_TRUE(engine.setProperty(root, "flag", OvTevValue(false), error)) << error;
    EXPECT_EQ(root->label().toStdString(),
              "100,false,2.5,null,file:///fixture/a.png,undefined,2.5");
    ASSERT_TRUE(engine.setProperty(child, "width", OvTevValue(4.0), error)) << error;
    EXPECT_EQ(root->label().toStdString(), "100,false,4,null,file:///fixture/a.png,undefined,4");
    // Now `buddy.buddy` is the root itself, so the label reads the root's own width twice:
    // directly and by way of the child. The later write of 1 must change both places.
    ASSERT_TRUE(engine.setProperty(child, "buddy", OvTevValue(OvTevObjectRef{root}), error))
        << error;
    ASSERT_TRUE(engine.setProperty(root, "flag", OvTevValue(true), error)) << error;
    EXPECT_EQ(root->label().toStdString(), "100,true,4,100,file:///fixture/a.png,t,undefined");
    ASSERT_TRUE(engine.setProperty(root, "width", OvTevValue(1.0), error)) << error;
    EXPECT_EQ(root->label().toStdString(), "1,true,4,1,file:///fixture/a.png,t,undefined");
}

// A read that a condition skips stops counting and counts again when the condition comes back,
// however often it flips; the object of a skipped read may be destroyed meanwhile.
TEST_F(Engine, SkippedReadsCountAgainWhenTheirConditionReturns) {
    FixtureNode* root = make(R"(Node {
    flag: true
    width: flag ? a.width : b.width
    Node { id: a; width: 1 }
    Node { id: b; width: 10 }
})");
    auto* a = static_cast<FixtureNode*>(root->nodes[0]);
    auto* b = static_cast<FixtureNode*>(root->nodes[1]);
    struct Step {
        OvObject* object;
        const char* property;
        OvTevValue value;
        double width;
        bool evaluated;
    };
    const Step steps[] = {
        {a, "width", 2.0, 2, true},   {b, "width", 11.0, 2, false}, {root, "flag", false, 11, true},
        {a, "width", 3.0, 11, false}, {b, "width", 12.0, 12, true}, {root, "flag", true, 3, true},
        {b, "width", 13.0, 3, false}, {a, "width", 4.0, 4, true},   {root, "flag", false, 13, true},
        {a, "width", 5.0, 13, false},
    };
    std::string error;
    for (const Step& s : steps) {
        const int writes = root->widthWrites;
        ASSERT_TRUE(engine.setProperty(s.object, s.property, s.value, error)) << error;
        EXPECT_EQ(root->width(), s.width) << s.property << " " << s.value.debugString();
        EXPECT_EQ(root->widthWrites, writes + (s.evaluated ? 1 : 0))
            << s.property << " " << s.value.debugString();
    }
    delete a;
    ASSERT_TRUE(engine.setProperty(b, "width", OvTevValue(14.0), error)) << error;
    EXPECT_EQ(root->width(), 14);
    expectMessage("/fixture/doc.tev:4:5: TypeError: Cannot read property 'width' of null");
    ASSERT_TRUE(engine.setProperty(root, "flag", OvTevValue(true), error)) << error;
    EXPECT_EQ(root->width(), 0); // `a` reads as null now: an error, the default written
}

TEST_F(Engine, KeptDependenciesFollowEachChangeOnce) {
    // One branch reads `a.width` twice, and the other reads the same two properties in reverse
    // order. Neither may lead to a second evaluation for a single change.
    FixtureNode* root = make(R"(Node {
    flag: true
    width: flag ? a.width + a.width + b.width : b.width - a.width
    Node { id: a; width: 1 }
    Node { id: b; width: 10 }
})");
    auto* a = static_cast<FixtureNode*>(root->nodes[0]);
    auto* b = static_cast<FixtureNode*>(root->nodes[1]);
    std::string error;
    // A fatal assertion in a lambda returns from the lambda only, so after a failed write the test
    // itself goes on.
    auto set = [&](OvObject* o, const char* name, OvTevValue v) {
        ASSERT_TRUE(engine.setProperty(o, name, v, error)) << error;
    };
    // Each change, one evaluation, however often the reads were made again before.
    struct Step {
        OvObject* object;
        const char* property;
        OvTevValue value;
        double width;
    };
    // Follow the values from a = 1 and b = 10: a = 2 gives 2 + 2 + 10 = 14. Later, with a = 4 and
    // b = 20, the flag turns the sum of 28 into 20 - 4 = 16.
    const Step steps[] = {
        {a, "width", 2.0, 14}, {a, "width", 3.0, 16},     {b, "width", 20.0, 26},
        {a, "width", 4.0, 28}, {root, "flag", false, 16}, // the same reads in another order
        {a, "width", 5.0, 15}, {b, "width", 30.0, 25},    {a, "width", 6.0, 24},
    };
    for (const Step& s : steps) {
        const int writes = root->widthWrites;
        set(s.object, s.property, s.value);
        EXPECT_EQ(root->width(), s.width);
        // Exactly one more write is expected, even though `a.width` is read twice in the first
        // branch.
        EXPECT_EQ(root->widthWrites, writes + 1);
    }
    // A connection ended from outside is made again by the next evaluation.
    EXPECT_TRUE(OvObject::disconnect(a, a->metaObject()->indexOfSignal("widthChanged")));
    set(a, "width", 7.0);
    // With its connection cut, the change of `a` to 7 goes unnoticed: the width stays at 30 - 6 =
    // 24, where an evaluation would have given 23.
    EXPECT_EQ(root->width(), 24);
    set(b, "width", 40.0);
    // The change of `b` is still followed and evaluates the whole expression, which picks up the
    // missed value: 40 - 7 = 33. Reading `a` again also restores its connection.
    EXPECT_EQ(root->width(), 33);
    set(a, "width", 8.0);
    // This shows that the connection is back: 40 - 8 = 32 follows from a change of `a` alone.
    EXPECT_EQ(root->width(), 32);
}

// A binding's list is written into what it wrote before where the shape allows; each write
// must still hold exactly the new list.
TEST_F(Engine, ListsWrittenAgainHoldTheNewValue) {
    // The root's own width selects the shape of the list. It is not set here and starts at 100, so
    // the list written at creation is the one of the last branch.
    FixtureNode* root = make(R"(Node {
    flag: true
    items: width == 0 ? [{"a": flag}, {"b": flag}]
         : width == 1 ? [{"a": !flag}, {"b": 2}]
         : width == 2 ? [{"b": flag}, {"a": flag}]
         : width == 3 ? [{"a": flag, "b": 1}]
         : width == 4 ? [{"a": flag, "a": 3}, {"b": "x"}]
         : width == 5 ? [[flag], "text", 5]
         : [[!flag, 1], "text", {"c": null}]
})");
    // Entries are assigned in order, so a key given twice would keep its last value, as the
    // document's `{"a": flag, "a": 3}` does.
    auto map = [](std::initializer_list<std::pair<const char*, OvVariant>> entries) {
        OvVariantMap m;
        for (const auto& [k, v] : entries)
            m[OvString(k)] = v;
        return OvVariant(m);
    };
    auto list = [](std::initializer_list<OvVariant> entries) {
        return OvVariant(OvList<OvVariant>(entries));
    };
    struct Step {
        double width;
        bool flag;
        OvVariant items;
    };
    // Order matters, because each list is written over the one left by the step before: same
    // shape, changed value type, swapped keys, fewer entries, nested lists, then back to the first
    // shape. Document numbers arrive as doubles, and null as a null object pointer.
    const Step steps[] = {
        {0, true, list({map({{"a", true}}), map({{"b", true}})})},
        {0, false, list({map({{"a", false}}), map({{"b", false}})})},
        {1, false, list({map({{"a", true}}), map({{"b", 2.0}})})}, // a truth value becomes a number
        {2, false, list({map({{"b", false}}), map({{"a", false}})})}, // other keys at each place
        {3, true, list({map({{"a", true}, {"b", 1.0}})})},            // shorter, two keys
        {4, true,
         list({map({{"a", 3.0}}), map({{"b", OvString("x")}})})}, // a key twice: last value
        {5, true, list({list({true}), OvString("text"), 5.0})},
        {6, true,
         list({list({false, 1.0}), OvString("text"),
               map({{"c", static_cast<OvObject*>(nullptr)}})})},
        {5, false, list({list({false}), OvString("text"), 5.0})},
        {0, true, list({map({{"a", true}}), map({{"b", true}})})},
    };
    std::string error;
    for (const Step& s : steps) {
        // Width and flag are set separately, so a list of the new shape with the old flag can be
        // written in between. Only the state after both writes is compared.
        ASSERT_TRUE(engine.setProperty(root, "width", OvTevValue(s.width), error)) << error;
        ASSERT_TRUE(engine.setProperty(root, "flag", OvTevValue(s.flag), error)) << error;
        EXPECT_TRUE(OvVariant(root->items()) == s.items)
            << "width " << s.width << ", flag " << s.flag;
    }
}

TEST_F(Engine, UndefinedResetsAndErrorsKeepTheValue) {
    std::vector<std::string> messages;
    engine.setMessageHandler([&](const std::string& m) { messages.push_back(m); });
    FixtureNode* root = make(R"(Node {
    flag: false
    width: flag ? undefined : 20
    label: missing.name
    Node { width: 9 }
})");
    EXPECT_EQ(root->width(), 20);
    std::string error;
    ASSERT_TRUE(engine.setProperty(root, "flag", OvTevValue(true), error));
    // Undefined does not leave the former 20 in place: it resets the property to its starting
    // value of 100. No message comes from this; the single one collected belongs to `label`.
    EXPECT_EQ(root->width(), 100); // reset
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "/fixture/doc.tev:5:5: ReferenceError: missing is not defined");
    EXPECT_TRUE(root->label().isEmpty());
    EXPECT_EQ(static_cast<FixtureNode*>(root->nodes[0])->width(), 9); // the rest goes on
    // A binding that fails at run time is only reported as a message. It neither stops creation
    // nor puts the engine into an error state.
    EXPECT_FALSE(engine.hasError());
}

TEST_F(Engine, AssignmentRemovesTheBinding) {
    FixtureNode* root = make(R"(Node {
    id: top
    flag: false
    width: flag ? 1 : 2
})");
    std::string error;
    // The assignment takes the binding away. If it were still there, the flag change that follows
    // would write 1 over the 42.
    ASSERT_TRUE(engine.setProperty(root, "width", OvTevValue(42.0), error));
    ASSERT_TRUE(engine.setProperty(root, "flag", OvTevValue(true), error));
    EXPECT_EQ(root->width(), 42);
}

TEST_F(Engine, AttachedObjectsAreMadeOnceAndOwned) {
    // The counter is static and shared by all tests of the process, so it has to be zeroed before
    // the document is created.
    FixtureTag::made = 0;
    FixtureNode* root = make(R"(Node {
    Tag.name: "root"
    label: Tag.name + "/" + child.Tag.name
    Node { id: child; Tag.name: "child" }
})");
    EXPECT_EQ(root->label().toStdString(), "root/child");
    // Setting `Tag.name` and reading it from a binding both need the attached object, yet the two
    // nodes get one each.
    EXPECT_EQ(FixtureTag::made, 2);
    auto* child = static_cast<FixtureNode*>(root->nodes[0]);
    // The attached object is a child of the node it is attached to, which is how it is owned and
    // ends with it.
    auto tags = std::count_if(child->children().begin(), child->children().end(),
                              [](OvObject* o) { return ovobject_cast<FixtureTag*>(o) != nullptr; });
    EXPECT_EQ(tags, 1);
    std::string error;
    // A dotted name passes through the attached object to its property. The existing object is
    // found again, so the count of 2 below does not grow.
    ASSERT_TRUE(engine.setProperty(child, "Tag.name", OvTevValue(u"renamed"), error)) << error;
    EXPECT_EQ(root->label().toStdString(), "root/renamed");
    EXPECT_EQ(FixtureTag::made, 2);
}

// Each engine keeps its own data for an object (one in the object's slot, another beside it),
// and either may go first: the object's or the engine's end drops what was kept.
TEST_F(Engine, ObjectsTouchedByTwoEnginesWhicheverEndsFirst) {
    const OvMetaObject* tag = &FixtureTag::staticMetaObject;
    for (const bool otherEngineEndsFirst : {true, false}) {
        auto other = std::make_unique<OvTevEngine>();
        messageLog.watch(*other);
        std::string error;
        std::unique_ptr<OvObject> theirs(other->createFromSource(
            "import Test.Fixture\nNode { Tag.name: \"theirs\"; label: Tag.name }",
            OvUrl("file:///fixture/other.tev"), error));
        ASSERT_TRUE(theirs) << error;
        FixtureNode* ours = make("Node { Tag.name: \"ours\"; label: Tag.name }");
        FixtureTag::made = 0;
        auto* ourTagOfTheirs = static_cast<FixtureTag*>(engine.attachedObject(theirs.get(), tag));
        auto* theirTagOfOurs = static_cast<FixtureTag*>(other->attachedObject(ours, tag));
        ASSERT_TRUE(ourTagOfTheirs && theirTagOfOurs);
        EXPECT_EQ(FixtureTag::made, 2) << "an attached object per engine";
        EXPECT_EQ(engine.attachedObject(theirs.get(), tag), ourTagOfTheirs);
        EXPECT_NE(other->attachedObject(theirs.get(), tag), ourTagOfTheirs);
        ourTagOfTheirs->setName(OvString("changed"));
        EXPECT_EQ(static_cast<FixtureNode*>(theirs.get())->label().toStdString(), "theirs");
        if (otherEngineEndsFirst) {
            other.reset();
            ASSERT_TRUE(engine.setProperty(ours, "Tag.name", OvTevValue(u"again"), error)) << error;
            EXPECT_EQ(ours->label().toStdString(), "again");
            EXPECT_EQ(engine.attachedObject(theirs.get(), tag, false), ourTagOfTheirs);
            theirs.reset();
        } else {
            theirs.reset();
            owned.reset();
            EXPECT_TRUE(other->attachedObject(make("Node {}"), tag));
            other.reset();
        }
    }
}

TEST_F(Engine, DeclaredPropertiesNotify) {
    FixtureNode* root = make(R"(Node {
    property int count: 3
    property string suffix: "s"
    readonly property real half: count / 2
    label: count + suffix
})");
    EXPECT_EQ(root->label().toStdString(), "3s");
    EXPECT_EQ(number(root, "half"), 1.5);
    std::string error;
    // The int property cuts 2.9 down to 2, and its dependents see the stored value: the label
    // becomes "2s" and `half` 2 / 2 = 1, not 1.45.
    ASSERT_TRUE(engine.setProperty(root, "count", OvTevValue(2.9), error));
    EXPECT_EQ(root->label().toStdString(), "2s"); // int property: ToInt32
    EXPECT_EQ(number(root, "half"), 1);
}

// Enumeration keys of a class and its base, and a key the class lacks, read the same on every
// evaluation.
TEST_F(Engine, EnumerationKeysReadAgain) {
    // `pick` takes part in the label only to force new evaluations, so that the enumeration reads
    // before it are repeated. `Loud` gives 7 through `Node` and 9 through `TaggedNode`: the
    // class's own key comes before its base's.
    FixtureNode* root = make(R"(Node {
    property int pick: 0
    label: Node.Loud + "/" + TaggedNode.Loud + "/" + TaggedNode.Soft + "/" + TaggedNode.Quiet + "/" + Node.Soft + "/" + pick
})");
    for (int pick : {0, 1, 2}) {
        std::string error;
        ASSERT_TRUE(engine.setProperty(root, "pick", OvTevValue(double(pick)), error)) << error;
        EXPECT_EQ(root->label().toStdString(), "7/9/1/0/undefined/" + std::to_string(pick));
    }
}

TEST_F(Engine, InterceptorsSeeWrittenValues) {
    // The binding yields "pak:/a/b", and the interceptor changes that on its way to the property.
    // The property then holds the changed text, not the binding's own result.
    FixtureNode* root = make(R"(Node {
    source: "pak:/a/" + label
    label: "b"
    Rewriter on source { }
})");
    EXPECT_EQ(root->source().toString().toStdString(), "pak:/a/b.seen");
}

TEST_F(Engine, EnumerationsAndErrorsOfDocuments) {
    FixtureNode* root = make("Node { width: Node.Loud + 1 }");
    EXPECT_EQ(root->width(), 8);

    // A null `error` means that only the file and line are checked, not the wording. This is used
    // for the syntax error.
    struct Case {
        const char* source;
        const char* error;
    };
    // These sources carry their own import line because the import itself varies. An unknown type
    // or property is reported with line and column, whereas a module that cannot be imported is
    // reported with the file alone.
    const Case cases[] = {
        {"import Test.Fixture\nNode { nope: 1 }",
         "/fixture/doc.tev:2:8: Cannot assign to non-existent property \"nope\""},
        {"import Test.Fixture\nThing { }", "/fixture/doc.tev:2:1: Thing is not a type"},
        {"import Test.Fixture\nTag { }",
         "/fixture/doc.tev:2:1: Tag cannot be created: Tag is an attached type"},
        {"import No.Such.Module\nNode { }",
         "/fixture/doc.tev: module \"No.Such.Module\" is not installed"},
        {"import Test.Fixture 2.0\nNode { }",
         "/fixture/doc.tev: module \"Test.Fixture\" version 2.0 is not installed"},
        {"import Test.Fixture 1.1\nNode { }",
         "/fixture/doc.tev: module \"Test.Fixture\" version 1.1 is not installed"},
        {"import Test.Fixture\nNode { width: }", nullptr},
    };
    for (const Case& c : cases) {
        std::string error;
        // A document that fails gives null, so there is nothing to own here, and the root made
        // above stays in place.
        OvObject* o = engine.createFromSource(c.source, OvUrl("file:///fixture/doc.tev"), error);
        EXPECT_EQ(o, nullptr) << c.source;
        if (c.error)
            EXPECT_EQ(error, c.error) << c.source;
        else
            EXPECT_NE(error.find("/fixture/doc.tev:2:"), std::string::npos) << error;
    }
}

TEST_F(Engine, DocumentsBesideEachOther) {
    // A file beside the main document is usable as a type under its file name, without an import.
    // `level` is declared inside Badge.tev but can be set from the outside like a native property.
    FixtureNode* main = makeFromFiles(
        {{"Badge.tev", "import Test.Fixture\nNode {\n    id: badge\n    property int level: 1\n"
                       "    width: level * 10\n    label: \"L\" + level\n}\n"},
         {"main.tev", "import Test.Fixture\nNode {\n    Badge { id: one }\n    Badge { level: 3; "
                      "label: \"three\" }\n"
                      "    width: one.width + 1\n}\n"}});
    ASSERT_TRUE(main);
    std::string error;
    ASSERT_EQ(main->nodes.size(), 2u);
    auto* one = static_cast<FixtureNode*>(main->nodes[0]);
    auto* three = static_cast<FixtureNode*>(main->nodes[1]);
    EXPECT_EQ(one->width(), 10);
    EXPECT_EQ(one->label().toStdString(), "L1");
    // Setting `level` from outside keeps the inner width binding at work: 3 * 10 = 30. Only
    // `label`, which the outer document sets as well, loses its inner binding.
    EXPECT_EQ(three->width(), 30);
    EXPECT_EQ(three->label().toStdString(), "three"); // the outer value replaces the inner binding
    EXPECT_EQ(main->width(), 11);
    ASSERT_TRUE(engine.setProperty(one, "level", OvTevValue(4.0), error)) << error;
    // The change crosses the document boundary: level 4 gives an inner width of 40, and the outer
    // binding adds 1.
    EXPECT_EQ(main->width(), 41);
    EXPECT_EQ(engine.objectById(three, "one"), one); // the outer document's ids
}

// Objects made alike share their declared properties' meta-object; each reads and writes its
// own values, through a layer of declarations and through one made on top of it.
TEST_F(Engine, DeclaredPropertiesOfObjectsMadeAlike) {
    // Badge.tev declares a first layer of properties, and each use in main.tev adds one more on
    // top. `a` and `b` add the same `extra`, while `c` adds a different property.
    FixtureNode* main = makeFromFiles(
        {{"Badge.tev", "import Test.Fixture\nNode {\n    property int level: 1\n"
                       "    property string tag: \"t\" + level\n    width: level * 10\n}\n"},
         {"main.tev",
          "import Test.Fixture\nNode {\n"
          "    Badge { id: a; property real extra: level / 2; label: tag + extra }\n"
          "    Badge { id: b; level: 3; property real extra: level / 4; label: tag + extra }\n"
          "    Badge { id: c; level: 5; property bool flag: level > 4; label: tag + flag }\n"
          "    width: a.extra + b.extra + c.level\n}\n"}});
    ASSERT_TRUE(main);
    std::string error;
    ASSERT_EQ(main->nodes.size(), 3u);
    auto* a = static_cast<FixtureNode*>(main->nodes[0]);
    auto* b = static_cast<FixtureNode*>(main->nodes[1]);
    auto* c = static_cast<FixtureNode*>(main->nodes[2]);
    // `a` and `b` share one meta-object although their `extra` bindings differ: the declarations
    // count, not the expressions. `c` declares something else and gets another.
    EXPECT_EQ(a->metaObject(), b->metaObject());
    EXPECT_NE(a->metaObject(), c->metaObject());
    // Checks all three labels and the sum together after each change, so a value leaking from one
    // object into another that shares its meta-object is noticed.
    auto expect = [&](const char* when, const char* la, const char* lb, const char* lc,
                      double width) {
        EXPECT_EQ(a->label().toStdString(), la) << when;
        EXPECT_EQ(b->label().toStdString(), lb) << when;
        EXPECT_EQ(c->label().toStdString(), lc) << when;
        EXPECT_EQ(main->width(), width) << when;
    };
    // The labels join text and number: "t10.5" is "t1" followed by 0.5, and "t30.75" is "t3"
    // followed by 3 / 4.
    expect("made", "t10.5", "t30.75", "t5true", 0.5 + 0.75 + 5);
    EXPECT_EQ(b->width(), 30);
    ASSERT_TRUE(engine.setProperty(b, "level", OvTevValue(8.0), error)) << error;
    // Only `b` may change: its level of 8 gives "t8" followed by 8 / 4 = 2, while `a` keeps its
    // level of 1 in the same declared property.
    expect("b's level set", "t10.5", "t82", "t5true", 0.5 + 2 + 5);
    EXPECT_EQ(b->width(), 80);
    // This assignment ends the binding of `a.extra`, so it stays 4 with the level still 1. The
    // label reads "t1" followed by 4.
    ASSERT_TRUE(engine.setProperty(a, "extra", OvTevValue(4.0), error)) << error;
    ASSERT_TRUE(engine.setProperty(c, "level", OvTevValue(2.0), error)) << error;
    expect("a's extra and c's level set", "t14", "t82", "t2false", 4 + 2 + 2);
    EXPECT_EQ(number(a, "level + extra"), 5);
    EXPECT_EQ(number(b, "level + extra"), 10);
}

// A document type's attached properties are those of its root's native type, read and written
// alike: in a declaration, by a binding and by an assignment from outside.
TEST_F(Engine, AttachedPropertiesOfADocumentType) {
    FixtureNode* main = makeFromFiles(
        {{"Badge.tev", "import Test.Fixture\nTaggedNode { }\n"},
         {"main.tev", "import Test.Fixture\nNode {\n    Node { id: child; Badge.name: \"set\" }\n"
                      "    label: child.Badge.name + \"/\" + child.Tag.name\n}\n"}});
    ASSERT_TRUE(main);
    std::string error;
    EXPECT_EQ(main->label().toStdString(), "set/set"); // one attached object for both names
    auto* child = static_cast<FixtureNode*>(main->nodes.at(0));
    // Written under the document's name and read back under both names, since the two lead to the
    // same attached object.
    ASSERT_TRUE(engine.setProperty(child, "Badge.name", OvTevValue(u"again"), error)) << error;
    EXPECT_EQ(main->label().toStdString(), "again/again");
}

// A document type's attached properties are found through documents made of documents; a
// document whose root has none, or a name that is no type, is an error.
TEST_F(Engine, AttachedPropertiesThroughDocumentsOfDocuments) {
    FixtureNode* main = makeFromFiles(
        {{"Labelled.tev", "import Test.Fixture\nTaggedNode { TaggedNode.name: \"inner\" }\n"},
         {"Outer.tev", "import Test.Fixture\nLabelled { }\n"},
         {"Plain.tev", "import Test.Fixture\nNode { }\n"},
         {"main.tev",
          "import Test.Fixture\nNode {\n    Labelled { id: a }\n"
          "    Outer { id: b; Outer.name: \"outer\" }\n"
          "    label: a.Labelled.name + \"/\" + b.Labelled.name + \"/\" + b.Outer.name\n}\n"}});
    ASSERT_TRUE(main);
    std::string error;
    // For `b` the name given in main.tev replaces the "inner" set within Labelled.tev.
    // `b.Labelled` and `b.Outer` reach one attached object, so both read "outer".
    EXPECT_EQ(main->label().toStdString(), "inner/outer/outer");

    OvTevValue value;
    // `Plain` is a known type but its root class has no attached properties, which gives a
    // different error from a name that is unknown. Errors from `evaluate` carry no file position.
    EXPECT_FALSE(engine.evaluate(main, "Plain.name", value, error));
    EXPECT_EQ(error, "TypeError: Plain has no attached properties");
    EXPECT_FALSE(engine.evaluate(main, "Missing.name", value, error));
    // `rfind` with position 0 matches only at the start of the text, so this tests for a prefix
    // and leaves the rest of the wording open.
    EXPECT_EQ(error.rfind("ReferenceError: ", 0), 0u) << error;
}

// A type name is resolved once for all the documents made from one unit, by that unit's imports:
// another unit's imports give the name another type, and the documents made after a type is
// registered or removed see the change.
TEST_F(Engine, TypesResolvedOncePerUnitFollowItsImportsAndTheRegistry) {
    static const OvMetaObject late =
        OvMetaObjectBuilder("FixtureLateNode", &FixtureTaggedNode::staticMetaObject).build();
    OvTevTypeRegistry::registerModule("Test.Late", 1, 0);
    const std::vector<std::pair<std::string, std::string>> files = {
        {"Plain.tev", "import Test.Fixture\nNode { Node { } }\n"},
        {"Late.tev", "import Test.Fixture\nimport Test.Late\nNode { Node { } }\n"},
        {"main.tev", "import Test.Fixture\nNode {\n    Plain { }\n    Late { }\n    Plain { }\n"
                     "    Late { }\n}\n"}};
    // The class of each inner document's root and of the object inside it.
    auto classes = [](OvObject* root) {
        std::vector<std::string> names;
        for (OvObject* inner : static_cast<FixtureNode*>(root)->nodes) {
            names.push_back(inner->metaObject()->className());
            names.push_back(
                static_cast<FixtureNode*>(inner)->nodes.at(0)->metaObject()->className());
        }
        return names;
    };
    const std::vector<std::string> plain(8, "FixtureNode");
    std::vector<std::string> shadowed = plain;
    for (int i : {2, 3, 6, 7})
        shadowed[i] = "FixtureTaggedNode";

    ASSERT_TRUE(makeFromFiles(files));
    EXPECT_EQ(classes(owned.get()), plain);

    OvTevTypeRegistry::registerType({"Test.Late",
                                     "Node",
                                     {1, 0},
                                     &late,
                                     [] { return static_cast<OvObject*>(new FixtureTaggedNode); },
                                     {},
                                     &FixtureTag::attachTo,
                                     &FixtureTag::staticMetaObject,
                                     -1,
                                     nullptr});
    const OvUrl url = OvUrl::fromLocalFile(OvString((folder / "main.tev").string().c_str()));
    std::string error;
    std::unique_ptr<OvObject> again(engine.create(url, error));
    ASSERT_TRUE(again) << error;
    EXPECT_EQ(classes(again.get()), shadowed);
    // The later import's type gives its attached objects to the documents that import it.
    auto inner = [&](int i) {
        auto* root = static_cast<FixtureNode*>(again.get());
        return static_cast<FixtureNode*>(root->nodes.at(i))->nodes.at(0);
    };
    ASSERT_TRUE(engine.setProperty(inner(1), "Node.name", OvTevValue(u"late"), error)) << error;
    EXPECT_FALSE(engine.setProperty(inner(0), "Node.name", OvTevValue(u"plain"), error));

    OvTevTypeRegistry::unregisterType(&late);
    again.reset(engine.create(url, error));
    ASSERT_TRUE(again) << error;
    EXPECT_EQ(classes(again.get()), plain);
}

// Documents call native methods: arguments converted to the parameter types, the result handed
// back; a call that does not fit the method is an error, not a call.
TEST_F(Engine, DocumentsCallNativeMethods) {
    FixtureNode* root = make(R"(Node {
    id: top
    width: 4
    label: "w" + top.scaled(2.5)
})");
    EXPECT_EQ(root->label().toStdString(), "w10");
    OvTevValue value;
    std::string error;
    // The text "0.5" is converted to the number the parameter needs: 4 * 0.5 + 1 = 3.
    ASSERT_TRUE(engine.evaluate(root, "top.scaled(\"0.5\") + 1", value, error)) << error;
    EXPECT_EQ(value.toNumber(), 3);
    ASSERT_TRUE(engine.evaluate(root, "top.rename(\"named\", 1)", value, error)) << error;
    EXPECT_TRUE(value.isUndefined()) << value.debugString(); // no return type
    EXPECT_EQ(root->label().toStdString(), "named!");
    // Both arguments are converted: 7 becomes the text "7", and false leaves off the exclamation
    // mark that the 1 above, taken as true, had added.
    ASSERT_TRUE(engine.evaluate(root, "top.rename(7, false)", value, error)) << error;
    EXPECT_EQ(root->label().toStdString(), "7");

    struct Case {
        const char* expression;
        const char* error;
    };
    // The expected texts are prefixes; the object case stops before the description of the object.
    // Signals and plain properties are refused just like unknown names, and so is a wrong number
    // of arguments.
    const Case cases[] = {
        {"top.scaled()", "TypeError: scaled takes 1 arguments, not 0"},
        {"top.scaled(1, 2)", "TypeError: scaled takes 1 arguments, not 2"},
        {"top.scaled(top)", "TypeError: Cannot assign "},
        {"top.scaled(undefined)", "TypeError: Cannot assign undefined"},
        {"top.widthChanged()", "TypeError: widthChanged is not a function"},
        {"top.width()", "TypeError: width is not a function"},
        {"top.nothing()", "TypeError: nothing is not a function"},
    };
    for (const Case& c : cases) {
        error.clear();
        EXPECT_FALSE(engine.evaluate(root, c.expression, value, error)) << c.expression;
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.expression << ": " << error;
    }
    // None of the refused calls may have reached the object, so label and width are as they were
    // before the loop.
    EXPECT_EQ(root->label().toStdString(), "7");
    EXPECT_EQ(root->width(), 4);
}

// Documents that make each other are refused with the files of the cycle, however the cycle is
// entered; a document used twice on different branches is no cycle.
TEST_F(Engine, ComponentCycleThroughFilesIsAnError) {
    const std::string cycle = std::string(ENGINE_TEST_DATA) + "/cycle/";
    // The chain names the first document again at its end, which shows where the cycle closes.
    const std::string chain = cycle + "Aa.tev -> " + cycle + "Bb.tev -> " + cycle + "Aa.tev";
    struct Case {
        const char* file;
        std::string error;
    };
    // Entering through Main.tev reports the same chain as entering at Aa.tev: the way into the
    // cycle is left out. Entering at Bb.tev turns the chain round. The position is that of the use
    // which closes the cycle.
    const Case cases[] = {
        {"Aa.tev", cycle + "Bb.tev:2:8: Aa: a component cycle: " + chain},
        {"Main.tev", cycle + "Bb.tev:2:8: Aa: a component cycle: " + chain},
        {"Bb.tev", cycle + "Aa.tev:2:8: Bb: a component cycle: " + cycle + "Bb.tev -> " + cycle +
                       "Aa.tev -> " + cycle + "Bb.tev"},
    };
    for (const Case& c : cases) {
        // A new engine for each case keeps documents loaded for one entry point from affecting the
        // next.
        OvTevEngine fresh;
        std::string error;
        std::unique_ptr<OvObject> root(
            fresh.create(OvUrl::fromLocalFile(OvString((cycle + c.file).c_str())), error));
        EXPECT_EQ(root, nullptr) << c.file;
        EXPECT_EQ(error, c.error) << c.file;
    }

    std::string error;
    const std::string top = std::string(ENGINE_TEST_DATA) + "/diamond/Top.tev";
    std::unique_ptr<OvObject> root(
        engine.create(OvUrl::fromLocalFile(OvString(top.c_str())), error));
    ASSERT_TRUE(root) << error;
    EXPECT_EQ(static_cast<FixtureNode*>(root.get())->nodes.size(), 2u);
}

// A type registered by a plugin's record: seen by imports from its added-in version, and gone
// after unregistration, which leaves the direct registration of the same class alone.
TEST_F(Engine, RecordRegistrationAndUnregistration) {
    static const OvMetaObject info = [] {
        OvMetaObjectBuilder b("FixtureRecordInfo", &OvObject::staticMetaObject);
        b.classInfo("TEV.Element", "Recorded");
        b.classInfo("TEV.AddedInVersion", "258"); // 1.2
        return b.build();
    }();
    const char* module = "Test.Records";
    tevRegisterModule(module, 1, 0);
    tevRegisterModule(module, 1, 5);
    OvTevPrivate::RegisterTypeAndRevisions record;
    record.structVersion = 3;
    record.objectSize = int(sizeof(FixtureNode));
    record.create = &OvTevPrivate::createInto<FixtureNode>;
    record.uri = module;
    record.version = OvTevTypeRevision::fromMajor(1);
    record.metaObject = &FixtureNode::staticMetaObject;
    record.classInfoMetaObject = &info;
    ASSERT_GE(OvTevPrivate::tevregister(OvTevPrivate::TypeAndRevisionsRegistration, &record), 0);

    auto create = [&log = messageLog](const std::string& source, std::string& error) {
        OvTevEngine fresh;
        log.watch(fresh);
        std::unique_ptr<OvObject> root(
            fresh.createFromSource(source, OvUrl("file:///fixture/doc.tev"), error));
        return root ? static_cast<FixtureNode*>(root.get())->width() : -1.0;
    };
    std::string error;
    EXPECT_EQ(create("import Test.Records 1.2\nRecorded { width: 5 }", error), 5) << error;
    EXPECT_EQ(create("import Test.Records 1.5\nRecorded { width: 6 }", error), 6) << error;
    EXPECT_EQ(create("import Test.Records 1.1\nRecorded { }", error), -1);
    EXPECT_EQ(error, "/fixture/doc.tev:2:1: Recorded is not a type");

    OvTevPrivate::clearRegistrationJournal();
    const auto address = reinterpret_cast<std::uintptr_t>(&FixtureNode::staticMetaObject);
    OvTevPrivate::tevunregister(OvTevPrivate::TypeAndRevisionsRegistration, address);
    OvTevPrivate::tevunregister(OvTevPrivate::TypeAndRevisionsRegistration, address);
    EXPECT_EQ(OvTevPrivate::registrationJournal(),
              (std::vector<std::string>{"tevunregister 7 FixtureNode", "tevunregister 7 ?"}));
    error.clear();
    EXPECT_EQ(create("import Test.Records 1.2\nRecorded { }", error), -1);
    EXPECT_EQ(error, "/fixture/doc.tev:2:1: Recorded is not a type");
    EXPECT_TRUE(OvTevTypeRegistry::types(module).empty());
    error.clear();
    EXPECT_EQ(create("import Test.Fixture\nNode { width: 7 }", error), 7) << error;
}

TEST_F(Engine, InlineComponentsSeeTheirDocumentWhileItLives) {
    std::vector<std::string> messages;
    engine.setMessageHandler([&](const std::string& m) { messages.push_back(m); });
    FixtureNode* root = make(R"(Node {
    id: top
    width: 3
    property Component part: Node { width: top.width * 2 }
})");
    OvTevValue value;
    std::string error;
    ASSERT_TRUE(engine.evaluate(root, "part", value, error)) << error;
    auto* component = ovobject_cast<OvTevComponent*>(static_cast<OvObject*>(value.object().object));
    ASSERT_NE(component, nullptr);
    std::unique_ptr<OvObject> first(component->create(nullptr, error));
    ASSERT_TRUE(first) << error;
    EXPECT_EQ(static_cast<FixtureNode*>(first.get())->width(), 6);

    // The component outlives its document: its objects no longer see the document's ids.
    component->setParent(nullptr);
    std::unique_ptr<OvTevComponent> kept(component);
    owned.reset();
    std::unique_ptr<OvObject> second(kept->create(nullptr, error));
    ASSERT_TRUE(second) << error;
    EXPECT_EQ(static_cast<FixtureNode*>(second.get())->width(), 0); // the failed binding's default
    ASSERT_FALSE(messages.empty());
    EXPECT_NE(messages.back().find("ReferenceError: top is not defined"), std::string::npos)
        << messages.back();
}

TEST_F(Engine, WorkAfterBindingsWaitsForTheOutermostEvaluation) {
    FixtureNode* root = make("Node { id: top; width: 5\n Node { id: a; width: top.width * 2 } }");
    ASSERT_EQ(root->nodes.size(), 1u);
    auto* a = static_cast<FixtureNode*>(root->nodes[0]);
    std::vector<std::string> steps;
    auto gone = std::make_unique<OvObject>();
    // The plain pointer is kept because the queued work empties `gone`, and the later request
    // needs the context as it was when queued.
    OvObject* goneContext = gone.get();
    bool withDropped = true;
    // The handler runs in the middle of the write to `a.width`. The order of the entries in
    // `steps` shows whether the requested work ran inside `afterBindings` or later.
    OvObject::connect(a, a->metaObject()->indexOfSignal("widthChanged"), root, [&](void**) {
        steps.push_back("changed " + std::to_string(int(a->width())));
        OvTevEngine::afterBindings(
            a, [&] { steps.push_back("work " + std::to_string(int(a->width()))); });
        // Work queued after this one sees the earlier work's effects; work whose context is
        // destroyed by then is dropped.
        if (withDropped) {
            // These two are queued in this order on purpose: the first destroys the context of the
            // second, so "dropped work ran" must not appear in `steps`.
            OvTevEngine::afterBindings(a, [&] { gone.reset(); });
            OvTevEngine::afterBindings(goneContext, [&] { steps.push_back("dropped work ran"); });
        }
        steps.push_back("asked");
    });
    std::string error;
    ASSERT_TRUE(engine.setProperty(root, "width", OvTevValue(7), error)) << error;
    // The binding on a wrote the width: the work ran once it had finished.
    EXPECT_EQ(steps, (std::vector<std::string>{"changed 14", "asked", "work 14"}));
    EXPECT_FALSE(gone);
    // Outside any binding the work runs at once.
    steps.clear();
    // The context was destroyed in the first round, so its pointer must not be handed over again.
    withDropped = false;
    // A direct native write has no evaluation around it, so "work 3" is logged before
    // `afterBindings` returns and "asked" follows.
    a->setWidth(3);
    EXPECT_EQ(steps, (std::vector<std::string>{"changed 3", "work 3", "asked"}));
}

namespace {

// Both children bind the same list, so the plain node serves as the reference for the one that
// takes entries singly. "b" reads the flag only when the width is above 2, so what it depends on
// changes with the width.
const char* const recordListDocument = R"(Node {
    id: top
    flag: false
    width: 1
    label: "x"
    RecordListNode {
        items: [{"a": top.flag}, {"b": top.width > 2 && top.flag}, {"c": top.label}, {"d": top.width}]
    }
    Node {
        items: [{"a": top.flag}, {"b": top.width > 2 && top.flag}, {"c": top.label}, {"d": top.width}]
    }
})";

} // namespace

// A list bound to a target that takes one entry at a time is written whole once; then each
// change hands over only the entries that read it, and the list stays the one the same
// binding gives a plain node.
TEST_F(Engine, RecordListEntriesFollowTheirOwnReads) {
    FixtureNode* root = make(recordListDocument);
    ASSERT_EQ(root->nodes.size(), 2u);
    auto* split = static_cast<FixtureRecordListNode*>(root->nodes[0]);
    auto* whole = static_cast<FixtureNode*>(root->nodes[1]);
    EXPECT_TRUE(split->items() == whole->items());
    EXPECT_EQ(split->itemsWrites, 1);
    // `entriesWritten` is the number of entries that depend on the property at that moment, not
    // the number whose value changes: "b" is counted in the last step although it stays false.
    const struct {
        const char* property;
        OvTevValue value;
        int entriesWritten;
    } steps[] = {
        {"flag", OvTevValue(true), 1},  // "b" skipped the flag: width is not above 2
        {"width", OvTevValue(3.0), 2},  // "b" and "d"
        {"label", OvTevValue(u"y"), 1}, // "c"
        {"flag", OvTevValue(false), 2}, // "a" and "b"
        {"width", OvTevValue(0.0), 2},  // "b" (still false) and "d"
    };
    std::string error;
    for (const auto& s : steps) {
        SCOPED_TRACE(std::string(s.property) + " = " + s.value.debugString());
        const int before = split->entryWrites;
        ASSERT_TRUE(engine.setProperty(root, s.property, s.value, error)) << error;
        // The difference is taken per step, while `itemsWrites` must stay at 1 throughout: no
        // change may fall back to writing the whole list.
        EXPECT_EQ(split->entryWrites - before, s.entriesWritten);
        EXPECT_EQ(split->itemsWrites, 1);
        EXPECT_TRUE(split->items() == whole->items());
    }

    // A list written from elsewhere is replaced whole at the next change.
    OvVariantMap other;
    other[OvString("p")] = OvVariant(true);
    split->setItems(OvList<OvVariant>{OvVariant(other)});
    ASSERT_TRUE(engine.setProperty(root, "width", OvTevValue(4.0), error)) << error;
    EXPECT_TRUE(split->items() == whole->items());
    // One write came from the creation, one from the direct `setItems` call and one from the
    // binding replacing that foreign list.
    EXPECT_EQ(split->itemsWrites, 3);

    // An assignment ends every entry's binding.
    ASSERT_TRUE(engine.setProperty(split, "items", OvTevValue(OvTevValue::List{}), error)) << error;
    ASSERT_TRUE(engine.setProperty(root, "flag", OvTevValue(true), error)) << error;
    ASSERT_TRUE(engine.setProperty(root, "label", OvTevValue(u"z"), error)) << error;
    EXPECT_TRUE(split->items().isEmpty());
}

// An entry that fails is reported at the binding's place and takes undefined; the others go on.
TEST_F(Engine, RecordListEntryErrorsAreReportedAtTheBinding) {
    std::vector<std::string> messages;
    engine.setMessageHandler([&](const std::string& m) { messages.push_back(m); });
    FixtureNode* root = make(R"(Node {
    id: top
    flag: false
    RecordListNode {
        items: [{"a": top.flag ? top.buddy.width : 0}, {"b": top.flag}]
    }
})");
    auto* split = static_cast<FixtureRecordListNode*>(root->nodes[0]);
    std::string error;
    ASSERT_TRUE(engine.setProperty(root, "flag", OvTevValue(true), error)) << error;
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "/fixture/doc.tev:6:9: TypeError: Cannot read property 'width' of null");
    auto entry = [&](std::size_t i, const char* key) {
        return split->items().at(i).get<OvVariantMap>()->at(OvString(key));
    };
    EXPECT_FALSE(entry(0, "a").isValid());
    EXPECT_EQ(entry(1, "b"), OvVariant(true));
    ASSERT_TRUE(engine.setProperty(root, "buddy", OvTevValue(OvTevObjectRef(split)), error))
        << error;
    EXPECT_EQ(entry(0, "a"), OvVariant(100.0));
    EXPECT_EQ(messages.size(), 1u);
}

// A binding that fails is reported and gives its type's default, whatever the property held;
// a value the property refuses leaves it as it was.
TEST_F(Engine, FailedBindingsGiveTheirTypesDefault) {
    std::vector<std::string> messages;
    engine.setMessageHandler([&](const std::string& m) { messages.push_back(m); });
    FixtureNode* root = make(R"(Node {
    id: top
    flag: false
    property var thing: flag ? buddy.label : 5
    Node {
        width: top.flag ? top.buddy.width : 3
        label: top.flag ? top.buddy.label : "x"
        flag: top.flag ? top.buddy.flag : true
        buddy: top.flag ? top.buddy.buddy : top
        source: top.flag ? top.buddy.source : "a.png"
        items: top.flag ? top.buddy.items : [1]
    }
    Node { buddy: top.flag ? 5 : top }
})");
    ASSERT_TRUE(root);
    auto* node = static_cast<FixtureNode*>(root->nodes.at(0));
    ASSERT_EQ(node->width(), 3);
    ASSERT_TRUE(node->flag());
    ASSERT_EQ(node->buddy(), root);
    ASSERT_TRUE(messages.empty()) << messages.front();
    std::string error;
    ASSERT_TRUE(engine.setProperty(root, "flag", OvTevValue(true), error)) << error;
    EXPECT_EQ(node->width(), 0);
    EXPECT_EQ(node->label(), OvString());
    EXPECT_FALSE(node->flag());
    EXPECT_EQ(node->buddy(), nullptr);
    EXPECT_TRUE(node->source().isEmpty());
    EXPECT_TRUE(node->items().isEmpty());
    OvTevValue thing;
    ASSERT_TRUE(engine.evaluate(root, "thing === undefined", thing, error)) << error;
    EXPECT_TRUE(thing.toBoolean());
    EXPECT_EQ(static_cast<FixtureNode*>(root->nodes.at(1))->buddy(), root);
    EXPECT_EQ(messages.size(), 8u);
}

// An entry that fails while its document settles is reported once it has settled.
TEST_F(Engine, RecordListEntryErrorsAtCreationAreReported) {
    std::vector<std::string> messages;
    engine.setMessageHandler([&](const std::string& m) { messages.push_back(m); });
    FixtureNode* root = make(R"(Node {
    id: top
    RecordListNode { items: [{"a": top.buddy.width}, {"b": true}] }
})");
    ASSERT_TRUE(root);
    auto* split = static_cast<FixtureRecordListNode*>(root->nodes.at(0));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0],
              "/fixture/doc.tev:4:22: TypeError: Cannot read property 'width' of null");
    ASSERT_EQ(split->items().size(), 2);
    EXPECT_FALSE(split->items().at(0).get<OvVariantMap>()->at(OvString("a")).isValid());
    EXPECT_EQ(split->items().at(1).get<OvVariantMap>()->at(OvString("b")), OvVariant(true));
}

// The root of a document that other documents make begins and completes once, however many
// documents stand between it and the one made.
TEST_F(Engine, DocumentRootsCompleteOnce) {
    FixtureNode* main = makeFromFiles(
        {{"Inner.tev", "import Test.Fixture\nStatusNode { width: 1 }\n"},
         {"Middle.tev", "import Test.Fixture\nInner { width: 2 }\n"},
         {"main.tev", "import Test.Fixture\nNode {\n    Middle { }\n    Inner { width: 3 }\n"
                      "    StatusNode { }\n}\n"}});
    ASSERT_TRUE(main);
    ASSERT_EQ(main->nodes.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        auto* node = ovobject_cast<FixtureStatusNode*>(main->nodes[i]);
        ASSERT_TRUE(node) << i;
        EXPECT_EQ(node->begun, 1) << i;
        EXPECT_EQ(node->completed, 1) << i;
    }
    EXPECT_EQ(static_cast<FixtureNode*>(main->nodes[0])->width(), 2);
}

// An object a document gives a property of its root is not made when a document using it
// sets that property: its bindings would read what the property no longer holds.
TEST_F(Engine, ObjectsOfReplacedPropertiesAreNotMade) {
    std::vector<std::string> messages;
    engine.setMessageHandler([&](const std::string& m) { messages.push_back(m); });
    FixtureNode* main = makeFromFiles(
        {{"Inner.tev", "import Test.Fixture\nNode {\n    id: inner\n"
                       "    buddy: Node { label: \"own \" + inner.buddy.width }\n}\n"},
         {"Middle.tev", "import Test.Fixture\nInner { }\n"},
         {"main.tev", "import Test.Fixture\nNode {\n    Inner { buddy: null }\n"
                      "    Middle { buddy: null }\n    Inner { buddy: other }\n    Inner { }\n"
                      "    Node { id: other; width: 5 }\n}\n"}});
    ASSERT_TRUE(main);
    EXPECT_TRUE(messages.empty()) << messages.front();
    ASSERT_EQ(main->nodes.size(), 5u);
    auto* nodes = main->nodes.data();
    auto buddy = [&](std::size_t i) { return static_cast<FixtureNode*>(nodes[i])->buddy(); };
    EXPECT_EQ(buddy(0), nullptr);
    EXPECT_EQ(buddy(1), nullptr);
    EXPECT_EQ(buddy(2), nodes[4]);
    ASSERT_NE(buddy(3), nullptr);
    EXPECT_EQ(buddy(3)->label().toStdString(), "own 100");
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_TRUE(nodes[i]->children().empty()) << i;
}

// The same below a property of the root: a using document's `buddy.buddy: null` leaves the
// object the inner document gives `buddy.buddy` unmade (its binding would read null).
TEST_F(Engine, ObjectsReplacedBelowARootPropertyAreNotMade) {
    std::vector<std::string> messages;
    engine.setMessageHandler([&](const std::string& m) { messages.push_back(m); });
    FixtureNode* main = makeFromFiles(
        {{"Inner.tev", "import Test.Fixture\nNode {\n    buddy: Node {\n        id: near\n"
                       "        buddy: Node { label: \"own \" + near.buddy.width }\n    }\n}\n"},
         {"main.tev", "import Test.Fixture\nNode {\n    Inner { buddy.buddy: null }\n"
                      "    Inner { }\n}\n"}});
    ASSERT_TRUE(main);
    EXPECT_TRUE(messages.empty()) << messages.front();
    ASSERT_EQ(main->nodes.size(), 2u);
    auto* nodes = main->nodes.data();
    auto buddy = [&](std::size_t i) { return static_cast<FixtureNode*>(nodes[i])->buddy(); };
    ASSERT_NE(buddy(0), nullptr);
    EXPECT_EQ(buddy(0)->buddy(), nullptr);
    EXPECT_TRUE(buddy(0)->children().empty());
    ASSERT_NE(buddy(1), nullptr);
    ASSERT_NE(buddy(1)->buddy(), nullptr);
    EXPECT_EQ(buddy(1)->buddy()->label().toStdString(), "own 100");
}

// Objects nested inside one another across documents are bounded as within one: a chain of
// files, each `levels` deep around the next one's type, is made up to 256 objects deep, and
// past them refused where the limit is reached.
TEST_F(Engine, NestingAcrossDocumentsIsBounded) {
    struct Case {
        int files, levels;
        const char* error; // "": made
    };
    // The files of case k are Ck_0.tev (made) to Ck_<files - 1>.tev.
    const Case cases[] = {{3, 85, ""},
                          {2, 128, ""},
                          {2, 129, "C2_1.tev:2:890: nesting too deep"},
                          {80, 250, "C3_1.tev:2:43: nesting too deep"}};
    for (const Case& c : cases) {
        const std::string prefix = "C" + std::to_string(&c - cases) + "_";
        std::vector<std::pair<std::string, std::string>> files;
        for (int i = 0; i < c.files; ++i) {
            std::string body;
            for (int l = 0; l < c.levels; ++l)
                body += "Node { ";
            if (i + 1 < c.files) body += prefix + std::to_string(i + 1) + " { } ";
            for (int l = 0; l < c.levels; ++l)
                body += "} ";
            files.emplace_back(prefix + std::to_string(i) + ".tev",
                               "import Test.Fixture\n" + body + "\n");
        }
        std::string error;
        std::unique_ptr<OvObject> root(createFromFiles(files, error, prefix + "0.tev"));
        const std::string at = std::to_string(c.files) + " files of " + std::to_string(c.levels);
        if (!*c.error) {
            EXPECT_TRUE(root) << at << ": " << error;
            continue;
        }
        EXPECT_FALSE(root) << at;
        const std::string expected = (folder / c.error).string();
        EXPECT_EQ(error, expected) << at;
    }
}

// Documents that make each other while they settle (each one's view making the other) are
// nested as well: the chain ends where the limit is reached, reported once.
TEST_F(Engine, DocumentsMadeWhileOthersSettleAreNested) {
    std::vector<std::string> messages;
    engine.setMessageHandler([&](const std::string& m) { messages.push_back(m); });
    FixtureNode* main = makeFromFiles(
        {{"R.tev", "import Test.Fixture\nNode { Maker { delegate: S { } } }\n"},
         {"S.tev", "import Test.Fixture\nNode { Maker { delegate: R { } } }\n"},
         {"main.tev", "import Test.Fixture\nNode { Maker { delegate: Node { width: 3 } }\n"
                      "    R { } }\n"}});
    ASSERT_TRUE(main);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], (folder / "S.tev").string() + ":2:8: nesting too deep");
    FixtureNode* made = nullptr; // beside the delegate's component
    for (OvObject* child : main->children().at(0)->children())
        if (auto* node = ovobject_cast<FixtureNode*>(child)) made = node;
    ASSERT_TRUE(made);
    EXPECT_EQ(made->width(), 3);
}
