#include <orva/templates/ovsorntoolbar.h>

const OvMetaObject OvSornToolBar::staticMetaObject = [] {
    using B = OvSornToolBar;
    OvMetaObjectBuilder b("OvSornToolBar", &OvSornPane::staticMetaObject);
    b.classInfo("TEV.Element", "ToolBar");
    b.enumerator("Position", {{"Header", Header}, {"Footer", Footer}});
    b.signal("positionChanged");
    b.property<B, int, &B::position>("position", &B::setPosition, "positionChanged");
    return b.build();
}();
OV_OBJECT_IMPL(OvSornToolBar, OvSornPane)

OvSornToolBar::OvSornToolBar(OvSornItem* parent) : OvSornPane(parent) {
    applyTheme();
}

void OvSornToolBar::setPosition(int position) {
    if (position == m_position) return;
    m_position = position;
    OvMetaObject::activate(this, &staticMetaObject, PositionChanged, nullptr);
}
