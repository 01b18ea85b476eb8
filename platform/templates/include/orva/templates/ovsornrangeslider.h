#pragma once
// T.RangeSlider: two values in one range (`from`, `to`, `stepSize` as for a slider), held
// by the nodes `first` and `second`; the first never lies above the second. Each node has its
// own `value`, `position`, `visualPosition` (1 - `position` for a vertical slider and for a
// horizontal one while `mirrored`), `pressed`, `hovered` and `handle`, the item the user drags,
// which becomes a child of the slider and places itself. While a document sets the slider
// up, the values are taken as written and held when it is complete, so that their order in
// the document does not matter.

#include <orva/templates/ovsorncontrol.h>
#include <orva/templates/ovsornvaluerange.h>
#include <orva/tev/ovtevparserstatus.h>

class OvSornRangeSlider;

class OvSornRangeSliderNode : public OvObject {
    OV_OBJECT
public:
    enum Signal {
        ValueChanged,
        PositionChanged,
        PressedChanged,
        HoveredChanged,
        HandleChanged,
        ImplicitHandleSizeChanged,
        SignalCount
    };

    OvSornRangeSliderNode(OvSornRangeSlider* slider, bool first);
    ~OvSornRangeSliderNode() override;

    double value() const { return m_value; }
    void setValue(double value);
    double position() const;
    double visualPosition() const;
    bool isPressed() const { return m_pressed; }
    void setPressed(bool pressed);
    bool isHovered() const { return m_hovered; }
    void setHovered(bool hovered);
    OvSornItem* handle() const { return m_handle.data(); }
    void setHandle(OvSornItem* item);
    double implicitHandleWidth() const;
    double implicitHandleHeight() const;

private:
    friend class OvSornRangeSlider;
    void notifyNode(Signal s) { OvMetaObject::activate(this, &staticMetaObject, s, nullptr); }
    // Holds the value inside the range and on its side of the other node.
    double bounded(double value) const;

    OvSornRangeSlider* m_slider;
    bool m_first;
    double m_value;
    bool m_pressed = false, m_hovered = false;
    OvPointer<OvSornItem> m_handle;
    std::vector<OvConnection> m_handleWatch;
};

class OvSornRangeSlider : public OvSornControl, public OvTevParserStatus {
    OV_OBJECT
public:
    enum Signal { RangeChanged, StepSizeChanged, OrientationChanged, SignalCount };

    explicit OvSornRangeSlider(OvSornItem* parent = nullptr);
    ~OvSornRangeSlider() override;

    double from() const { return m_range.from(); }
    void setFrom(double from);
    double to() const { return m_range.to(); }
    void setTo(double to);
    double stepSize() const { return m_range.stepSize(); }
    void setStepSize(double step);
    int orientation() const { return m_orientation; }
    // A value other than the two orientations is ignored.
    void setOrientation(int orientation);
    bool isHorizontal() const;
    bool isVertical() const;

    OvSornRangeSliderNode* first() const { return m_first; }
    OvSornRangeSliderNode* second() const { return m_second; }

    void classBegin() override { m_settingUp = true; }
    void componentComplete() override;

private:
    friend class OvSornRangeSliderNode;
    void rangeChanged();

    OvSornValueRange m_range;
    int m_orientation;
    bool m_settingUp = false;
    OvSornRangeSliderNode* m_first;
    OvSornRangeSliderNode* m_second;
};
