#include <orva/sorn/ovsornflickable.h>

#include <cmath>

namespace {
template <typename T> bool change(T& field, T value) {
    if (field == value ||
        (std::is_floating_point_v<T> && std::isnan(double(field)) && std::isnan(double(value))))
        return false;
    field = value;
    return true;
}
} // namespace

const OvMetaObject OvSornFlickable::staticMetaObject = [] {
    OvMetaObjectBuilder b("OvSornFlickable", &OvSornItem::staticMetaObject);
    b.classInfo("TEV.Element", "Flickable");
    b.classInfo("DefaultProperty", "contentData");
    b.enumerator("BoundsBehaviorFlag",
                 {{"StopAtBounds", StopAtBounds},
                  {"DragOverBounds", DragOverBounds},
                  {"OvershootBounds", OvershootBounds},
                  {"DragAndOvershootBounds", DragAndOvershootBounds}},
                 true);
    b.enumerator("FlickableDirection", {{"AutoFlickDirection", AutoFlickDirection},
                                        {"HorizontalFlick", HorizontalFlick},
                                        {"VerticalFlick", VerticalFlick},
                                        {"HorizontalAndVerticalFlick", HorizontalAndVerticalFlick},
                                        {"AutoFlickIfNeeded", AutoFlickIfNeeded}});
    for (const char* s :
         {"contentWidthChanged", "contentHeightChanged", "contentXChanged", "contentYChanged",
          "interactiveChanged", "boundsBehaviorChanged", "flickableDirectionChanged"})
        b.signal(s);
    using F = OvSornFlickable;
    b.property<F, OvSornItem*, &F::contentItem>("contentItem", nullptr, nullptr, nullptr,
                                                OvMetaObject::Constant);
    b.property<F, double, &F::contentWidth>("contentWidth", &F::setContentWidth,
                                            "contentWidthChanged");
    b.property<F, double, &F::contentHeight>("contentHeight", &F::setContentHeight,
                                             "contentHeightChanged");
    b.property<F, double, &F::contentX>("contentX", &F::setContentX, "contentXChanged");
    b.property<F, double, &F::contentY>("contentY", &F::setContentY, "contentYChanged");
    b.property<F, bool, &F::isInteractive>("interactive", &F::setInteractive, "interactiveChanged");
    b.property<F, int, &F::boundsBehavior>("boundsBehavior", &F::setBoundsBehavior,
                                           "boundsBehaviorChanged", nullptr,
                                           OvMetaObject::EnumOrFlag);
    b.property<F, int, &F::flickableDirection>("flickableDirection", &F::setFlickableDirection,
                                               "flickableDirectionChanged", nullptr,
                                               OvMetaObject::EnumOrFlag);
    b.property<F, OvTevListProperty<OvObject>, &F::contentData>("contentData");
    return b.build();
}();
OV_OBJECT_IMPL(OvSornFlickable, OvSornItem)

OvSornFlickable::OvSornFlickable(OvSornItem* parent)
    : OvSornItem(parent), m_contentItem(new OvSornItem(this)) {
    const int offset = OvSornItem::staticMetaObject.methodOffset();
    for (int signal : {WidthChanged, HeightChanged})
        OvObject::connect(this, offset + signal, this, [this](void**) { placeContent(); });
}

void OvSornFlickable::setContentWidth(double width) {
    if (change(m_contentWidth, width)) {
        placeContent();
        notifyFlickable(ContentWidthChanged);
    }
}

void OvSornFlickable::setContentHeight(double height) {
    if (change(m_contentHeight, height)) {
        placeContent();
        notifyFlickable(ContentHeightChanged);
    }
}

void OvSornFlickable::setContentX(double x) {
    if (change(m_contentX, x)) {
        placeContent();
        notifyFlickable(ContentXChanged);
    }
}

void OvSornFlickable::setContentY(double y) {
    if (change(m_contentY, y)) {
        placeContent();
        notifyFlickable(ContentYChanged);
    }
}

void OvSornFlickable::setInteractive(bool interactive) {
    if (change(m_interactive, interactive)) notifyFlickable(InteractiveChanged);
}

void OvSornFlickable::setBoundsBehavior(int behavior) {
    if (change(m_boundsBehavior, behavior)) notifyFlickable(BoundsBehaviorChanged);
}

void OvSornFlickable::setFlickableDirection(int direction) {
    if (change(m_flickableDirection, direction)) notifyFlickable(FlickableDirectionChanged);
}

void OvSornFlickable::placeContent() {
    m_contentItem->setX(-m_contentX);
    m_contentItem->setY(-m_contentY);
    m_contentItem->setWidth(m_contentWidth >= 0 ? m_contentWidth : width());
    m_contentItem->setHeight(m_contentHeight >= 0 ? m_contentHeight : height());
}
