#pragma once
// T.MenuItem: an entry of a menu. It is highlighted while it is the menu's current entry,
// checkable on request, and opens `subMenu` when it has one; `arrow` is the delegate item
// that shows the sub-menu (a child of the item, placed by the style, like the indicator). A
// click on an item without a sub-menu triggers it (`triggered`); on one with a sub-menu it
// opens the sub-menu beside the item, its first entry level with the item.

#include <orva/templates/ovsornabstractbutton.h>

class OvSornMenu;

class OvSornMenuItem : public OvSornAbstractButton {
    OV_OBJECT
public:
    enum Signal { HighlightedChanged, SubMenuChanged, ArrowChanged, Triggered, SignalCount };

    explicit OvSornMenuItem(OvSornItem* parent = nullptr);
    ~OvSornMenuItem() override;

    bool isHighlighted() const { return m_highlighted; }
    void setHighlighted(bool highlighted);
    OvSornMenu* subMenu() const { return m_subMenu.data(); }
    void setSubMenu(OvSornMenu* menu);
    OvSornItem* arrow() const { return m_arrow.data(); }
    void setArrow(OvSornItem* item);

protected:
    ThemeScope themeScope() const override { return MenuScope; }
    void released(bool inside) override;

private:
    bool m_highlighted = false;
    OvPointer<OvSornMenu> m_subMenu;
    OvPointer<OvSornItem> m_arrow;
    std::vector<OvConnection> m_arrowWatch;
};
