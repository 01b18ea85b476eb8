#pragma once
// A path from (`startX`, `startY`) through the ends of its `pathElements` in turn; a `PathLine`
// runs straight to its (`x`, `y`). `pointAt` walks it by length.

#include <orva/core/ovobject.h>
#include <orva/tev/ovtevlistproperty.h>

#include <utility>
#include <vector>

class OvSornPathLine : public OvObject {
    OV_OBJECT
public:
    enum Signal { ChangedSignal, SignalCount };
    explicit OvSornPathLine(OvObject* parent = nullptr) : OvObject(parent) {}

    double x() const { return m_x; }
    void setX(double x);
    double y() const { return m_y; }
    void setY(double y);

private:
    double m_x = 0, m_y = 0;
};

class OvSornPath : public OvObject {
    OV_OBJECT
public:
    enum Signal { ChangedSignal, SignalCount };
    explicit OvSornPath(OvObject* parent = nullptr);

    double startX() const { return m_startX; }
    void setStartX(double x);
    double startY() const { return m_startY; }
    void setStartY(double y);
    OvTevListProperty<OvObject> pathElements() const;

    // The point at `fraction` (0 to 1) of the path's length; the start when it has no length.
    std::pair<double, double> pointAt(double fraction) const;
    void notifyChanged() {
        OvMetaObject::activate(this, &staticMetaObject, ChangedSignal, nullptr);
    }

private:
    double m_startX = 0, m_startY = 0;
    std::vector<OvPointer<OvSornPathLine>> m_elements;
};
