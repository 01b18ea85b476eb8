#include <orva/sorn/ovsornshadereffectsource.h>

#include <orva/sorn/ovsornpainter.h>

const OvMetaObject OvSornShaderEffectSource::staticMetaObject = [] {
    OvMetaObjectBuilder b("OvSornShaderEffectSource", &OvSornItem::staticMetaObject);
    b.classInfo("TEV.Element", "ShaderEffectSource");
    b.signal("sourceItemChanged");
    b.signal("sourceRectChanged");
    using S = OvSornShaderEffectSource;
    b.property<S, OvSornItem*, &S::sourceItem>("sourceItem", &S::setSourceItem,
                                               "sourceItemChanged");
    b.property<S, OvRectF, &S::sourceRect>("sourceRect", &S::setSourceRect, "sourceRectChanged");
    return b.build();
}();
OV_OBJECT_IMPL(OvSornShaderEffectSource, OvSornItem)

OvSornShaderEffectSource::OvSornShaderEffectSource(OvSornItem* parent) : OvSornItem(parent) {}

void OvSornShaderEffectSource::setSourceItem(OvSornItem* item) {
    if (item == m_sourceItem.data()) return;
    m_sourceItem = item;
    OvMetaObject::activate(this, &staticMetaObject, SourceItemChanged, nullptr);
}

void OvSornShaderEffectSource::setSourceRect(const OvRectF& rect) {
    if (rect == m_sourceRect) return;
    m_sourceRect = rect;
    OvMetaObject::activate(this, &staticMetaObject, SourceRectChanged, nullptr);
}

OvImage OvSornShaderEffectSource::grab(OvSornPainter& painter) const {
    const OvSornItem* item = m_sourceItem.data();
    if (!item) return {};
    const OvRectF area =
        m_sourceRect.isEmpty() ? OvRectF{0, 0, item->width(), item->height()} : m_sourceRect;
    return painter.renderItem(item, area);
}

void OvSornShaderEffectSource::paint(OvSornPainter& painter) const {
    const OvImage image = grab(painter);
    if (image.isNull()) return;
    painter.drawImage(image, {0, 0, double(image.width()), double(image.height())},
                      {0, 0, width(), height()});
}
