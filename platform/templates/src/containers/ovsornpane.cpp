#include <orva/templates/ovsornmetasupport.h>
#include <orva/templates/ovsornpane.h>

#include <cmath>

namespace {

using P = OvSornPane;

int controlSignal(OvSornControl::Signal s) {
    return OvSornControl::staticMetaObject.methodOffset() + s;
}

// The content size one axis derives: the content item's implicit size, else its only child's.
double derivedSize(const OvSornItem* content, double (OvSornItem::*implicit)() const) {
    if (!content) return 0;
    if (const double own = (content->*implicit)(); own != 0) return own;
    const auto& children = content->childItems();
    return children.size() == 1 ? (children.front()->*implicit)() : 0;
}

} // namespace

const OvMetaObject OvSornPane::staticMetaObject = [] {
    OvMetaObjectBuilder b("OvSornPane", &OvSornControl::staticMetaObject);
    b.classInfo("TEV.Element", "Pane");
    b.classInfo("DefaultProperty", "contentData");
    for (const char* s : {"contentWidthChanged", "contentHeightChanged", "contentChildrenChanged"})
        b.signal(s);
    b.property<P, double, &P::contentWidth>("contentWidth", &P::setContentWidth,
                                            "contentWidthChanged", &P::resetContentWidth);
    b.property<P, double, &P::contentHeight>("contentHeight", &P::setContentHeight,
                                             "contentHeightChanged", &P::resetContentHeight);
    b.property<P, OvTevListProperty<OvObject>, &P::contentData>("contentData");
    b.property<P, OvTevListProperty<OvObject>, &P::contentChildren>("contentChildren", nullptr,
                                                                    "contentChildrenChanged");
    return b.build();
}();
OV_OBJECT_IMPL(OvSornPane, OvSornControl)

OvSornPane::OvSornPane(OvSornItem* parent) : OvSornControl(parent) {
    OvObject::connect(this, controlSignal(ContentItemChanged), this,
                      [this](void**) { contentItemReplaced(); });
    OvObject::connect(this, controlSignal(ImplicitContentSizeChanged), this,
                      [this](void**) { updateContentSize(); });
    setContentItem(new OvSornItem);
}

OvSornPane::~OvSornPane() {
    for (OvConnection& c : m_contentChildrenWatch)
        OvObject::disconnect(c);
    for (OvConnection& c : m_onlyChildWatch)
        OvObject::disconnect(c);
}

OvTevListProperty<OvObject> OvSornPane::contentData() const {
    // Items go into the content item; other objects are only owned by the pane.
    OvTevListProperty<OvObject> list = contentChildren();
    list.append = [](OvTevListProperty<OvObject>* l, OvObject* object) {
        auto* self = static_cast<OvSornPane*>(l->object);
        auto* item = ovobject_cast<OvSornItem*>(object);
        if (item && self->contentItem())
            item->setParentItem(self->contentItem());
        else if (object->parent() != self)
            object->setParent(self);
    };
    return list;
}

OvTevListProperty<OvObject> OvSornPane::contentChildren() const {
    OvTevListProperty<OvObject> list;
    list.object = const_cast<OvSornPane*>(this);
    list.count = [](OvTevListProperty<OvObject>* l) -> ovsizetype {
        const OvSornItem* content = static_cast<OvSornPane*>(l->object)->contentItem();
        return content ? static_cast<ovsizetype>(content->childItems().size()) : 0;
    };
    list.at = [](OvTevListProperty<OvObject>* l, ovsizetype i) -> OvObject* {
        return static_cast<OvSornPane*>(l->object)
            ->contentItem()
            ->childItems()[static_cast<std::size_t>(i)];
    };
    return list;
}

void OvSornPane::contentItemReplaced() {
    OvSornItem* old = m_content.data();
    OvSornItem* now = contentItem();
    for (OvConnection& c : m_contentChildrenWatch)
        OvObject::disconnect(c);
    m_contentChildrenWatch.clear();
    if (old && now) {
        const std::vector<OvSornItem*> children = old->childItems();
        for (OvSornItem* child : children)
            child->setParentItem(now);
    }
    m_content = now;
    if (now)
        m_contentChildrenWatch.push_back(
            OvObject::connect(now, itemSignal(ChildrenChanged), this, [this](void**) {
                watchOnlyChild();
                updateContentSize();
                OvMetaObject::activate(this, &staticMetaObject, ContentChildrenChanged, nullptr);
            }));
    watchOnlyChild();
    updateContentSize();
    OvMetaObject::activate(this, &staticMetaObject, ContentChildrenChanged, nullptr);
}

void OvSornPane::watchOnlyChild() {
    for (OvConnection& c : m_onlyChildWatch)
        OvObject::disconnect(c);
    m_onlyChildWatch.clear();
    const OvSornItem* content = contentItem();
    if (!content || content->childItems().size() != 1) return;
    for (OvSornItem::Signal s : {ImplicitWidthChanged, ImplicitHeightChanged})
        m_onlyChildWatch.push_back(OvObject::connect(content->childItems().front(), itemSignal(s),
                                                     this,
                                                     [this](void**) { updateContentSize(); }));
}

void OvSornPane::updateContentSize() {
    if (!m_axis[Width].own) store(Width, derivedSize(contentItem(), &OvSornItem::implicitWidth));
    if (!m_axis[Height].own) store(Height, derivedSize(contentItem(), &OvSornItem::implicitHeight));
}

void OvSornPane::store(Axis axis, double size) {
    if (ovSameNumber(size, m_axis[axis].size)) return;
    m_axis[axis].size = size;
    OvMetaObject::activate(this, &staticMetaObject,
                           axis == Width ? ContentWidthChanged : ContentHeightChanged, nullptr);
}

void OvSornPane::setContentSize(Axis axis, double size) {
    m_axis[axis].own = true;
    store(axis, size);
}

void OvSornPane::resetContentSize(Axis axis) {
    m_axis[axis].own = false;
    updateContentSize();
}
