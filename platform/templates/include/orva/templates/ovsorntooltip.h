#pragma once
// T.ToolTip: a popup that shows `text`. `delay` is how long (ms) a request to show it waits,
// `timeout` how long it stays (-1: until closed); both are for whoever shows the tool tip.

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

private:
    void notifyToolTip(Signal s) { OvMetaObject::activate(this, &staticMetaObject, s, nullptr); }

    OvString m_text;
    int m_delay = 0;
    int m_timeout = -1;
};
