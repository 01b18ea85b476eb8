#pragma once
// T.ToolTip: a popup that shows `text`. A request to show it (`visible`, `open()`,
// `show(text[, timeout])`) waits `delay` ms on the animation clock before the tool tip opens;
// once open it closes by itself after `timeout` ms (0 or less: it stays until closed). `visible`
// turns true when it opens. `hide()` closes it and drops a waiting request. `show` with a
// timeout of 0 or more sets `timeout` first.

#include <orva/templates/ovsornpopup.h>

class OvSornToolTip : public OvSornPopup {
    OV_OBJECT
public:
    enum Signal { TextChanged, DelayChanged, TimeoutChanged, SignalCount };

    explicit OvSornToolTip(OvObject* parent = nullptr);

    OvString text() const { return m_text; }
    void setText(const OvString& text);
    int delay() const { return m_delay; }
    void setDelay(int delay);
    int timeout() const { return m_timeout; }
    void setTimeout(int timeout);

    void setVisible(bool visible) override;
    void show(const OvString& text, int timeout = -1);
    void hide() { setVisible(false); }

private:
    void tick(double milliseconds);

    void notifyToolTip(Signal s) { OvMetaObject::activate(this, &staticMetaObject, s, nullptr); }

    OvString m_text;
    int m_delay = 0;
    int m_timeout = -1;
    bool m_waiting = false; // a request to show waits for the delay
    double m_waited = 0, m_shown = 0;
};
