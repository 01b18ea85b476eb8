#include "fixturetypes.h"

#include <orva/tev/ovtevengine.h>
#include <orva/tev/ovtevtyperegistry.h>

const OvMetaObject FixtureNode::staticMetaObject = [] {
    OvMetaObjectBuilder b("FixtureNode", &OvObject::staticMetaObject);
    b.classInfo("DefaultProperty", "data");
    // The setters below pass literal indices 0 to 5 to activate, counted in this order, so
    // itemsChanged is 5. A signal inserted in the middle would make the later setters emit the
    // wrong one; add new ones at the end.
    b.signal("widthChanged")
        .signal("labelChanged")
        .signal("flagChanged")
        .signal("buddyChanged")
        .signal("sourceChanged")
        .signal("itemsChanged");
    // The only property here with a reset function. resetWidth goes through setWidth(100), so a
    // reset also counts in widthWrites, and it notifies only if the width was something other than
    // 100.
    b.property<FixtureNode, double>("width", &FixtureNode::width, &FixtureNode::setWidth,
                                    "widthChanged", &FixtureNode::resetWidth);
    b.property<FixtureNode, OvString>("label", &FixtureNode::label, &FixtureNode::setLabel,
                                      "labelChanged");
    b.property<FixtureNode, bool>("flag", &FixtureNode::flag, &FixtureNode::setFlag, "flagChanged");
    b.property<FixtureNode, FixtureNode*>("buddy", &FixtureNode::buddy, &FixtureNode::setBuddy,
                                          "buddyChanged");
    b.property<FixtureNode, OvUrl>("source", &FixtureNode::source, &FixtureNode::setSource,
                                   "sourceChanged");
    b.property<FixtureNode, OvList<OvVariant>>("items", &FixtureNode::items, &FixtureNode::setItems,
                                               "itemsChanged");
    // No setter and no change signal: the list is filled through its append callback. The name has
    // to stay equal to the DefaultProperty value above.
    b.property<FixtureNode, OvTevListProperty<OvObject>>("data", &FixtureNode::data);
    // Loud is 7 here and 9 in FixtureTaggedNode's Level, so the number alone shows which
    // enumeration a lookup reached.
    b.enumerator("Mode", {{"Quiet", 0}, {"Loud", 7}});
    // argv[0] is the slot for the result and the arguments start at argv[1], in the order of the
    // type list at the end. With width 100 and factor 1.5 the result is 150.
    b.method("scaled",
             [](OvObject* o, void** argv) {
                 const double w =
                     static_cast<FixtureNode*>(o)->width() * *static_cast<double*>(argv[1]);
                 // The result slot may be null, for a caller that does not want the value.
                 if (argv[0]) *static_cast<double*>(argv[0]) = w;
             },
             &OvMetaType::fromType<double>, {&OvMetaType::fromType<double>});
    // There is no result type, so argv[0] is left alone. "a" with true makes the label "a!", with
    // false "a". Going through setLabel means labelChanged fires only if the text differs.
    b.method("rename",
             [](OvObject* o, void** argv) {
                 auto* node = static_cast<FixtureNode*>(o);
                 node->setLabel(*static_cast<OvString*>(argv[1]) +
                                OvString(*static_cast<bool*>(argv[2]) ? "!" : ""));
             },
             nullptr, {&OvMetaType::fromType<OvString>, &OvMetaType::fromType<bool>});
    return b.build();
}();
OV_OBJECT_IMPL(FixtureNode, OvObject)

void FixtureNode::setWidth(double w) {
    // Counted before the comparison, so writing the same value again still shows up although it
    // emits nothing.
    ++widthWrites;
    if (w == m_width) return;
    m_width = w;
    // The member is stored before the signal goes out, so a handler that reads width() sees the
    // new value. The other setters keep the same order.
    OvMetaObject::activate(this, &staticMetaObject, 0, nullptr);
}
void FixtureNode::setLabel(const OvString& l) {
    if (l == m_label) return;
    m_label = l;
    OvMetaObject::activate(this, &staticMetaObject, 1, nullptr);
}
void FixtureNode::setFlag(bool f) {
    if (f == m_flag) return;
    m_flag = f;
    OvMetaObject::activate(this, &staticMetaObject, 2, nullptr);
}
// Compared by address: another node with equal contents is a change, while changes inside the same
// buddy are not reported here.
void FixtureNode::setBuddy(FixtureNode* b) {
    if (b == m_buddy) return;
    m_buddy = b;
    OvMetaObject::activate(this, &staticMetaObject, 3, nullptr);
}
void FixtureNode::setSource(const OvUrl& u) {
    if (u == m_source) return;
    m_source = u;
    OvMetaObject::activate(this, &staticMetaObject, 4, nullptr);
}
void FixtureNode::setItems(const OvList<OvVariant>& items) {
    // Exactly one increment per call, equal list or not. FixtureRecordListNode::setRecordValue
    // relies on this when it takes one off again.
    ++itemsWrites;
    if (items == m_items) return;
    m_items = items;
    OvMetaObject::activate(this, &staticMetaObject, 5, nullptr);
}
OvTevListProperty<OvObject> FixtureNode::data() const {
    OvTevListProperty<OvObject> list;
    // The append callback captures nothing and finds its node only through this pointer, so it has
    // to be set. The cast is needed because the getter is const while appending changes `nodes`.
    list.object = const_cast<FixtureNode*>(this);
    list.append = [](OvTevListProperty<OvObject>* l, OvObject* o) {
        static_cast<FixtureNode*>(l->object)->nodes.push_back(o);
    };
    return list;
}

const OvMetaObject FixtureTag::staticMetaObject = [] {
    OvMetaObjectBuilder b("FixtureTag", &OvObject::staticMetaObject);
    b.signal("nameChanged");
    b.property<FixtureTag, OvString>("name", &FixtureTag::name, &FixtureTag::setName,
                                     "nameChanged");
    return b.build();
}();
OV_OBJECT_IMPL(FixtureTag, OvObject)

void FixtureTag::setName(const OvString& n) {
    if (n == m_name) return;
    m_name = n;
    OvMetaObject::activate(this, &staticMetaObject, 0, nullptr);
}

const OvMetaObject FixtureTaggedNode::staticMetaObject = [] {
    OvMetaObjectBuilder b("FixtureTaggedNode", &FixtureNode::staticMetaObject);
    b.enumerator("Level", {{"Soft", 1}, {"Loud", 9}}); // its own Loud, before FixtureNode's
    return b.build();
}();
OV_OBJECT_IMPL(FixtureTaggedNode, FixtureNode)

const OvMetaObject FixtureRewriter::staticMetaObject =
    OvMetaObjectBuilder("FixtureRewriter", &OvObject::staticMetaObject).build();
OV_OBJECT_IMPL(FixtureRewriter, OvObject)

void FixtureRewriter::write(const OvVariant& value) {
    // The suffix goes on the text form, so "a.png" becomes "a.png.seen". An OvUrl is handed on, so
    // the target should be a URL property such as FixtureNode's source.
    OvUrl url(value.toUrl().toString() + OvString(".seen"));
    // Object and index come from setTarget, which has to run before the first write; until then
    // they are null and -1.
    OvMetaObject::writeProperty(m_object, m_index, &url);
}

const OvMetaObject FixtureRecordListNode::staticMetaObject =
    OvMetaObjectBuilder("FixtureRecordListNode", &FixtureNode::staticMetaObject).build();
OV_OBJECT_IMPL(FixtureRecordListNode, FixtureNode)

int FixtureRecordListNode::recordListProperty() const {
    // Looked up by name, so the index stays right when FixtureNode's builder gains or reorders
    // properties.
    return staticMetaObject.indexOfProperty("items");
}

// Works on a copy of the list and returns false, with list and counters unchanged, unless the
// index is in range and the entry is a map whose single key is `key`. For [{a: 1}, {b: 2}], index
// 1 with key "b" and value 5 gives [{a: 1}, {b: 5}]; index 1 with key "a" is refused.
bool FixtureRecordListNode::setRecordValue(std::size_t index, const OvString& key,
                                           const OvVariant& value) {
    OvList<OvVariant> list = items();
    if (index >= list.size()) return false;
    const OvVariantMap* entry = list[index].get<OvVariantMap>();
    if (!entry || entry->size() != 1 || entry->begin()->first != key) return false;
    ++entryWrites;
    // `entry` points to const data inside the list, so a fresh map is built and replaces the
    // element. `entry` must not be used after that assignment.
    OvVariantMap changed;
    changed[key] = value;
    list[index] = OvVariant(changed);
    // If the value is the same as before, setItems emits nothing, yet the call still counts in
    // entryWrites and returns true.
    setItems(list);
    --itemsWrites; // counted as the entry's
    return true;
}

const OvMetaObject FixtureStatusNode::staticMetaObject =
    OvMetaObjectBuilder("FixtureStatusNode", &FixtureNode::staticMetaObject).build();
OV_OBJECT_IMPL(FixtureStatusNode, FixtureNode)

const OvMetaObject FixtureMaker::staticMetaObject = [] {
    OvMetaObjectBuilder b("FixtureMaker", &OvObject::staticMetaObject);
    b.property<FixtureMaker, OvTevComponent*>("delegate", &FixtureMaker::delegate,
                                              &FixtureMaker::setDelegate);
    return b.build();
}();
OV_OBJECT_IMPL(FixtureMaker, OvObject)

void FixtureMaker::componentComplete() {
    if (!m_delegate) return;
    std::string error;
    if (!m_delegate->create(this, error)) m_delegate->engine()->report(error);
}

void registerFixtureTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    OvTevTypeRegistry::registerModule("Test.Fixture", 1, 0);
    OvTevTypeRegistry::registerType({"Test.Fixture",
                                     "Node",
                                     {1, 0},
                                     &FixtureNode::staticMetaObject,
                                     [] { return static_cast<OvObject*>(new FixtureNode); },
                                     {},
                                     nullptr,
                                     nullptr,
                                     -1,
                                     nullptr});
    OvTevTypeRegistry::registerType({"Test.Fixture",
                                     "Maker",
                                     {1, 0},
                                     &FixtureMaker::staticMetaObject,
                                     [] { return static_cast<OvObject*>(new FixtureMaker); },
                                     {},
                                     nullptr,
                                     nullptr,
                                     -1,
                                     nullptr});
    OvTevTypeRegistry::registerType({"Test.Fixture",
                                     "StatusNode",
                                     {1, 0},
                                     &FixtureStatusNode::staticMetaObject,
                                     [] { return static_cast<OvObject*>(new FixtureStatusNode); },
                                     {},
                                     nullptr,
                                     nullptr,
                                     -1,
                                     nullptr});
    OvTevTypeRegistry::registerType({"Test.Fixture",
                                     "Tag",
                                     {1, 0},
                                     &FixtureTag::staticMetaObject,
                                     nullptr,
                                     "Tag is an attached type",
                                     &FixtureTag::attachTo,
                                     &FixtureTag::staticMetaObject,
                                     -1,
                                     nullptr});
    OvTevTypeRegistry::registerType({"Test.Fixture",
                                     "TaggedNode",
                                     {1, 0},
                                     &FixtureTaggedNode::staticMetaObject,
                                     [] { return static_cast<OvObject*>(new FixtureTaggedNode); },
                                     {},
                                     &FixtureTag::attachTo,
                                     &FixtureTag::staticMetaObject,
                                     -1,
                                     nullptr});
    OvTevTypeRegistry::registerType(
        {"Test.Fixture",
         "RecordListNode",
         {1, 0},
         &FixtureRecordListNode::staticMetaObject,
         [] { return static_cast<OvObject*>(new FixtureRecordListNode); },
         {},
         nullptr,
         nullptr,
         -1,
         nullptr});
    OvTevTypeRegistry::registerType({"Test.Fixture",
                                     "Rewriter",
                                     {1, 0},
                                     &FixtureRewriter::staticMetaObject,
                                     [] { return static_cast<OvObject*>(new FixtureRewriter); },
                                     {},
                                     nullptr,
                                     nullptr,
                                     -1,
                                     nullptr});
}
