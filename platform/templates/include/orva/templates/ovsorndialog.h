#pragma once
// T.Dialog: a popup with a page's `header` and `footer` around its content and a `title`.
// `standardButtons` goes to a footer that is a dialog button box, whose accepting and
// rejecting buttons call `accept()` and `reject()`; both close the dialog and set `result`.

#include <orva/templates/ovsornpopup.h>

class OvSornDialog : public OvSornPopup {
    OV_OBJECT
public:
    enum DialogCode { Rejected, Accepted };
    enum Signal {
        StandardButtonsChanged,
        ResultChanged,
        AcceptedSignal,
        RejectedSignal,
        SignalCount
    };

    explicit OvSornDialog(OvObject* parent = nullptr);
    ~OvSornDialog() override;

    int standardButtons() const { return m_standardButtons; }
    void setStandardButtons(int buttons);
    int result() const { return m_result; }
    void setResult(int result);
    void accept();
    void reject();

private:
    void followFooter();

    int m_standardButtons = 0;
    int m_result = Rejected;
    std::vector<OvConnection> m_footerWatch;
};
