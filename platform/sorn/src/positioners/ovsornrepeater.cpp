#include <orva/sorn/ovsornrepeater.h>

#include <algorithm>

const OvMetaObject OvSornRepeater::staticMetaObject = [] {
    OvMetaObjectBuilder b("OvSornRepeater", &OvSornItem::staticMetaObject);
    b.classInfo("TEV.Element", "Repeater");
    for (const char* s : {"modelChanged", "delegateChanged", "countChanged", "itemsChanged"})
        b.signal(s);
    using R = OvSornRepeater;
    b.property<R, OvVariant, &R::model>("model", &R::setModel, "modelChanged");
    b.property<R, OvTevComponent*, &R::delegate>("delegate", &R::setDelegate, "delegateChanged");
    b.property<R, int, &R::count>("count", nullptr, "countChanged");
    b.method("itemAt",
             [](OvObject* o, void** argv) {
                 OvSornItem* item = static_cast<R*>(o)->itemAt(*static_cast<int*>(argv[1]));
                 if (argv[0]) *static_cast<OvSornItem**>(argv[0]) = item;
             },
             &OvMetaType::fromType<OvSornItem*>, {&OvMetaType::fromType<int>});
    return b.build();
}();
OV_OBJECT_IMPL(OvSornRepeater, OvSornItem)

OvSornRepeater::OvSornRepeater(OvSornItem* parent) : OvSornItem(parent) {
    const int parentChanged = OvSornItem::staticMetaObject.methodOffset() + ParentChanged;
    OvObject::connect(this, parentChanged, this, [this](void**) { followParent(); });
}

void OvSornRepeater::setModel(const OvVariant& model) {
    if (!m_items.setModel(OvSornModelEntry::accept(model, this, "model"))) return;
    notify(ModelChanged);
    regenerate();
}

void OvSornRepeater::setDelegate(OvTevComponent* delegate) {
    if (!m_items.setDelegate(delegate)) return;
    notify(DelegateChanged);
    regenerate();
}

void OvSornRepeater::componentComplete() {
    m_complete = true;
    regenerate();
}

std::vector<OvSornItem*> OvSornRepeater::madeItems() const {
    std::vector<OvSornItem*> made;
    for (int i = 0; i < count(); ++i)
        if (OvSornItem* item = itemAt(i)) made.push_back(item);
    return made;
}

void OvSornRepeater::follow(const OvObject* receiver,
                            std::function<void(const std::vector<OvSornItem*>&)> take,
                            std::vector<OvConnection>& connections) {
    connections.push_back(OvObject::connect(this, staticMetaObject.methodOffset() + ItemsChanged,
                                            receiver, [this, take](void**) { take(madeItems()); }));
    // Signal 0, destroyed: only `take` is safe to use by then.
    connections.push_back(OvObject::connect(this, 0, receiver, [take](void**) { take({}); }));
    take(madeItems());
}

void OvSornRepeater::regenerate() {
    if (!m_complete) return; // the whole document is set up first
    const int before = count();
    {
        // The parent hears of all the instances at once.
        OvSornItem::ChildChanges changes(parentItem());
        m_items.rebuild(this, parentItem(), false);
        followParent();
    }
    notify(ItemsChanged);
    if (count() != before) notify(CountChanged);
}

// The instances stand in the repeater's parent item right after the repeater.
void OvSornRepeater::followParent() {
    OvSornItem* parent = parentItem();
    OvSornItem::ChildChanges changes(parent);
    for (const OvPointer<OvSornItem>& p : m_items.items())
        if (OvSornItem* item = p.data()) item->setParentItem(parent);
    if (!parent) return;
    // Made anew, they are already in place: only instances out of order are moved.
    const std::vector<OvSornItem*>& children = parent->childItems();
    std::size_t at =
        std::size_t(std::find(children.begin(), children.end(), this) - children.begin());
    bool inOrder = at < children.size();
    const OvSornItem* previous = this;
    for (const OvPointer<OvSornItem>& p : m_items.items()) {
        OvSornItem* item = p.data();
        if (!item) continue;
        inOrder = inOrder && ++at < children.size() && children[at] == item;
        if (!inOrder) item->stackAfter(previous);
        previous = item;
    }
}
