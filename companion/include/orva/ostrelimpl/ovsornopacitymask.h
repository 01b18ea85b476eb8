#pragma once
// Shows its `source` item only where its `maskSource` is opaque. Both are rendered (the
// source also while its own `visible` is false) and stretched onto this item's rectangle; a
// shader-effect source stands for the part of its item it names. Without a mask, or with an
// empty one, nothing is shown.

#include <orva/sorn/ovsornitem.h>

class OvSornOpacityMask : public OvSornItem {
    OV_OBJECT
public:
    enum Signal { SourceChanged, MaskSourceChanged, SignalCount };

    explicit OvSornOpacityMask(OvSornItem* parent = nullptr);

    OvSornItem* source() const { return m_source.data(); }
    void setSource(OvSornItem* item);
    OvSornItem* maskSource() const { return m_mask.data(); }
    void setMaskSource(OvSornItem* item);
    // Documents see both as untyped values holding an item, as the module declares them.
    OvVariant sourceValue() const { return OvVariant(static_cast<OvObject*>(source())); }
    void setSourceValue(const OvVariant& value);
    OvVariant maskSourceValue() const { return OvVariant(static_cast<OvObject*>(maskSource())); }
    void setMaskSourceValue(const OvVariant& value);

    void paint(OvSornPainter& painter) const override;

private:
    OvPointer<OvSornItem> m_source;
    OvPointer<OvSornItem> m_mask;
};
