// The attached style object: meta-object, propagation of `path` along attached objects,
// reset, re-linking, and the URL rule.
#include "ostrelconfiguration.h"
#include "ovsornostrelstyle.h"

#include <orva/sorn/ovsornitem.h>
#include <orva/tev/ovtevregistration.h>

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

// An attached object of the style's family that is not a style object.
class ForeignPropagator : public OvSornAttachedPropertyPropagator {
    OV_OBJECT
public:
    explicit ForeignPropagator(OvObject* parent) : OvSornAttachedPropertyPropagator(parent) {
        initialize(&OvSornOstrelStyle::staticMetaObject);
    }
};
const OvMetaObject ForeignPropagator::staticMetaObject =
    OvMetaObjectBuilder("ForeignPropagator", &OvSornAttachedPropertyPropagator::staticMetaObject)
        .build();
OV_OBJECT_IMPL(ForeignPropagator, OvSornAttachedPropertyPropagator)

// A tree of plain objects, each with an optional style object, and the order of their
// pathChanged notifications.
class StyleTree : public testing::Test {
protected:
    OvObject* node(const std::string& name, const std::string& parent = {}) {
        auto* o = new OvObject(parent.empty() ? &root : nodes.at(parent));
        nodes[name] = o;
        return o;
    }
    OvSornOstrelStyle* style(const std::string& name) {
        OvSornOstrelStyle* s = OvSornOstrelStyle::createAttached(nodes.at(name));
        styles[name] = s;
        OvObject::connect(s, s->metaObject()->indexOfSignal("pathChanged"), nullptr,
                          [this, name](void**) { notified.push_back(name); });
        return s;
    }
    const OvString defaultPath = OstrelConfiguration::defaultImagePath();
    std::vector<std::string> notified;
    std::map<std::string, OvObject*> nodes;
    std::map<std::string, OvSornOstrelStyle*> styles;
    OvObject root; // destroyed first: its objects may still notify while they go
};

using Names = std::vector<std::string>;

} // namespace

TEST(StyleMetaObject, ClassInformationPropertiesAndSignal) {
    const OvMetaObject& mo = OvSornOstrelStyle::staticMetaObject;
    EXPECT_STREQ(mo.className(), "OvSornOstrelStyle");
    EXPECT_EQ(mo.superClass(), &OvSornAttachedPropertyPropagator::staticMetaObject);
    const std::pair<const char*, const char*> info[] = {{"TEV.Element", "Ostrel"},
                                                        {"TEV.Attached", "OvSornOstrelStyle"},
                                                        {"TEV.Creatable", "false"},
                                                        {"TEV.UncreatableReason", ""},
                                                        {"TEV.AddedInVersion", "515"}};
    ASSERT_EQ(mo.classInfoCount() - mo.classInfoOffset(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(mo.classInfo(mo.classInfoOffset() + i)->name, info[i].first);
        EXPECT_EQ(mo.classInfo(mo.classInfoOffset() + i)->value, info[i].second);
    }
    ASSERT_EQ(mo.methodCount() - mo.methodOffset(), 1);
    EXPECT_EQ(mo.indexOfSignal("pathChanged"), mo.methodOffset());

    ASSERT_EQ(mo.propertyCount() - mo.propertyOffset(), 2);
    const int path = mo.indexOfProperty("path"), url = mo.indexOfProperty("url");
    EXPECT_EQ(path, mo.propertyOffset());
    EXPECT_EQ(url, path + 1);
    EXPECT_EQ(mo.propertyType(path), OvMetaType::fromType<OvString>());
    EXPECT_EQ(mo.propertyType(url), OvMetaType::fromType<OvUrl>());
    using M = OvMetaObject;
    EXPECT_EQ(mo.property(path)->flags,
              unsigned(M::Readable | M::Writable | M::Resettable | M::StdCppSet | M::Final |
                       M::Designable | M::Scriptable | M::Stored));
    EXPECT_EQ(mo.property(url)->flags,
              unsigned(M::Readable | M::Final | M::Designable | M::Scriptable | M::Stored));
    EXPECT_EQ(mo.notifySignalIndex(path), mo.methodOffset());
    EXPECT_EQ(mo.notifySignalIndex(url), mo.methodOffset());
}

TEST(StyleMetaObject, MetaCallsReachTheAccessors) {
    OvObject host;
    OvSornOstrelStyle* s = OvSornOstrelStyle::createAttached(&host);
    EXPECT_EQ(s->parent(), &host);
    const OvMetaObject* mo = s->metaObject();
    const int path = mo->indexOfProperty("path"), url = mo->indexOfProperty("url");
    int notified = 0;
    OvObject::connect(s, mo->indexOfSignal("pathChanged"), nullptr, [&](void**) { ++notified; });

    const OvString value("pak:/x");
    EXPECT_TRUE(OvMetaObject::writeProperty(s, path, &value));
    OvString readBack;
    EXPECT_TRUE(OvMetaObject::readProperty(s, path, &readBack));
    EXPECT_EQ(readBack, value);
    OvUrl u;
    EXPECT_TRUE(OvMetaObject::readProperty(s, url, &u));
    EXPECT_EQ(u.toString(), OvString("pak:/x/"));
    EXPECT_EQ(notified, 1);
    // The URL is read-only.
    const OvUrl other("pak:/y/");
    OvMetaObject::writeProperty(s, url, &other);
    EXPECT_EQ(s->url().toString(), OvString("pak:/x/"));

    EXPECT_TRUE(OvMetaObject::resetProperty(s, path));
    EXPECT_EQ(s->path(), OstrelConfiguration::defaultImagePath());
    EXPECT_FALSE(s->hasExplicitPath());
    EXPECT_EQ(notified, 2);

    EXPECT_TRUE(OvMetaObject::invokeMethod(s, mo->indexOfSignal("pathChanged"), nullptr));
    EXPECT_EQ(notified, 3);

    OvMetaType argumentType = OvMetaType::fromType<int>();
    void* argv[] = {&argumentType};
    s->orva_metacall(OvMetaObject::RegisterMethodArgumentMetaType, mo->methodOffset(), argv);
    EXPECT_FALSE(argumentType.isValid());

    int index = -1;
    void (OvSornOstrelStyle::*signal)() = &OvSornOstrelStyle::pathChanged;
    void* indexArgs[] = {&index, &signal};
    mo->staticMetacall()(s, OvMetaObject::IndexOfMethod, 0, indexArgs);
    EXPECT_EQ(index, 0);

    EXPECT_EQ(s->orva_metacast("OvSornOstrelStyle"), s);
    EXPECT_EQ(s->orva_metacast("OvSornAttachedPropertyPropagator"), s);
    EXPECT_EQ(s->orva_metacast(nullptr), nullptr);
    EXPECT_EQ(s->orva_metacast("Other"), nullptr);
}

TEST_F(StyleTree, NewPathReachesStyleChildrenDepthFirstAndTheSetterLast) {
    node("p");
    node("a", "p");
    node("x", "p");
    node("b", "p");
    node("a1", "a");
    style("p");
    style("a");
    new ForeignPropagator(nodes["x"]);
    style("b");
    style("a1");
    ASSERT_EQ(styles["p"]->attachedChildren().size(), 3u);

    styles["p"]->setPath(OvString("/img"));
    EXPECT_EQ(notified, (Names{"a1", "a", "b", "p"}));
    for (const char* name : {"p", "a", "b", "a1"})
        EXPECT_EQ(styles[name]->path(), OvString("/img")) << name;
    EXPECT_TRUE(styles["p"]->hasExplicitPath());
    EXPECT_FALSE(styles["a"]->hasExplicitPath());
}

TEST_F(StyleTree, ExplicitChildKeepsItsPathAndShieldsItsSubtree) {
    node("p");
    node("a", "p");
    node("a1", "a");
    node("b", "p");
    style("p");
    style("a");
    style("a1");
    style("b");
    styles["a"]->setPath(OvString("/mine"));
    notified.clear();

    styles["p"]->setPath(OvString("/img"));
    EXPECT_EQ(notified, (Names{"b", "p"}));
    EXPECT_EQ(styles["a"]->path(), OvString("/mine"));
    EXPECT_EQ(styles["a1"]->path(), OvString("/mine"));
}

TEST_F(StyleTree, WritingTheCurrentValueNotifiesNobodyButMakesThePathOwn) {
    node("p");
    node("a", "p");
    style("p");
    style("a");
    styles["a"]->setPath(styles["a"]->path());
    EXPECT_TRUE(notified.empty());
    EXPECT_TRUE(styles["a"]->hasExplicitPath());
    styles["p"]->setPath(OvString("/img"));
    EXPECT_EQ(notified, (Names{"p"}));
    EXPECT_EQ(styles["a"]->path(), defaultPath);
}

// Reset cases: the state before, and what the reset leaves and notifies.
struct ResetCase {
    const char* name;
    // False puts a foreign object on the parent instead, so there is an attached parent but no
    // path to inherit. parentPath must then be null, because the test looks up the style of "p"
    // with at(), which throws.
    bool styleParent;
    const char* parentPath;   // null: the default
    // An empty string is a path that was set, unlike null, and resetting it is a change that
    // notifies.
    const char* ownPath;      // null: never set
    const char* expectedPath; // null: the default
    bool notifies;
};

void PrintTo(const ResetCase& c, std::ostream* out) {
    *out << c.name;
}

// StyleTree already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second copy of that base.
class StyleReset : public StyleTree, public testing::WithParamInterface<ResetCase> {};

TEST_P(StyleReset, Case) {
    const ResetCase& c = GetParam();
    node("p");
    node("a", "p");
    if (c.styleParent)
        style("p");
    else
        new ForeignPropagator(nodes["p"]);
    if (c.parentPath) styles.at("p")->setPath(OvString(c.parentPath));
    style("a");
    if (c.ownPath) styles["a"]->setPath(OvString(c.ownPath));
    notified.clear();

    OvSornOstrelStyle* a = styles["a"];
    EXPECT_TRUE(OvMetaObject::resetProperty(a, a->metaObject()->indexOfProperty("path")));
    EXPECT_FALSE(a->hasExplicitPath());
    EXPECT_EQ(a->path(), c.expectedPath ? OvString(c.expectedPath) : defaultPath);
    EXPECT_EQ(notified, c.notifies ? Names{"a"} : Names{});
    if (c.styleParent) {
        // Inheriting again: the parent's next path arrives.
        styles["p"]->setPath(OvString("/next"));
        EXPECT_EQ(a->path(), OvString("/next"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StyleReset,
    testing::Values(ResetCase{"NeverSet", true, "/p", nullptr, "/p", false},
                    ResetCase{"EqualToParent", true, "/p", "/p", "/p", false},
                    ResetCase{"DifferentFromParent", true, "/p", "/own", "/p", true},
                    ResetCase{"NoStyleParentFallsToDefault", false, nullptr, "/own", nullptr, true},
                    ResetCase{"NoStyleParentEmptyOwnPath", false, nullptr, "", nullptr, true}),
    [](const testing::TestParamInfo<ResetCase>& info) { return std::string(info.param.name); });

TEST_F(StyleTree, RemovedOrForeignAttachedParentLeavesThePath) {
    node("p");
    node("a", "p");
    node("f", "a");
    node("f1", "f");
    style("p");
    style("a");
    styles["p"]->setPath(OvString("/img"));
    notified.clear();
    delete styles["p"];
    EXPECT_EQ(styles["a"]->attachedParent(), nullptr);
    EXPECT_EQ(styles["a"]->path(), OvString("/img"));

    new ForeignPropagator(nodes["f"]);
    style("f1");
    EXPECT_NE(ovobject_cast<ForeignPropagator*>(styles["f1"]->attachedParent()), nullptr);
    EXPECT_EQ(styles["f1"]->path(), defaultPath);
    EXPECT_TRUE(notified.empty());
}

TEST_F(StyleTree, DestroyingAStyleHandsItsChildrenToTheNextOneUp) {
    node("p");
    node("a", "p");
    node("a1", "a");
    node("a2", "a");
    style("p");
    style("a");
    style("a1");
    style("a2");
    styles["a"]->setPath(OvString("/a"));
    delete styles["a"];
    const auto& children = styles["p"]->attachedChildren();
    ASSERT_EQ(children.size(), 2u);
    EXPECT_EQ(children[0], styles["a1"]);
    EXPECT_EQ(children[1], styles["a2"]);
    EXPECT_EQ(styles["a1"]->path(), defaultPath);

    // Destroying an object destroys its style object with it.
    delete nodes["a1"];
    ASSERT_EQ(styles["p"]->attachedChildren().size(), 1u);
}

TEST_F(StyleTree, AStyleMadeInBetweenAdoptsTheChildrenBelowIt) {
    node("p");
    node("a", "p");
    node("a1", "a");
    style("p");
    style("a1");
    styles["p"]->setPath(OvString("/p"));
    EXPECT_EQ(styles["a1"]->attachedParent(), styles["p"]);

    style("a");
    EXPECT_EQ(styles["a1"]->attachedParent(), styles["a"]);
    EXPECT_EQ(styles["a"]->path(), OvString("/p"));
    notified.clear();
    styles["a"]->setPath(OvString("/a"));
    EXPECT_EQ(notified, (Names{"a1", "a"}));
}

TEST_F(StyleTree, MovingAnObjectRelinksItsSubtree) {
    node("p");
    node("q");
    node("a", "p");
    node("a1", "a");
    style("p");
    style("q");
    style("a1");
    styles["q"]->setPath(OvString("/q"));
    EXPECT_EQ(styles["a1"]->attachedParent(), styles["p"]);

    nodes["a"]->setParent(nodes["q"]);
    OvSornAttachedPropertyPropagator::ancestorChanged(nodes["a"]);
    EXPECT_EQ(styles["a1"]->attachedParent(), styles["q"]);
    EXPECT_TRUE(styles["p"]->attachedChildren().empty());
    EXPECT_EQ(styles["a1"]->path(), OvString("/q"));
}

// Items follow their parent items rather than their parent objects, and moving one re-links
// the styles below it without anyone being told.
TEST_F(StyleTree, MovingAnItemRelinksItsSubtree) {
    auto item = [&](const std::string& name, OvSornItem* parentItem) {
        auto* i = new OvSornItem;
        // `root` is the object parent only for ownership. The tree under test is made by the
        // parent item alone, and since all the objects are siblings, links that followed object
        // parents would fail here.
        i->setParent(&root);
        i->setParentItem(parentItem);
        nodes[name] = i;
        return i;
    };
    OvSornItem* p = item("p", nullptr);
    OvSornItem* q = item("q", nullptr);
    OvSornItem* a = item("a", p);
    item("a1", a);
    style("p");
    style("q");
    style("a1");
    styles["q"]->setPath(OvString("/q"));
    EXPECT_EQ(styles["a1"]->attachedParent(), styles["p"]);

    // No call of ancestorChanged follows, in contrast to the test with plain objects.
    a->setParentItem(q);
    EXPECT_EQ(styles["a1"]->attachedParent(), styles["q"]);
    EXPECT_TRUE(styles["p"]->attachedChildren().empty());
    EXPECT_EQ(styles["a1"]->path(), OvString("/q"));
}

TEST_F(StyleTree, AnAncestorRelationOfItsOwn) {
    // A relation in which "b" counts as below "a" although their objects are siblings.
    node("a");
    node("b");
    static OvObject* a;
    static OvObject* b;
    a = nodes["a"];
    b = nodes["b"];
    OvSornAttachedPropertyPropagator::setAncestorFunction(
        [](const OvObject* o) -> OvObject* { return o == b ? a : o->parent(); });
    style("a");
    style("b");
    EXPECT_EQ(styles["b"]->attachedParent(), styles["a"]);
    styles["a"]->setPath(OvString("/a"));
    EXPECT_EQ(styles["b"]->path(), OvString("/a"));
    OvSornAttachedPropertyPropagator::setAncestorFunction(nullptr);
    OvSornAttachedPropertyPropagator::ancestorChanged(b);
    EXPECT_EQ(styles["b"]->attachedParent(), nullptr);
}

// The URL of a path.
struct UrlCase {
    const char* path;
    OvUrl expected;
};

TEST(StyleUrl, FromPath) {
    const UrlCase cases[] = {
        {"pak:/x", OvUrl("pak:/x/")},
        {":/images", OvUrl("pak:/images/")},
        {"/home/u/img", OvUrl::fromLocalFile(OvString("/home/u/img/"))},
        {"/home/u/img/", OvUrl::fromLocalFile(OvString("/home/u/img/"))},
        {"paket/img", OvUrl(OvString("paket/img/"), OvUrl::TolerantMode)},
        {"PAK:/x", OvUrl::fromLocalFile(OvString("PAK:/x/"))},
        {"file:///x", OvUrl::fromLocalFile(OvString("file:///x/"))},
        {"", OvUrl::fromLocalFile(OvString("/"))},
    };
    OvObject host;
    OvSornOstrelStyle* s = OvSornOstrelStyle::createAttached(&host);
    for (const UrlCase& c : cases) {
        s->setPath(OvString(c.path));
        EXPECT_EQ(s->path(), OvString(c.path)) << c.path;
        EXPECT_EQ(s->url(), c.expected) << c.path;
        EXPECT_TRUE(s->url().toString().endsWith(u'/')) << c.path;
    }
    s->setPath(OvString("pak:/x"));
    EXPECT_EQ(s->url().toString(), OvString("pak:/x/"));
    s->setPath(OvString(":/images"));
    EXPECT_EQ(s->url().toString(), OvString("pak:/images/"));
    s->setPath(OvString("paket/img"));
    EXPECT_FALSE(s->url().isLocalFile());
    s->setPath(OvString("PAK:/x"));
    EXPECT_TRUE(s->url().isLocalFile());
}

TEST(StyleUrl, TrailingSlash) {
    const std::pair<const char*, const char*> cases[] = {
        {"a", "a/"}, {"a/", "a/"}, {"a//", "a//"}, {"a\\", "a\\/"}, {"", "/"}, {"/", "/"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(OstrelConfiguration::withTrailingSlash(OvString(in)), OvString(out)) << in;
}
