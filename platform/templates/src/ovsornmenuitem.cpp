#include <orva/templates/ovsornmenuitem.h>

const OvMetaObject OvSornMenu::staticMetaObject = [] {
    using M = OvSornMenu;
    OvMetaObjectBuilder b("OvSornMenu", &OvObject::staticMetaObject);
    b.classInfo("TEV.Element", "Menu");
    b.signal("titleChanged");
    b.signal("openedChanged");
    b.property<M, OvString>("title", &M::title, &M::setTitle, "titleChanged");
    b.property<M, bool>("opened", &M::isOpened, &M::setOpened, "openedChanged");
    return b.build();
}();
OV_OBJECT_IMPL(OvSornMenu, OvObject)

OvSornMenu::OvSornMenu(OvObject* parent) : OvObject(parent) {}

void OvSornMenu::setTitle(const OvString& title)
{
    if (title == m_title) return;
    m_title = title;
    OvMetaObject::activate(this, &staticMetaObject, TitleChanged, nullptr);
}

void OvSornMenu::setOpened(bool opened)
{
    if (opened == m_opened) return;
    m_opened = opened;
    OvMetaObject::activate(this, &staticMetaObject, OpenedChanged, nullptr);
}

const OvMetaObject OvSornMenuItem::staticMetaObject = [] {
    using I = OvSornMenuItem;
    OvMetaObjectBuilder b("OvSornMenuItem", &OvSornAbstractButton::staticMetaObject);
    b.classInfo("TEV.Element", "MenuItem");
    for (const char* s : {"highlightedChanged", "subMenuChanged", "arrowChanged", "triggered"}) b.signal(s);
    b.property<I, bool>("highlighted", &I::isHighlighted, &I::setHighlighted, "highlightedChanged");
    b.property<I, OvSornMenu*>("subMenu", &I::subMenu, &I::setSubMenu, "subMenuChanged");
    b.property<I, OvSornItem*>("arrow", &I::arrow, &I::setArrow, "arrowChanged");
    return b.build();
}();
OV_OBJECT_IMPL(OvSornMenuItem, OvSornAbstractButton)

OvSornMenuItem::OvSornMenuItem(OvSornItem* parent) : OvSornAbstractButton(parent)
{
    applyTheme();
}

OvSornMenuItem::~OvSornMenuItem()
{
    for (OvConnection& c : m_arrowWatch) OvObject::disconnect(c);
}

void OvSornMenuItem::setHighlighted(bool highlighted)
{
    if (highlighted == m_highlighted) return;
    m_highlighted = highlighted;
    OvMetaObject::activate(this, &staticMetaObject, HighlightedChanged, nullptr);
}

void OvSornMenuItem::setSubMenu(OvSornMenu* menu)
{
    if (menu == m_subMenu.data()) return;
    m_subMenu = menu;
    OvMetaObject::activate(this, &staticMetaObject, SubMenuChanged, nullptr);
}

void OvSornMenuItem::setArrow(OvSornItem* item)
{
    if (item == m_arrow.data()) return;
    releaseItem(m_arrow.data(), m_arrowWatch);
    m_arrow = item;
    adoptItem(item, m_arrowWatch, [] {});
    OvMetaObject::activate(this, &staticMetaObject, ArrowChanged, nullptr);
}

void OvSornMenuItem::released(bool inside)
{
    OvSornAbstractButton::released(inside);
    if (!inside) return;
    if (OvSornMenu* menu = m_subMenu.data()) menu->setOpened(true);
    else OvMetaObject::activate(this, &staticMetaObject, Triggered, nullptr);
}
