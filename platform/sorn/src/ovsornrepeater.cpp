#include <orva/sorn/ovsornrepeater.h>

#include <orva/sorn/ovsornmodelentry.h>
#include <orva/tev/ovtevengine.h>

const OvMetaObject OvSornRepeater::staticMetaObject = [] {
    OvMetaObjectBuilder b("OvSornRepeater", &OvSornItem::staticMetaObject);
    b.classInfo("TEV.Element", "Repeater");
    for (const char* s : {"modelChanged", "delegateChanged", "countChanged"})
        b.signal(s);
    using R = OvSornRepeater;
    b.property<R, OvVariant>("model", &R::model, &R::setModel, "modelChanged");
    b.property<R, OvTevComponent*>("delegate", &R::delegate, &R::setDelegate, "delegateChanged");
    b.property<R, int>("count", &R::count, nullptr, "countChanged");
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
    // connect needs a signal number counted over the whole class chain, so the base class's offset
    // is added to its local number.
    const int parentChanged = OvSornItem::staticMetaObject.methodOffset() + ParentChanged;
    OvObject::connect(this, parentChanged, this, [this](void**) { followParent(); });
}

OvSornRepeater::~OvSornRepeater() {
    clear();
}

void OvSornRepeater::setModel(const OvVariant& model) {
    if (model == m_model) return;
    m_model = model;
    notify(ModelChanged);
    regenerate();
}

void OvSornRepeater::setDelegate(OvTevComponent* delegate) {
    if (delegate == m_delegate.data()) return;
    m_delegate = delegate;
    notify(DelegateChanged);
    regenerate();
}

OvSornItem* OvSornRepeater::itemAt(int index) const {
    return index >= 0 && index < count() ? m_items[std::size_t(index)].data() : nullptr;
}

void OvSornRepeater::componentComplete() {
    m_complete = true;
    regenerate();
}

void OvSornRepeater::clear() {
    std::vector<OvPointer<OvSornItem>> items = std::move(m_items);
    m_items.clear();
    for (const OvPointer<OvSornItem>& item : items)
        delete item.data();
}

void OvSornRepeater::regenerate() {
    if (!m_complete) return; // the whole document is set up first
    const int before = count();
    clear();
    OvTevComponent* delegate = m_delegate.data();
    const std::vector<OvVariant> entries =
        delegate ? OvSornModelEntry::entriesOf(m_model) : std::vector<OvVariant>();
    const OvSornItem* previous = this;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // An instance that cannot be made keeps its place empty, so indices stay the model's.
        OvSornItem* item = OvSornModelEntry::createDelegate(delegate, this, int(i), entries[i]);
        m_items.emplace_back(item);
        if (!item || !parentItem()) continue;
        item->setParentItem(parentItem());
        item->stackAfter(previous);
        previous = item;
    }
    if (count() != before) notify(CountChanged);
}

void OvSornRepeater::followParent() {
    const OvSornItem* previous = this;
    for (const OvPointer<OvSornItem>& p : m_items) {
        OvSornItem* item = p.data();
        if (!item) continue;
        item->setParentItem(parentItem());
        item->stackAfter(previous);
        previous = item;
    }
}
