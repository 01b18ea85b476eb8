#include <orva/templates/ovsornmenuitem.h>

#include <orva/templates/ovsornmenu.h>

const OvMetaObject OvSornMenuItem::staticMetaObject = [] {
    using I = OvSornMenuItem;
    OvMetaObjectBuilder b("OvSornMenuItem", &OvSornAbstractButton::staticMetaObject);
    b.classInfo("TEV.Element", "MenuItem");
    for (const char* s : {"highlightedChanged", "subMenuChanged", "arrowChanged", "triggered"})
        b.signal(s);
    b.property<I, bool, &I::isHighlighted>("highlighted", &I::setHighlighted, "highlightedChanged");
    b.property<I, OvSornMenu*, &I::subMenu>("subMenu", &I::setSubMenu, "subMenuChanged");
    b.property<I, OvSornItem*, &I::arrow>("arrow", &I::setArrow, "arrowChanged");
    return b.build();
}();
OV_OBJECT_IMPL(OvSornMenuItem, OvSornAbstractButton)

OvSornMenuItem::OvSornMenuItem(OvSornItem* parent) : OvSornAbstractButton(parent) {
    applyTheme();
}

OvSornMenuItem::~OvSornMenuItem() {
    for (OvConnection& c : m_arrowWatch)
        OvObject::disconnect(c);
}

void OvSornMenuItem::setHighlighted(bool highlighted) {
    if (highlighted == m_highlighted) return;
    m_highlighted = highlighted;
    OvMetaObject::activate(this, &staticMetaObject, HighlightedChanged, nullptr);
}

void OvSornMenuItem::setSubMenu(OvSornMenu* menu) {
    if (menu == m_subMenu.data()) return;
    m_subMenu = menu;
    OvMetaObject::activate(this, &staticMetaObject, SubMenuChanged, nullptr);
}

void OvSornMenuItem::setArrow(OvSornItem* item) {
    if (item == m_arrow.data()) return;
    releaseItem(m_arrow.data(), m_arrowWatch);
    m_arrow = item;
    adoptItem(item, m_arrowWatch, [] {});
    OvMetaObject::activate(this, &staticMetaObject, ArrowChanged, nullptr);
}

void OvSornMenuItem::released(bool inside) {
    OvSornAbstractButton::released(inside);
    if (!inside) return;
    if (OvSornMenu* menu = m_subMenu.data()) {
        // Beside the item, its first entry level with it: past the item's far edge, or its near
        // one when mirrored.
        menu->setParentItem(this);
        menu->setX(isMirrored() ? -menu->popupItem()->width() : width());
        menu->setY(-menu->sidePadding(OvSornPopup::Top));
        menu->open();
    } else {
        OvMetaObject::activate(this, &staticMetaObject, Triggered, nullptr);
    }
}
