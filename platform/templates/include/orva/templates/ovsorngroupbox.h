#pragma once
// T.GroupBox: a frame with a title. `label` is the delegate item that shows `title`; it becomes
// a child of the group box and the style places it. `implicitLabelWidth` and
// `implicitLabelHeight` follow its implicit size and are 0 without a label. It takes the
// theme's group box font and palette.

#include <orva/templates/ovsornframe.h>

class OvSornGroupBox : public OvSornFrame {
    OV_OBJECT
public:
    enum Signal { TitleChanged, LabelChanged, ImplicitLabelSizeChanged, SignalCount };

    explicit OvSornGroupBox(OvSornItem* parent = nullptr);
    ~OvSornGroupBox() override;

    OvString title() const { return m_title; }
    void setTitle(const OvString& title);
    OvSornItem* label() const { return m_label.data(); }
    void setLabel(OvSornItem* item);
    double implicitLabelWidth() const { return m_label ? m_label->implicitWidth() : 0; }
    double implicitLabelHeight() const { return m_label ? m_label->implicitHeight() : 0; }

protected:
    ThemeScope themeScope() const override { return GroupBoxScope; }

private:
    void notifyGroupBox(Signal s) { OvMetaObject::activate(this, &staticMetaObject, s, nullptr); }

    OvString m_title;
    OvPointer<OvSornItem> m_label;
    std::vector<OvConnection> m_labelWatch;
};
