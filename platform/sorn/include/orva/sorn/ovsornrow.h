#pragma once
// A positioner that places its visible child items of some size side by side, left to right in
// child order, `spacing` apart. Its implicit size is that of the row: the widths and gaps added up,
// the largest height.

#include <orva/sorn/ovsornitem.h>

#include <array>
#include <unordered_map>

class OvSornRow : public OvSornItem {
    OV_OBJECT
public:
    enum Signal { SpacingChanged, SignalCount };

    explicit OvSornRow(OvSornItem* parent = nullptr);

    double spacing() const { return m_spacing; }
    void setSpacing(double spacing);

protected:
    void childItemAdded(OvSornItem* child) override;
    void childItemRemoved(OvSornItem* child) override;

private:
    void layout();

    double m_spacing = 0;
    // Each child's size and visibility, watched from when it joins until it leaves.
    std::unordered_map<const OvSornItem*, std::array<OvConnection, 3>> m_childConnections;
    bool m_layingOut = false;
};
