#include <orva/templates/ovsorndialog.h>

#include <orva/templates/ovsorndialogbuttonbox.h>

#include "popupforward.h"

namespace {

using D = OvSornDialog;

const OvSornForwarded forwarded[] = {
    {"title", ovSornTypeOf<OvString>, true},
    {"header", ovSornTypeOf<OvSornItem*>, true},
    {"footer", ovSornTypeOf<OvSornItem*>, true},
    {"implicitHeaderWidth", ovSornTypeOf<double>, false},
    {"implicitHeaderHeight", ovSornTypeOf<double>, false},
    {"implicitFooterWidth", ovSornTypeOf<double>, false},
    {"implicitFooterHeight", ovSornTypeOf<double>, false},
};

} // namespace

const OvMetaObject OvSornDialog::staticMetaObject = [] {
    OvMetaObjectBuilder b("OvSornDialog", &OvSornPopup::staticMetaObject);
    b.classInfo("TEV.Element", "Dialog");
    b.enumerator("StandardButton", OvSornDialogButtonBox::standardButtonKeys());
    b.enumerator("DialogCode", {{"Rejected", Rejected}, {"Accepted", Accepted}});
    for (const char* s : {"standardButtonsChanged", "resultChanged", "accepted", "rejected"})
        b.signal(s);
    b.property<D, int, &D::standardButtons>("standardButtons", &D::setStandardButtons,
                                            "standardButtonsChanged");
    b.property<D, int, &D::result>("result", &D::setResult, "resultChanged");
    ovSornForwardProperties(b, forwarded);
    b.method("accept", [](OvObject* o, void**) { static_cast<D*>(o)->accept(); });
    b.method("reject", [](OvObject* o, void**) { static_cast<D*>(o)->reject(); });
    return b.build();
}();
OV_OBJECT_IMPL(OvSornDialog, OvSornPopup)

OvSornDialog::OvSornDialog(OvObject* parent) : OvSornPopup(parent) {
    OvObject::connect(popupItem(),
                      OvSornPage::staticMetaObject.methodOffset() + OvSornPage::FooterChanged, this,
                      [this](void**) { followFooter(); });
}

OvSornDialog::~OvSornDialog() {
    for (OvConnection& c : m_footerWatch)
        OvObject::disconnect(c);
}

void OvSornDialog::setStandardButtons(int buttons) {
    if (buttons == m_standardButtons) return;
    m_standardButtons = buttons;
    OvMetaObject::activate(this, &staticMetaObject, StandardButtonsChanged, nullptr);
    if (auto* box = ovobject_cast<OvSornDialogButtonBox*>(popupItem()->footer()))
        box->setStandardButtons(buttons);
}

void OvSornDialog::setResult(int result) {
    if (result == m_result) return;
    m_result = result;
    OvMetaObject::activate(this, &staticMetaObject, ResultChanged, nullptr);
}

void OvSornDialog::accept() {
    setResult(Accepted);
    OvMetaObject::activate(this, &staticMetaObject, AcceptedSignal, nullptr);
    close();
}

void OvSornDialog::reject() {
    setResult(Rejected);
    OvMetaObject::activate(this, &staticMetaObject, RejectedSignal, nullptr);
    close();
}

void OvSornDialog::followFooter() {
    for (OvConnection& c : m_footerWatch)
        OvObject::disconnect(c);
    m_footerWatch.clear();
    auto* box = ovobject_cast<OvSornDialogButtonBox*>(popupItem()->footer());
    if (!box) return;
    box->setStandardButtons(m_standardButtons);
    const int offset = OvSornDialogButtonBox::staticMetaObject.methodOffset();
    m_footerWatch.push_back(OvObject::connect(box, offset + OvSornDialogButtonBox::Accepted, this,
                                              [this](void**) { accept(); }));
    m_footerWatch.push_back(OvObject::connect(box, offset + OvSornDialogButtonBox::Rejected, this,
                                              [this](void**) { reject(); }));
}
