#include <orva/templates/ovsornmetasupport.h>
#include <orva/templates/ovsornscrollview.h>

#include <orva/sorn/ovsornflickable.h>

using S = OvSornScrollView;

const OvMetaObject OvSornScrollView::staticMetaObject = [] {
    OvMetaObjectBuilder b("OvSornScrollView", &OvSornControl::staticMetaObject);
    b.classInfo("TEV.Element", "ScrollView");
    b.classInfo("DefaultProperty", "contentData");
    for (const char* s : {"contentWidthChanged", "contentHeightChanged", "contentChildrenChanged"})
        b.signal(s);
    b.property<S, double, &S::contentWidth>("contentWidth", &S::setContentWidth,
                                            "contentWidthChanged", &S::resetContentWidth);
    b.property<S, double, &S::contentHeight>("contentHeight", &S::setContentHeight,
                                             "contentHeightChanged", &S::resetContentHeight);
    b.property<S, OvTevListProperty<OvObject>, &S::contentData>("contentData");
    b.property<S, OvTevListProperty<OvObject>, &S::contentChildren>("contentChildren", nullptr,
                                                                    "contentChildrenChanged");
    return b.build();
}();
OV_OBJECT_IMPL(OvSornScrollView, OvSornControl)

OvSornScrollView::OvSornScrollView(OvSornItem* parent) : OvSornControl(parent) {
    auto* flickable = new OvSornFlickable;
    flickable->setClip(true); // the content shows only inside the view
    setContentItem(flickable);
    m_watch.push_back(OvObject::connect(
        flickable->contentItem(), itemSignal(ChildrenChanged), this, [this](void**) {
            watchContent();
            OvMetaObject::activate(this, &staticMetaObject, ContentChildrenChanged, nullptr);
        }));
}

OvSornScrollView::~OvSornScrollView() {
    for (OvConnection& c : m_watch)
        OvObject::disconnect(c);
}

OvSornFlickable* OvSornScrollView::flickable() const {
    return ovobject_cast<OvSornFlickable*>(contentItem());
}

OvTevListProperty<OvObject> OvSornScrollView::contentData() const {
    OvTevListProperty<OvObject> list = contentChildren();
    list.append = [](OvTevListProperty<OvObject>* l, OvObject* object) {
        auto* self = static_cast<S*>(l->object);
        auto* item = ovobject_cast<OvSornItem*>(object);
        if (object->parent() != self && !object->parent()) object->setParent(self);
        if (item && self->flickable()) item->setParentItem(self->flickable()->contentItem());
    };
    return list;
}

OvTevListProperty<OvObject> OvSornScrollView::contentChildren() const {
    OvTevListProperty<OvObject> list;
    list.object = const_cast<S*>(this);
    list.count = [](OvTevListProperty<OvObject>* l) -> ovsizetype {
        const OvSornFlickable* f = static_cast<S*>(l->object)->flickable();
        return f ? static_cast<ovsizetype>(f->contentItem()->childItems().size()) : 0;
    };
    list.at = [](OvTevListProperty<OvObject>* l, ovsizetype i) -> OvObject* {
        return static_cast<S*>(l->object)
            ->flickable()
            ->contentItem()
            ->childItems()[static_cast<std::size_t>(i)];
    };
    return list;
}

// Follows the implicit size of the only content item.
void OvSornScrollView::watchContent() {
    while (m_watch.size() > 1) {
        OvObject::disconnect(m_watch.back());
        m_watch.pop_back();
    }
    const OvSornFlickable* f = flickable();
    if (f && f->contentItem()->childItems().size() == 1)
        for (OvSornItem::Signal s : {ImplicitWidthChanged, ImplicitHeightChanged})
            m_watch.push_back(OvObject::connect(f->contentItem()->childItems().front(),
                                                itemSignal(s), this,
                                                [this](void**) { updateContentSize(); }));
    updateContentSize();
}

void OvSornScrollView::updateContentSize() {
    const OvSornFlickable* f = flickable();
    const OvSornItem* only = f && f->contentItem()->childItems().size() == 1
                                 ? f->contentItem()->childItems().front()
                                 : nullptr;
    sizeChanged(0, m_size.derive(0, only ? only->implicitWidth() : 0));
    sizeChanged(1, m_size.derive(1, only ? only->implicitHeight() : 0));
}

// The flickable scrolls over the content size.
void OvSornScrollView::sizeChanged(int axis, bool changed) {
    if (!changed) return;
    if (OvSornFlickable* f = flickable()) {
        if (axis == 0)
            f->setContentWidth(m_size.size(0));
        else
            f->setContentHeight(m_size.size(1));
    }
    OvMetaObject::activate(this, &staticMetaObject,
                           axis == 0 ? ContentWidthChanged : ContentHeightChanged, nullptr);
}

void OvSornScrollView::setContentSize(int axis, double size) {
    sizeChanged(axis, m_size.set(axis, size));
}

void OvSornScrollView::resetContentSize(int axis) {
    m_size.reset(axis);
    updateContentSize();
}
