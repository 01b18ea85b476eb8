#include <orva/templates/ovsornmenu.h>

#include <orva/sorn/ovsornrepeater.h>
#include <orva/templates/ovsornmenuitem.h>
#include <orva/tev/ovtevengine.h>

#include "delegateitem.h"

#include <algorithm>

namespace {
using M = OvSornMenu;
}

const OvMetaObject OvSornMenu::staticMetaObject = [] {
    OvMetaObjectBuilder b("OvSornMenu", &OvSornPopup::staticMetaObject);
    b.classInfo("TEV.Element", "Menu");
    b.classInfo("DefaultProperty", "contentData");
    for (const char* s : {"titleChanged", "delegateChanged", "itemsChanged", "currentIndexChanged"})
        b.signal(s);
    b.property<M, OvString, &M::title>("title", &M::setTitle, "titleChanged");
    b.property<M, OvTevComponent*, &M::delegate>("delegate", &M::setDelegate, "delegateChanged");
    b.property<M, int, &M::currentIndex>("currentIndex", &M::setCurrentIndex,
                                         "currentIndexChanged");
    b.property<M, int, &M::count>("count", nullptr, "itemsChanged");
    b.property<M, OvList<OvVariant>, &M::contentModel>("contentModel", nullptr, "itemsChanged");
    b.property<M, OvTevListProperty<OvObject>, &M::contentData>("contentData");
    return b.build();
}();
OV_OBJECT_IMPL(OvSornMenu, OvSornPopup)

OvSornMenu::OvSornMenu(OvObject* parent) : OvSornPopup(parent) {
    setClosePolicy(CloseOnEscape | CloseOnPressOutside | CloseOnReleaseOutside);
}

OvSornMenu::~OvSornMenu() {
    for (OvConnection& c : m_watch)
        OvObject::disconnect(c);
}

void OvSornMenu::setTitle(const OvString& title) {
    if (title == m_title) return;
    m_title = title;
    notifyMenu(TitleChanged);
}

void OvSornMenu::setDelegate(OvTevComponent* delegate) {
    if (delegate == m_delegate.data()) return;
    m_delegate = delegate;
    notifyMenu(DelegateChanged);
    bool made = false;
    // Only submenus still waiting for an item are served; items made by an earlier delegate stay.
    for (Entry& e : m_entries)
        if (e.subMenu && !e.item) {
            makeSubMenuItem(e);
            made = true;
        }
    if (made) {
        notifyMenu(ItemsChanged);
        updateContentWidth();
    }
}

// The index is not limited to the list: -1, or one past the end, matches no entry and so clears
// the highlight.
void OvSornMenu::setCurrentIndex(int index) {
    if (index == m_currentIndex) return;
    m_currentIndex = index;
    for (int i = 0; i < count(); ++i)
        if (auto* item = ovobject_cast<OvSornMenuItem*>(itemAt(i)))
            item->setHighlighted(i == index);
    notifyMenu(CurrentIndexChanged);
}

// Null both for an index out of range and for a submenu still without an item.
OvSornItem* OvSornMenu::itemAt(int index) const {
    if (index < 0 || index >= count()) return nullptr;
    return m_entries[static_cast<std::size_t>(index)].item.data();
}

OvList<OvVariant> OvSornMenu::contentModel() const {
    OvList<OvVariant> list;
    // Submenus without an item are left out here, so positions in this list can differ from the
    // indexes that itemAt() takes.
    for (const Entry& e : m_entries)
        if (OvSornItem* item = e.item.data()) list.push_back(OvVariant::fromValue<OvObject*>(item));
    return list;
}

OvTevListProperty<OvObject> OvSornMenu::contentData() const {
    OvTevListProperty<OvObject> list;
    list.object = const_cast<M*>(this);
    list.count = [](OvTevListProperty<OvObject>* l) -> ovsizetype {
        return static_cast<M*>(l->object)->count();
    };
    list.at = [](OvTevListProperty<OvObject>* l, ovsizetype i) -> OvObject* {
        return static_cast<M*>(l->object)->itemAt(int(i));
    };
    list.append = [](OvTevListProperty<OvObject>* l, OvObject* object) {
        static_cast<M*>(l->object)->append(object);
    };
    return list;
}

void OvSornMenu::append(OvObject* object) {
    if (object->parent() != this) object->setParent(this);
    if (auto* repeater = ovobject_cast<OvSornRepeater*>(object)) {
        follow(repeater);
        return;
    }
    Entry entry;
    entry.place = m_nextPlace++;
    if (auto* menu = ovobject_cast<OvSornMenu*>(object)) {
        entry.subMenu = menu;
        makeSubMenuItem(entry);
    } else if (auto* item = ovobject_cast<OvSornItem*>(object)) {
        entry.item = item;
    } else {
        return;
    }
    m_entries.push_back(std::move(entry));
    if (OvSornItem* item = m_entries.back().item.data()) watch(item);
    notifyMenu(ItemsChanged);
    updateContentWidth();
}

void OvSornMenu::watch(OvSornItem* item) {
    m_watch.push_back(OvObject::connect(
        item, OvSornItem::staticMetaObject.methodOffset() + OvSornItem::ImplicitWidthChanged, this,
        [this](void**) { updateContentWidth(); }));
}

void OvSornMenu::follow(OvSornRepeater* repeater) {
    const int place = m_nextPlace++;
    auto take = [this, place, repeater] {
        std::vector<OvSornItem*> made;
        for (int i = 0; i < repeater->count(); ++i)
            if (OvSornItem* item = repeater->itemAt(i)) made.push_back(item);
        replaceEntries(place, made);
    };
    const int offset = OvSornRepeater::staticMetaObject.methodOffset();
    m_watch.push_back(OvObject::connect(repeater, offset + OvSornRepeater::ItemsChanged, this,
                                        [take](void**) { take(); }));
    // Its instances go with it (only the place is safe to use by then).
    m_watch.push_back(
        OvObject::connect(repeater, 0, this, [this, place](void**) { replaceEntries(place, {}); }));
    take();
}

void OvSornMenu::replaceEntries(int place, const std::vector<OvSornItem*>& made) {
    auto first = std::find_if(m_entries.begin(), m_entries.end(),
                              [place](const Entry& e) { return e.place >= place; });
    auto last =
        std::find_if(first, m_entries.end(), [place](const Entry& e) { return e.place != place; });
    if (first == last && made.empty()) return;
    auto at = m_entries.erase(first, last);
    for (OvSornItem* item : made) {
        Entry entry;
        entry.item = item;
        entry.place = place;
        at = m_entries.insert(at, std::move(entry)) + 1;
        watch(item);
    }
    // The connections of entries gone with their items.
    std::erase_if(m_watch, [](const OvConnection& c) { return !c.isAlive(); });
    notifyMenu(ItemsChanged);
    updateContentWidth();
}

// Does nothing without a delegate or when the entry already has an item, so an existing item is
// not replaced. The new item is labelled with the title the submenu has at that moment.
void OvSornMenu::makeSubMenuItem(Entry& entry) {
    OvTevComponent* delegate = m_delegate.data();
    if (!delegate || entry.item) return;
    auto* item = ovSornCreateLabelledItem<OvSornMenuItem>(delegate, this, entry.subMenu->title());
    if (!item) return;
    item->setSubMenu(entry.subMenu.data());
    entry.item = item;
    m_watch.push_back(OvObject::connect(
        item, OvSornItem::staticMetaObject.methodOffset() + OvSornItem::ImplicitWidthChanged, this,
        [this](void**) { updateContentWidth(); }));
}

// The widest implicit width wins: items of 80 and 120 give 120. Entries without an item are
// skipped, and an empty menu gives 0.
void OvSornMenu::updateContentWidth() {
    double width = 0;
    for (const Entry& e : m_entries)
        if (const OvSornItem* item = e.item.data()) width = std::max(width, item->implicitWidth());
    popupItem()->setContentWidth(width);
}
