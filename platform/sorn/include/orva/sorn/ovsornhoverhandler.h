#pragma once
// `HoverHandler`: `hovered` while the pointer hovers its item.

#include <orva/sorn/ovsornpointerhandler.h>

class OvSornHoverHandler : public OvSornPointerHandler {
    OV_OBJECT
public:
    enum Signal { HoveredChanged, SignalCount };

    explicit OvSornHoverHandler(OvObject* parent = nullptr);

    bool isHovered() const { return m_hovered; }
    void hoverChanged(bool hovered) override;

private:
    bool m_hovered = false;
};
