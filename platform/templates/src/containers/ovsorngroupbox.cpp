#include <orva/templates/ovsorngroupbox.h>

const OvMetaObject OvSornGroupBox::staticMetaObject = [] {
    using G = OvSornGroupBox;
    OvMetaObjectBuilder b("OvSornGroupBox", &OvSornFrame::staticMetaObject);
    b.classInfo("TEV.Element", "GroupBox");
    for (const char* s : {"titleChanged", "labelChanged", "implicitLabelSizeChanged"})
        b.signal(s);
    b.property<G, OvString, &G::title>("title", &G::setTitle, "titleChanged");
    b.property<G, OvSornItem*, &G::label>("label", &G::setLabel, "labelChanged");
    b.property<G, double, &G::implicitLabelWidth>("implicitLabelWidth", nullptr,
                                                  "implicitLabelSizeChanged");
    b.property<G, double, &G::implicitLabelHeight>("implicitLabelHeight", nullptr,
                                                   "implicitLabelSizeChanged");
    return b.build();
}();
OV_OBJECT_IMPL(OvSornGroupBox, OvSornFrame)

OvSornGroupBox::OvSornGroupBox(OvSornItem* parent) : OvSornFrame(parent) {
    applyTheme();
}

OvSornGroupBox::~OvSornGroupBox() {
    for (OvConnection& c : m_labelWatch)
        OvObject::disconnect(c);
}

void OvSornGroupBox::setTitle(const OvString& title) {
    if (title == m_title) return;
    m_title = title;
    notifyGroupBox(TitleChanged);
}

void OvSornGroupBox::setLabel(OvSornItem* item) {
    if (item == m_label.data()) return;
    releaseItem(m_label.data(), m_labelWatch);
    m_label = item;
    adoptItem(item, m_labelWatch, [this] { notifyGroupBox(ImplicitLabelSizeChanged); });
    notifyGroupBox(LabelChanged);
    notifyGroupBox(ImplicitLabelSizeChanged);
}
