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
    for (Entry& e : m_entries)
        if (e.subMenu && !e.item) {
            makeSubMenuItem(e);
            made = true;
        }
    if (made) notifyMenu(ItemsChanged);
}

void OvSornMenu::setCurrentIndex(int index) {
    if (index == m_currentIndex) return;
    m_currentIndex = index;
    for (int i = 0; i < count(); ++i)
        if (auto* item = ovobject_cast<OvSornMenuItem*>(itemAt(i)))
            item->setHighlighted(i == index);
    notifyMenu(CurrentIndexChanged);
}

OvSornItem* OvSornMenu::itemAt(int index) const {
    if (index < 0 || index >= count()) return nullptr;
    return m_entries[static_cast<std::size_t>(index)].item.data();
}

OvList<OvVariant> OvSornMenu::contentModel() const {
    OvList<OvVariant> list;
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
    OvSornItem* item = entry.item.data();
    m_entries.push_back(std::move(entry));
    if (item && !m_entries.back().subMenu) watch(item);
    notifyMenu(ItemsChanged);
    // From the first entry on, the content width is the menu's own.
    popupItem()->setContentWidth(m_widest);
}

void OvSornMenu::watch(OvSornItem* item) {
    m_widths.emplace(item, 0);
    m_watch.push_back(OvObject::connect(
        item, OvSornItem::staticMetaObject.methodOffset() + OvSornItem::ImplicitWidthChanged, this,
        [this, item](void**) {
            updateWidth(item, item->implicitWidth());
            popupItem()->setContentWidth(m_widest);
        }));
    // An item that goes takes its width with it. The views may still hold the item while it
    // is destroyed: the content width follows at the next change.
    m_watch.push_back(OvObject::connect(item, 0, this, [this, item](void**) { forget(item); }));
    updateWidth(item, item->implicitWidth());
    popupItem()->setContentWidth(m_widest);
}

void OvSornMenu::forget(const OvSornItem* item) {
    updateWidth(item, 0);
    m_widths.erase(item);
}

// The widest entry changes with the one item that changed; only when the last of the widest
// narrows are all items looked at again.
void OvSornMenu::updateWidth(const OvSornItem* item, double width) {
    const auto found = m_widths.find(item);
    if (found == m_widths.end()) return; // no entry's item now
    if (!(width > 0)) width = 0;
    const double old = found->second;
    if (width == old) return;
    found->second = width;
    if (width > m_widest) {
        m_widest = width;
        m_widestCount = 1;
    } else if (width == m_widest) {
        ++m_widestCount;
    } else if (old == m_widest && --m_widestCount == 0) {
        findWidest();
    }
}

void OvSornMenu::findWidest() {
    m_widest = 0;
    m_widestCount = 0;
    for (const auto& [item, width] : m_widths) {
        if (width > m_widest) {
            m_widest = width;
            m_widestCount = 1;
        } else if (width == m_widest && width > 0) {
            ++m_widestCount;
        }
    }
}

void OvSornMenu::follow(OvSornRepeater* repeater) {
    const int place = m_nextPlace++;
    repeater->follow(
        this, [this, place](const std::vector<OvSornItem*>& made) { replaceEntries(place, made); },
        m_watch);
}

void OvSornMenu::replaceEntries(int place, const std::vector<OvSornItem*>& made) {
    auto first = std::find_if(m_entries.begin(), m_entries.end(),
                              [place](const Entry& e) { return e.place >= place; });
    auto last =
        std::find_if(first, m_entries.end(), [place](const Entry& e) { return e.place != place; });
    if (first == last && made.empty()) return;
    for (auto e = first; e != last; ++e)
        if (const OvSornItem* item = e->item.data()) forget(item);
    auto at = m_entries.erase(first, last);
    for (OvSornItem* item : made) {
        Entry entry;
        entry.item = item;
        entry.place = place;
        at = m_entries.insert(at, std::move(entry)) + 1;
    }
    // All in place before their widths are heard of.
    for (OvSornItem* item : made)
        watch(item);
    // The connections of entries gone with their items.
    std::erase_if(m_watch, [](const OvConnection& c) { return !c.isAlive(); });
    notifyMenu(ItemsChanged);
    popupItem()->setContentWidth(m_widest);
}

void OvSornMenu::makeSubMenuItem(Entry& entry) {
    OvTevComponent* delegate = m_delegate.data();
    if (!delegate || entry.item) return;
    auto* item = ovSornCreateLabelledItem<OvSornMenuItem>(delegate, this, entry.subMenu->title());
    if (!item) return;
    item->setSubMenu(entry.subMenu.data());
    entry.item = item;
    watch(item);
}
