#include <orva/ostrelimpl/ovsornopacitymask.h>

#include <orva/sorn/ovsornpainter.h>
#include <orva/sorn/ovsornshadereffectsource.h>

const OvMetaObject OvSornOpacityMask::staticMetaObject = [] {
    OvMetaObjectBuilder b("OvSornOpacityMask", &OvSornItem::staticMetaObject);
    b.classInfo("TEV.Element", "OpacityMask");
    b.signal("sourceChanged");
    b.signal("maskSourceChanged");
    using M = OvSornOpacityMask;
    b.property<M, OvVariant, &M::sourceValue>("source", &M::setSourceValue, "sourceChanged");
    b.property<M, OvVariant, &M::maskSourceValue>("maskSource", &M::setMaskSourceValue,
                                                  "maskSourceChanged");
    return b.build();
}();
OV_OBJECT_IMPL(OvSornOpacityMask, OvSornItem)

OvSornOpacityMask::OvSornOpacityMask(OvSornItem* parent) : OvSornItem(parent) {}

void OvSornOpacityMask::setSource(OvSornItem* item) {
    if (item == m_source.data()) return;
    m_source = item;
    OvMetaObject::activate(this, &staticMetaObject, SourceChanged, nullptr);
}

void OvSornOpacityMask::setMaskSource(OvSornItem* item) {
    if (item == m_mask.data()) return;
    m_mask = item;
    OvMetaObject::activate(this, &staticMetaObject, MaskSourceChanged, nullptr);
}

namespace {

OvImage texture(OvSornPainter& painter, const OvSornItem* item) {
    if (!item) return {};
    if (auto* effect = ovobject_cast<const OvSornShaderEffectSource*>(item))
        return effect->grab(painter);
    return painter.renderItem(item, {0, 0, item->width(), item->height()});
}

} // namespace

void OvSornOpacityMask::paint(OvSornPainter& painter) const {
    const OvImage mask = texture(painter, m_mask.data());
    if (mask.isNull()) return;
    const OvImage source = texture(painter, m_source.data());
    if (source.isNull()) return;
    painter.drawMasked(source, mask, {0, 0, width(), height()});
}

void OvSornOpacityMask::setSourceValue(const OvVariant& value) {
    const OvVariant* inner = value.get<OvVariant>();
    setSource(ovobject_cast<OvSornItem*>((inner ? *inner : value).toObject()));
}

void OvSornOpacityMask::setMaskSourceValue(const OvVariant& value) {
    const OvVariant* inner = value.get<OvVariant>();
    setMaskSource(ovobject_cast<OvSornItem*>((inner ? *inner : value).toObject()));
}
