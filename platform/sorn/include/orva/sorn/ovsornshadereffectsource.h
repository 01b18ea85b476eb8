#pragma once
// An item that shows another item's rendering (or a rectangle of it), stretched to its own size.

#include <orva/gui/ovimage.h>
#include <orva/gui/ovrect.h>
#include <orva/sorn/ovsornitem.h>

class OvSornShaderEffectSource : public OvSornItem {
    OV_OBJECT
public:
    enum Signal { SourceItemChanged, SourceRectChanged, SignalCount };
    explicit OvSornShaderEffectSource(OvSornItem* parent = nullptr);

    OvSornItem* sourceItem() const { return m_sourceItem.data(); }
    void setSourceItem(OvSornItem* item);
    // The part of the source item shown, in its coordinates; empty: all of it.
    OvRectF sourceRect() const { return m_sourceRect; }
    void setSourceRect(const OvRectF& rect);

    // The source's rendering at the painter's scale; its own `visible` is not consulted, so an
    // item kept invisible can serve as a source. Null without a source or with an empty area.
    OvImage grab(OvSornPainter& painter) const;

    void paint(OvSornPainter& painter) const override;

private:
    OvPointer<OvSornItem> m_sourceItem;
    OvRectF m_sourceRect;
};
