#pragma once
// T.Menu: a popup list of menu items. Items written inside the menu (`contentData`) are its
// entries; a menu written inside it becomes an entry as well, an item made from `delegate`
// whose `subMenu` it is (a cascading sub-menu, titled by its `title`); the items a Repeater
// written there makes are entries in its place. `contentModel` lists
// the entries for the menu's content item (a view that shows items as themselves), `count`
// counts them, `currentIndex` is the highlighted one (-1: none). The content width is the
// widest entry's implicit width (0 at least), kept up to date by each entry's change.

#include <orva/templates/ovsornpopup.h>

#include <unordered_map>

class OvSornRepeater;

class OvSornMenu : public OvSornPopup {
    OV_OBJECT
public:
    enum Signal { TitleChanged, DelegateChanged, ItemsChanged, CurrentIndexChanged, SignalCount };

    explicit OvSornMenu(OvObject* parent = nullptr);
    ~OvSornMenu() override;

    OvString title() const { return m_title; }
    void setTitle(const OvString& title);
    OvTevComponent* delegate() const { return m_delegate.data(); }
    void setDelegate(OvTevComponent* delegate);
    int currentIndex() const { return m_currentIndex; }
    void setCurrentIndex(int index);

    int count() const { return int(m_entries.size()); }
    OvSornItem* itemAt(int index) const;
    OvList<OvVariant> contentModel() const;
    OvTevListProperty<OvObject> contentData() const;

private:
    struct Entry {
        OvPointer<OvSornItem> item;
        OvPointer<OvSornMenu> subMenu; // the menu the item was made for, if any
        int place = 0; // the order entries were written in (a repeater's share its place)
    };
    void append(OvObject* object);
    void follow(OvSornRepeater* repeater);
    // Puts `made` in the place of the entries that came from `place` before.
    void replaceEntries(int place, const std::vector<OvSornItem*>& made);
    // Follows the implicit width of an entry's item, until it goes or forget() is called.
    void watch(OvSornItem* item);
    void forget(const OvSornItem* item);
    void makeSubMenuItem(Entry& entry);
    // Counts the item's new width (the content width is set by the caller).
    void updateWidth(const OvSornItem* item, double width);
    void findWidest();
    void notifyMenu(Signal s) { OvMetaObject::activate(this, &staticMetaObject, s, nullptr); }

    OvString m_title;
    OvPointer<OvTevComponent> m_delegate;
    int m_currentIndex = -1;
    std::vector<Entry> m_entries; // in order of places
    std::vector<OvConnection> m_watch;
    int m_nextPlace = 0;
    // The implicit width of each entry's item as last seen (0 at least), the widest of them
    // (the content width) and how many are as wide, while that is above 0.
    std::unordered_map<const OvSornItem*, double> m_widths;
    double m_widest = 0;
    std::size_t m_widestCount = 0;
};
