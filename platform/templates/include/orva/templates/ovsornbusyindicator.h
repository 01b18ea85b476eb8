#pragma once
// T.BusyIndicator: a control that tells that something is under way while `running` (true by
// default).

#include <orva/templates/ovsorncontrol.h>

class OvSornBusyIndicator : public OvSornControl {
    OV_OBJECT
public:
    enum Signal { RunningChanged, SignalCount };

    explicit OvSornBusyIndicator(OvSornItem* parent = nullptr);

    bool isRunning() const { return m_running; }
    void setRunning(bool running);

private:
    bool m_running = true;
};
