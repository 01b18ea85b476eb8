#include <orva/templates/ovsornpalette.h>

#include <orva/templates/ovsornmetasupport.h>

namespace {

struct Role {
    const char* name;
    OvPalette::ColorRole role;
};
constexpr Role roles[] = {
    {"alternateBase", OvPalette::AlternateBase},
    {"base", OvPalette::Base},
    {"brightText", OvPalette::BrightText},
    {"button", OvPalette::Button},
    {"buttonText", OvPalette::ButtonText},
    {"dark", OvPalette::Dark},
    {"highlight", OvPalette::Highlight},
    {"highlightedText", OvPalette::HighlightedText},
    {"light", OvPalette::Light},
    {"link", OvPalette::Link},
    {"linkVisited", OvPalette::LinkVisited},
    {"mid", OvPalette::Mid},
    {"midlight", OvPalette::Midlight},
    {"placeholderText", OvPalette::PlaceholderText},
    {"shadow", OvPalette::Shadow},
    {"text", OvPalette::Text},
    {"toolTipBase", OvPalette::ToolTipBase},
    {"toolTipText", OvPalette::ToolTipText},
    {"window", OvPalette::Window},
    {"windowText", OvPalette::WindowText},
    {"accent", OvPalette::Accent},
};

} // namespace

const OvMetaObject OvSornPalette::staticMetaObject = [] {
    OvMetaObjectBuilder b("OvSornPalette", &OvObject::staticMetaObject);
    b.signal("changed");
    for (const Role& r : roles) {
        OvMetaObject::PropertyData p;
        p.name = r.name;
        p.type = &OvMetaType::fromType<OvColor>;
        p.flags |= OvMetaObject::Writable;
        p.notifySignal = 0;
        const OvPalette::ColorRole role = r.role;
        p.directRead = [](const void* role, const OvObject* o, void* v) {
            *static_cast<OvColor*>(v) = static_cast<const OvSornPalette*>(o)->color(
                *static_cast<const OvPalette::ColorRole*>(role));
        };
        p.directContext = &r.role;
        p.read = [role](const OvObject* o, void* v) {
            *static_cast<OvColor*>(v) = static_cast<const OvSornPalette*>(o)->color(role);
        };
        p.write = [role](OvObject* o, const void* v) {
            static_cast<OvSornPalette*>(o)->setColor(role, *static_cast<const OvColor*>(v));
        };
        b.property(std::move(p));
    }
    return b.build();
}();
OV_OBJECT_IMPL(OvSornPalette, OvObject)

OvSornPalette::OvSornPalette(OvObject* parent) : OvObject(parent) {}

void OvSornPalette::changed() {
    OvMetaObject::activate(this, &staticMetaObject, 0, nullptr);
}

void OvSornPalette::setPalette(const OvPalette& palette) {
    if (palette == m_palette) return;
    m_palette = palette;
    changed();
}

void OvSornPalette::setColorGroup(OvPalette::ColorGroup group) {
    if (group == m_group) return;
    m_group = group;
    changed();
}

void OvSornPalette::setColor(OvPalette::ColorRole role, const OvColor& color) {
    OvPalette p = m_palette;
    p.setColor(role, color);
    setPalette(p);
}

void OvSornPalette::followEnabled(OvSornItem* item) {
    auto update = [this, item] {
        setColorGroup(item->isEnabled() ? OvPalette::Active : OvPalette::Disabled);
    };
    update();
    OvObject::connect(item, itemSignal(OvSornItem::EnabledChanged), this,
                      [update](void**) { update(); });
}
