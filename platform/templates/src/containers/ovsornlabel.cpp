#include <orva/templates/ovsornlabel.h>
#include <orva/templates/ovsornmetasupport.h>

#include <orva/templates/ovsorncontrol.h>

#include <cmath>

using L = OvSornLabel;

const OvMetaObject OvSornLabel::staticMetaObject = [] {
    OvMetaObjectBuilder b("OvSornLabel", &OvSornText::staticMetaObject);
    b.classInfo("TEV.Element", "Label");
    for (const char* s : {"linkColorChanged", "hoveredChanged", "mirroredChanged", "insetChanged",
                          "backgroundChanged"})
        b.signal(s);
    b.property<L, OvSornPalette*, &L::palette>("palette", nullptr, nullptr, nullptr,
                                               OvMetaObject::Constant);
    b.property<L, OvColor, &L::linkColor>("linkColor", &L::setLinkColor, "linkColorChanged");
    b.property<L, bool, &L::isHovered>("hovered", &L::setHovered, "hoveredChanged");
    b.property<L, bool, &L::isMirrored>("mirrored", &L::setMirrored, "mirroredChanged");
    const int inset = b.localMethodIndex("insetChanged");
    insetProperty<L>(b, "topInset", Top, inset);
    insetProperty<L>(b, "leftInset", Left, inset);
    insetProperty<L>(b, "rightInset", Right, inset);
    insetProperty<L>(b, "bottomInset", Bottom, inset);
    b.property<L, OvSornItem*, &L::background>("background", &L::setBackground,
                                               "backgroundChanged");
    return b.build();
}();
OV_OBJECT_IMPL(OvSornLabel, OvSornText)

OvSornLabel::OvSornLabel(OvSornItem* parent)
    : OvSornText(parent), m_palette(new OvSornPalette(this)) {
    OvFont font = this->font();
    OvSornControl::readTheme(OvSornControl::LabelScope, font, m_palette);
    setFont(font);
    m_linkColor = m_palette->color(OvPalette::Link);
    m_palette->followEnabled(this);
    for (OvSornItem::Signal s : {WidthChanged, HeightChanged})
        OvObject::connect(this, itemSignal(s), this, [this](void**) { placeBackground(); });
}

void OvSornLabel::setLinkColor(const OvColor& color) {
    if (color == m_linkColor) return;
    m_linkColor = color;
    notifyLabel(LinkColorChanged);
}

void OvSornLabel::setHovered(bool hovered) {
    if (hovered == m_hovered) return;
    m_hovered = hovered;
    notifyLabel(HoveredChanged);
}

void OvSornLabel::setMirrored(bool mirrored) {
    if (mirrored == m_mirrored) return;
    m_mirrored = mirrored;
    notifyLabel(MirroredChanged);
}

void OvSornLabel::setInset(Side side, double value) {
    if (ovSameNumber(value, m_inset[side])) return;
    m_inset[side] = value;
    notifyLabel(InsetChanged);
    placeBackground();
}

void OvSornLabel::setBackground(OvSornItem* item) {
    if (item == m_background.data()) return;
    // A replaced background leaves the item tree; the label keeps owning it, since bindings
    // elsewhere may still refer to it.
    if (OvSornItem* old = m_background.data()) {
        old->setParentItem(nullptr);
        old->setVisible(false);
    }
    m_background = item;
    if (item) {
        if (item->parent() != this) item->setParent(this);
        item->setParentItem(this);
        if (item->z() == 0) item->setZ(-1);
    }
    placeBackground();
    notifyLabel(BackgroundChanged);
}

void OvSornLabel::placeBackground() {
    if (OvSornItem* b = m_background.data())
        b->placeUnlessOwn(m_inset[Left], m_inset[Top], width() - m_inset[Left] - m_inset[Right],
                          height() - m_inset[Top] - m_inset[Bottom]);
}
