#include <orva/templates/ovsornmetasupport.h>
#include <orva/templates/ovsornpage.h>

namespace {

using P = OvSornPage;

int controlSignal(OvSornControl::Signal s) {
    return OvSornControl::staticMetaObject.methodOffset() + s;
}

} // namespace

const OvMetaObject OvSornPage::staticMetaObject = [] {
    OvMetaObjectBuilder b("OvSornPage", &OvSornPane::staticMetaObject);
    b.classInfo("TEV.Element", "Page");
    for (const char* s : {"titleChanged", "headerChanged", "footerChanged",
                          "implicitHeaderSizeChanged", "implicitFooterSizeChanged"})
        b.signal(s);
    b.property<P, OvString, &P::title>("title", &P::setTitle, "titleChanged");
    b.property<P, OvSornItem*, &P::header>("header", &P::setHeader, "headerChanged");
    b.property<P, OvSornItem*, &P::footer>("footer", &P::setFooter, "footerChanged");
    b.property<P, double, &P::implicitHeaderWidth>("implicitHeaderWidth", nullptr,
                                                   "implicitHeaderSizeChanged");
    b.property<P, double, &P::implicitHeaderHeight>("implicitHeaderHeight", nullptr,
                                                    "implicitHeaderSizeChanged");
    b.property<P, double, &P::implicitFooterWidth>("implicitFooterWidth", nullptr,
                                                   "implicitFooterSizeChanged");
    b.property<P, double, &P::implicitFooterHeight>("implicitFooterHeight", nullptr,
                                                    "implicitFooterSizeChanged");
    return b.build();
}();
OV_OBJECT_IMPL(OvSornPage, OvSornPane)

OvSornPage::OvSornPage(OvSornItem* parent) : OvSornPane(parent) {
    for (OvSornControl::Signal s : {SpacingChanged, PaddingChanged})
        OvObject::connect(this, controlSignal(s), this, [this](void**) { layoutItems(); });
}

OvSornPage::~OvSornPage() {
    for (auto& bar : m_bar)
        for (OvConnection& c : bar.watch)
            OvObject::disconnect(c);
}

void OvSornPage::setTitle(const OvString& title) {
    if (title == m_title) return;
    m_title = title;
    OvMetaObject::activate(this, &staticMetaObject, TitleChanged, nullptr);
}

bool OvSornPage::shown(Bar bar) const {
    const OvSornItem* item = m_bar[bar].item.data();
    return item && item->isVisible();
}

double OvSornPage::implicitBarSize(Bar bar, double (OvSornItem::*size)() const) const {
    return shown(bar) ? (m_bar[bar].item.data()->*size)() : 0;
}

void OvSornPage::setBar(Bar bar, OvSornItem* item) {
    auto& slot = m_bar[bar];
    if (item == slot.item.data()) return;
    for (OvConnection& c : slot.watch)
        OvObject::disconnect(c);
    slot.watch.clear();
    if (OvSornItem* old = slot.item.data()) old->setParentItem(nullptr);
    slot.item = item;
    const int changed = bar == Header ? ImplicitHeaderSizeChanged : ImplicitFooterSizeChanged;
    if (item) {
        if (!item->parent()) item->setParent(this);
        item->setParentItem(this);
        for (OvSornItem::Signal s : {ImplicitWidthChanged, ImplicitHeightChanged, VisibleChanged})
            slot.watch.push_back(
                OvObject::connect(item, itemSignal(s), this, [this, changed](void**) {
                    OvMetaObject::activate(this, &staticMetaObject, changed, nullptr);
                    layoutItems();
                }));
    }
    OvMetaObject::activate(this, &staticMetaObject, bar == Header ? HeaderChanged : FooterChanged,
                           nullptr);
    OvMetaObject::activate(this, &staticMetaObject, changed, nullptr);
    layoutItems();
}

void OvSornPage::layoutItems() {
    OvSornPane::layoutItems();
    double top = 0, bottom = 0;
    if (OvSornItem* header = m_bar[Header].item.data()) {
        header->setX(0);
        header->setY(0);
        header->setWidth(width());
        header->setHeight(header->implicitHeight());
        if (shown(Header)) top = header->height() + spacing();
    }
    if (OvSornItem* footer = m_bar[Footer].item.data()) {
        footer->setX(0);
        footer->setWidth(width());
        footer->setHeight(footer->implicitHeight());
        footer->setY(height() - footer->height());
        if (shown(Footer)) bottom = footer->height() + spacing();
    }
    if (OvSornItem* content = contentItem(); content && (top || bottom)) {
        content->setY(content->y() + top);
        content->setHeight(std::max(0.0, content->height() - top - bottom));
    }
}
