#include <orva/templates/ovsornapplicationwindow.h>
#include <orva/templates/ovsornmetasupport.h>

#include <orva/templates/ovsorntoolbar.h>

const OvMetaObject OvSornApplicationWindow::staticMetaObject = [] {
    using W = OvSornApplicationWindow;
    OvMetaObjectBuilder b("OvSornApplicationWindow", &OvSornWindow::staticMetaObject);
    b.classInfo("TEV.Element", "ApplicationWindow");
    for (const char* s : {"backgroundChanged", "menuBarChanged", "headerChanged", "footerChanged"})
        b.signal(s);
    b.property<W, OvSornItem*, &W::background>("background", &W::setBackground,
                                               "backgroundChanged");
    b.property<W, OvSornItem*, &W::menuBar>("menuBar", &W::setMenuBar, "menuBarChanged");
    b.property<W, OvSornItem*, &W::header>("header", &W::setHeader, "headerChanged");
    b.property<W, OvSornItem*, &W::footer>("footer", &W::setFooter, "footerChanged");
    return b.build();
}();
OV_OBJECT_IMPL(OvSornApplicationWindow, OvSornWindow)

OvSornApplicationWindow::OvSornApplicationWindow(OvSornItem* parent) : OvSornWindow(parent) {
    // Connected after the window's own size handling, so the content item ends up between
    // the header and the footer.
    for (OvSornItem::Signal s : {WidthChanged, HeightChanged})
        OvObject::connect(this, itemSignal(s), this, [this](void**) { layOut(); });
}

OvSornApplicationWindow::~OvSornApplicationWindow() {
    for (auto& watch : m_watch)
        for (OvConnection& c : watch)
            OvObject::disconnect(c);
}

void OvSornApplicationWindow::setPart(Part part, OvSornItem* item) {
    if (item == m_parts[part].data()) return;
    for (OvConnection& c : m_watch[part])
        OvObject::disconnect(c);
    m_watch[part].clear();
    // A replaced part leaves the item tree; the window keeps owning it, since bindings
    // elsewhere may still refer to it.
    if (OvSornItem* old = m_parts[part].data()) {
        old->setParentItem(nullptr);
        old->setVisible(false);
    }
    m_parts[part] = item;
    if (item) {
        if (item->parent() != this) item->setParent(this);
        item->setParentItem(this);
        if (part == Background) {
            if (item->z() == 0) item->setZ(-1);
        } else {
            item->stackAfter(contentItem());
            for (OvSornItem::Signal s : {ImplicitHeightChanged, HeightChanged})
                m_watch[part].push_back(
                    OvObject::connect(item, itemSignal(s), this, [this](void**) { layOut(); }));
        }
        if (auto* bar = ovobject_cast<OvSornToolBar*>(item)) {
            if (part == Header) bar->setPosition(OvSornToolBar::Header);
            if (part == Footer) bar->setPosition(OvSornToolBar::Footer);
        }
    }
    layOut();
    OvMetaObject::activate(this, &staticMetaObject, int(BackgroundChanged) + int(part), nullptr);
}

void OvSornApplicationWindow::layOut() {
    if (m_layingOut) return;
    m_layingOut = true;
    const double w = width(), h = height();
    if (OvSornItem* b = background()) b->placeUnlessOwn(0, 0, w, h);
    double top = 0;
    for (OvSornItem* bar : {menuBar(), header()}) {
        if (!bar) continue;
        const double barHeight =
            bar->hasOwnGeometry(OwnHeight) ? bar->height() : bar->implicitHeight();
        bar->placeUnlessOwn(0, top, w, barHeight);
        top += bar->height();
    }
    double bottom = 0;
    if (OvSornItem* f = footer()) {
        const double footerHeight =
            f->hasOwnGeometry(OwnHeight) ? f->height() : f->implicitHeight();
        f->placeUnlessOwn(0, h - footerHeight, w, footerHeight);
        bottom = f->height();
    }
    OvSornItem* content = contentItem();
    content->setY(top);
    content->setWidth(w);
    content->setHeight(h - top - bottom);
    m_layingOut = false;
}
