#include <orva/templates/ovsorncontainer.h>
#include <orva/templates/ovsornmetasupport.h>

#include <orva/sorn/ovsornrepeater.h>
#include <orva/templates/ovsornabstractbutton.h>

#include <algorithm>
#include <cstddef>

using C = OvSornContainer;

const OvMetaObject OvSornContainer::staticMetaObject = [] {
    OvMetaObjectBuilder b("OvSornContainer", &OvSornControl::staticMetaObject);
    b.classInfo("TEV.Element", "Container");
    b.classInfo("DefaultProperty", "contentData");
    for (const char* s :
         {"countChanged", "currentIndexChanged", "currentItemChanged", "contentModelChanged",
          "contentChildrenChanged", "contentWidthChanged", "contentHeightChanged"})
        b.signal(s);
    b.property<C, int, &C::count>("count", nullptr, "countChanged");
    b.property<C, int, &C::currentIndex>("currentIndex", &C::setCurrentIndex,
                                         "currentIndexChanged");
    b.property<C, OvSornItem*, &C::currentItem>("currentItem", nullptr, "currentItemChanged");
    b.property<C, OvVariant, &C::contentModel>("contentModel", nullptr, "contentModelChanged");
    b.property<C, double, &C::contentWidth>("contentWidth", &C::setContentWidth,
                                            "contentWidthChanged", &C::resetContentWidth);
    b.property<C, double, &C::contentHeight>("contentHeight", &C::setContentHeight,
                                             "contentHeightChanged", &C::resetContentHeight);
    b.property<C, OvTevListProperty<OvObject>, &C::contentData>("contentData");
    b.property<C, OvTevListProperty<OvObject>, &C::contentChildren>("contentChildren", nullptr,
                                                                    "contentChildrenChanged");
    return b.build();
}();
OV_OBJECT_IMPL(OvSornContainer, OvSornControl)

OvSornContainer::OvSornContainer(OvSornItem* parent) : OvSornControl(parent) {}

OvSornContainer::~OvSornContainer() {
    for (Origin& origin : m_origins)
        for (OvConnection& c : origin.watch)
            OvObject::disconnect(c);
    for (OvConnection& c : m_repeaterWatch)
        OvObject::disconnect(c);
}

OvSornItem* OvSornContainer::itemAt(int index) const {
    return index >= 0 && index < count() ? m_items[std::size_t(index)].data() : nullptr;
}

void OvSornContainer::setCurrentIndex(int index) {
    if (index == m_currentIndex) return;
    m_currentIndex = index;
    notify(CurrentIndexChanged);
    notify(CurrentItemChanged);
}

OvVariant OvSornContainer::contentModel() const {
    OvList<OvVariant> list;
    for (const auto& item : m_items)
        list.append(OvVariant(static_cast<OvObject*>(item.data())));
    return OvVariant(list);
}

void OvSornContainer::addItem(OvSornItem* item) {
    replaceItems(m_nextPlace++, {item});
}

void OvSornContainer::follow(OvSornRepeater* repeater) {
    const int place = m_nextPlace++;
    repeater->follow(
        this, [this, place](const std::vector<OvSornItem*>& made) { replaceItems(place, made); },
        m_repeaterWatch);
}

void OvSornContainer::replaceItems(int place, const std::vector<OvSornItem*>& made) {
    std::size_t first = 0;
    while (first < m_origins.size() && m_origins[first].place < place)
        ++first;
    std::size_t last = first;
    while (last < m_origins.size() && m_origins[last].place == place)
        ++last;
    if (first == last && made.empty()) return;
    const int index = m_currentIndex;
    const OvSornItem* current = currentItem();
    for (std::size_t i = first; i < last; ++i)
        for (OvConnection& c : m_origins[i].watch)
            OvObject::disconnect(c);
    m_items.erase(m_items.begin() + std::ptrdiff_t(first), m_items.begin() + std::ptrdiff_t(last));
    m_origins.erase(m_origins.begin() + std::ptrdiff_t(first),
                    m_origins.begin() + std::ptrdiff_t(last));
    std::size_t at = first;
    for (OvSornItem* item : made) {
        Origin origin{place, {}};
        for (OvSornItem::Signal s : {ImplicitWidthChanged, ImplicitHeightChanged})
            origin.watch.push_back(OvObject::connect(item, itemSignal(s), this,
                                                     [this](void**) { updateContentSize(); }));
        m_items.emplace(m_items.begin() + std::ptrdiff_t(at), item);
        m_origins.insert(m_origins.begin() + std::ptrdiff_t(at), std::move(origin));
        ++at;
    }
    notify(CountChanged);
    notify(ContentModelChanged);
    notify(ContentChildrenChanged);
    for (OvSornItem* item : made)
        itemAdded(item);
    // The first item becomes current; a current index past the end moves to the last item.
    if (m_currentIndex < 0 && count() > 0)
        setCurrentIndex(0);
    else if (m_currentIndex >= count())
        setCurrentIndex(count() - 1);
    if (m_currentIndex == index && currentItem() != current) notify(CurrentItemChanged);
    updateContentSize();
    layoutContent();
}

OvTevListProperty<OvObject> OvSornContainer::contentData() const {
    // Items join the container's items; other objects are only owned by it.
    OvTevListProperty<OvObject> list = contentChildren();
    list.append = [](OvTevListProperty<OvObject>* l, OvObject* object) {
        auto* self = static_cast<C*>(l->object);
        if (object->parent() != self && !object->parent()) object->setParent(self);
        if (auto* repeater = ovobject_cast<OvSornRepeater*>(object))
            self->follow(repeater);
        else if (auto* item = ovobject_cast<OvSornItem*>(object))
            self->addItem(item);
    };
    return list;
}

OvTevListProperty<OvObject> OvSornContainer::contentChildren() const {
    OvTevListProperty<OvObject> list;
    list.object = const_cast<C*>(this);
    list.count = [](OvTevListProperty<OvObject>* l) -> ovsizetype {
        return static_cast<C*>(l->object)->count();
    };
    list.at = [](OvTevListProperty<OvObject>* l, ovsizetype i) -> OvObject* {
        return static_cast<C*>(l->object)->itemAt(int(i));
    };
    return list;
}

void OvSornContainer::layoutItems() {
    OvSornControl::layoutItems();
    layoutContent();
}

void OvSornContainer::updateContentSize() {
    sizeChanged(0, m_size.derive(0, derivedContentWidth()));
    sizeChanged(1, m_size.derive(1, derivedContentHeight()));
}

void OvSornContainer::sizeChanged(int axis, bool changed) {
    if (changed) notify(axis == 0 ? ContentWidthChanged : ContentHeightChanged);
}

void OvSornContainer::setContentSize(int axis, double size) {
    sizeChanged(axis, m_size.set(axis, size));
}

void OvSornContainer::resetContentSize(int axis) {
    m_size.reset(axis);
    updateContentSize();
}

// SwipeView

const OvMetaObject OvSornSwipeView::staticMetaObject = [] {
    using S = OvSornSwipeView;
    OvMetaObjectBuilder b("OvSornSwipeView", &OvSornContainer::staticMetaObject);
    b.classInfo("TEV.Element", "SwipeView");
    b.signal("interactiveChanged");
    b.signal("orientationChanged");
    b.property<S, bool, &S::isInteractive>("interactive", &S::setInteractive, "interactiveChanged");
    b.property<S, int, &S::orientation>("orientation", &S::setOrientation, "orientationChanged",
                                        nullptr, OvMetaObject::EnumOrFlag);
    b.property<S, bool, &S::isHorizontal>("horizontal", nullptr, "orientationChanged");
    b.property<S, bool, &S::isVertical>("vertical", nullptr, "orientationChanged");
    return b.build();
}();
OV_OBJECT_IMPL(OvSornSwipeView, OvSornContainer)

OvSornSwipeView::OvSornSwipeView(OvSornItem* parent) : OvSornContainer(parent) {}

void OvSornSwipeView::setInteractive(bool interactive) {
    if (interactive == m_interactive) return;
    m_interactive = interactive;
    OvMetaObject::activate(this, &staticMetaObject, InteractiveChanged, nullptr);
}

void OvSornSwipeView::setOrientation(int orientation) {
    if (orientation == m_orientation) return;
    m_orientation = orientation;
    OvMetaObject::activate(this, &staticMetaObject, OrientationChanged, nullptr);
}

double OvSornSwipeView::derivedContentWidth() const {
    double size = 0;
    for (const auto& item : items())
        if (item) size = std::max(size, item->implicitWidth());
    return size;
}

double OvSornSwipeView::derivedContentHeight() const {
    double size = 0;
    for (const auto& item : items())
        if (item) size = std::max(size, item->implicitHeight());
    return size;
}

void OvSornSwipeView::layoutContent() {
    for (const auto& item : items())
        if (item) {
            item->setWidth(availableWidth());
            item->setHeight(availableHeight());
        }
}

// TabBar

const OvMetaObject OvSornTabBar::staticMetaObject = [] {
    using T = OvSornTabBar;
    OvMetaObjectBuilder b("OvSornTabBar", &OvSornContainer::staticMetaObject);
    b.classInfo("TEV.Element", "TabBar");
    b.enumerator("Position", {{"Header", Header}, {"Footer", Footer}});
    b.signal("positionChanged");
    b.property<T, int, &T::position>("position", &T::setPosition, "positionChanged");
    return b.build();
}();
OV_OBJECT_IMPL(OvSornTabBar, OvSornContainer)

OvSornTabBar::OvSornTabBar(OvSornItem* parent) : OvSornContainer(parent) {
    applyTheme();
    OvObject::connect(this, OvSornContainer::staticMetaObject.methodOffset() + CurrentIndexChanged,
                      this, [this](void**) { checkCurrent(); });
    OvObject::connect(this, OvSornControl::staticMetaObject.methodOffset() + SpacingChanged, this,
                      [this](void**) {
                          updateContentSize();
                          layoutContent();
                      });
}

void OvSornTabBar::itemAdded(OvSornItem* item) {
    auto* button = ovobject_cast<OvSornAbstractButton*>(item);
    if (!button) return;
    OvObject::connect(button, button->metaObject()->indexOfSignal("clicked"), this,
                      [this, tab = OvPointer<OvSornItem>(item)](void**) {
                          for (int i = 0; i < count(); ++i)
                              if (itemAt(i) == tab.data()) setCurrentIndex(i);
                      });
    checkCurrent();
}

void OvSornTabBar::checkCurrent() {
    for (int i = 0; i < count(); ++i)
        if (auto* button = ovobject_cast<OvSornAbstractButton*>(itemAt(i)))
            button->setChecked(i == currentIndex());
}

void OvSornTabBar::setPosition(int position) {
    if (position == m_position) return;
    m_position = position;
    OvMetaObject::activate(this, &staticMetaObject, PositionChanged, nullptr);
}

double OvSornTabBar::derivedContentWidth() const {
    double size = 0;
    int tabs = 0;
    for (const auto& item : items())
        if (item) {
            size += item->implicitWidth();
            ++tabs;
        }
    return tabs > 1 ? size + (tabs - 1) * spacing() : size;
}

double OvSornTabBar::derivedContentHeight() const {
    double size = 0;
    for (const auto& item : items())
        if (item) size = std::max(size, item->implicitHeight());
    return size;
}

void OvSornTabBar::layoutContent() {
    const int tabs = count();
    if (tabs == 0) return;
    const double share = std::max(0.0, (availableWidth() - (tabs - 1) * spacing()) / tabs);
    for (const auto& item : items())
        if (item) {
            item->setWidth(std::max(share, item->implicitWidth()));
            item->setHeight(availableHeight());
        }
}
