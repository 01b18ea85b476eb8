#include <orva/sorn/ovsornvaluesupport.h>

#include <orva/sorn/ovsorncolor.h>
#include <orva/sorn/ovsorneasing.h>

#include <orva/core/ovmetaobject.h>
#include <orva/core/ovmetatype.h>
#include <orva/core/ovvariant.h>
#include <orva/gui/ovcolor.h>
#include <orva/gui/ovrect.h>
#include <orva/tev/ovtevvaluetypes.h>

#include <cmath>
#include <mutex>
#include <optional>

namespace {

std::optional<double> number(const OvVariant& v) {
    bool ok = false;
    const double d = v.toDouble(&ok);
    if (!ok || !std::isfinite(d)) return std::nullopt;
    return d;
}

void registerColor() {
    OvTevValueTypeSupport s;
    s.readMember = [](const OvVariant& value, std::string_view name) -> OvVariant {
        const OvColor* c = value.get<OvColor>();
        if (!c) return {};
        if (name == "r") return OvVariant(c->red() / 255.0);
        if (name == "g") return OvVariant(c->green() / 255.0);
        if (name == "b") return OvVariant(c->blue() / 255.0);
        if (name == "a") return OvVariant(c->alpha() / 255.0);
        if (name == "valid") return OvVariant(c->isValid());
        return {};
    };
    s.fromString = [](const OvString& text) -> std::optional<OvVariant> {
        OvColor c = ovSornColorFromText(text);
        if (!c.isValid()) return std::nullopt;
        return OvVariant::fromValue(c);
    };
    s.toString = [](const OvVariant& value) {
        const OvColor* c = value.get<OvColor>();
        return c && c->isValid() ? c->name() : OvString("");
    };
    OvTevValueTypes::registerSupport(OvMetaType::fromType<OvColor>(), std::move(s));
}

void registerFont() {
    OvTevValueTypeSupport s;
    s.readMember = [](const OvVariant& value, std::string_view name) -> OvVariant {
        const OvFont* f = value.get<OvFont>();
        if (!f) return {};
        if (name == "family") return OvVariant(f->family());
        if (name == "pointSize") return OvVariant(f->pointSize());
        if (name == "pixelSize") return OvVariant(ovSornFontPixelSize(*f));
        if (name == "weight") return OvVariant(f->weight());
        if (name == "bold") return OvVariant(f->weight() >= 600);
        if (name == "italic") return OvVariant(f->italic());
        return {};
    };
    s.writeMember = [](OvVariant& value, std::string_view name, const OvVariant& member) {
        OvFont* f = static_cast<OvFont*>(value.data());
        if (!value.get<OvFont>()) return false;
        if (name == "family") {
            f->setFamilies({member.toString()});
            return true;
        }
        if (name == "bold") {
            f->setWeight(member.toBool() ? 700 : 400);
            return true;
        }
        if (name == "italic") {
            f->setItalic(member.toBool());
            return true;
        }
        auto n = number(member);
        if (!n) return false;
        if (name == "pointSize")
            f->setPointSize(ovSaturatedInt(*n));
        else if (name == "pixelSize")
            f->setPointSize(ovSaturatedInt(std::round(*n * 0.75)));
        else if (name == "weight")
            f->setWeight(ovSaturatedInt(*n));
        else
            return false;
        return true;
    };
    s.toString = [](const OvVariant& value) {
        const OvFont* f = value.get<OvFont>();
        return f ? f->family() : OvString("");
    };
    OvTevValueTypes::registerSupport(OvMetaType::fromType<OvFont>(), std::move(s));
}

// Rectangles are written as object literals or Orva.rect(x, y, width, height).
void registerRect() {
    static const std::pair<const char*, double OvRectF::*> members[] = {
        {"x", &OvRectF::x},
        {"y", &OvRectF::y},
        {"width", &OvRectF::width},
        {"height", &OvRectF::height}};
    OvTevValueTypeSupport support;
    support.readMember = [](const OvVariant& value, std::string_view name) {
        const OvRectF* rect = value.get<OvRectF>();
        for (const auto& [key, member] : members)
            if (rect && name == key) return OvVariant(rect->*member);
        return OvVariant();
    };
    support.writeMember = [](OvVariant& value, std::string_view name, const OvVariant& number) {
        auto* rect = static_cast<OvRectF*>(value.data());
        bool ok = false;
        const double v = number.toDouble(&ok);
        if (!rect || value.metaType() != OvMetaType::fromType<OvRectF>() || !ok) return false;
        for (const auto& [key, member] : members) {
            if (name == key) {
                rect->*member = v;
                return true;
            }
        }
        return false;
    };
    OvTevValueTypes::registerSupport(OvMetaType::fromType<OvRectF>(), std::move(support));
}

// `easing.type` of an animation.
void registerEasing() {
    OvTevValueTypeSupport s;
    s.readMember = [](const OvVariant& value, std::string_view name) -> OvVariant {
        const OvSornEasing* e = value.get<OvSornEasing>();
        if (!e || name != "type") return {};
        return OvVariant(e->type);
    };
    s.writeMember = [](OvVariant& value, std::string_view name, const OvVariant& member) {
        if (!value.get<OvSornEasing>() || name != "type") return false;
        bool ok = false;
        const double type = member.toDouble(&ok);
        if (!ok || !std::isfinite(type)) return false;
        // A number past every type saturates (and eases linearly).
        static_cast<OvSornEasing*>(value.data())->type = ovSaturatedInt(type);
        return true;
    };
    OvTevValueTypes::registerSupport(OvMetaType::fromType<OvSornEasing>(), std::move(s));
}

std::optional<OvColor> colorOf(const OvVariant& v) {
    if (const OvColor* c = v.get<OvColor>()) return *c;
    if (const OvString* s = v.get<OvString>()) {
        OvColor c = ovSornColorFromText(*s);
        if (c.isValid()) return c;
    }
    return std::nullopt;
}

void registerIcon() {
    OvTevValueTypeSupport s;
    s.readMember = [](const OvVariant& value, std::string_view name) -> OvVariant {
        const OvSornIcon* i = value.get<OvSornIcon>();
        if (!i) return {};
        if (name == "name") return OvVariant(i->name);
        if (name == "source") return OvVariant(i->source);
        if (name == "width") return OvVariant(i->width);
        if (name == "height") return OvVariant(i->height);
        if (name == "color") return OvVariant::fromValue(i->color);
        return {};
    };
    s.writeMember = [](OvVariant& value, std::string_view name, const OvVariant& member) {
        if (!value.get<OvSornIcon>()) return false;
        auto* i = static_cast<OvSornIcon*>(value.data());
        if (name == "name") {
            i->name = member.toString();
            return true;
        }
        if (name == "source") {
            i->source = member.get<OvUrl>() ? *member.get<OvUrl>() : OvUrl(member.toString());
            return true;
        }
        if (name == "color") {
            auto c = colorOf(member);
            if (!c && member.isValid()) return false;
            i->color = c.value_or(OvColor());
            return true;
        }
        auto n = number(member);
        if (!n) return false;
        if (name == "width")
            i->width = *n;
        else if (name == "height")
            i->height = *n;
        else
            return false;
        return true;
    };
    s.toString = [](const OvVariant& value) {
        const OvSornIcon* i = value.get<OvSornIcon>();
        return i ? (i->name.isEmpty() ? i->source.toString() : i->name) : OvString("");
    };
    OvTevValueTypes::registerSupport(OvMetaType::fromType<OvSornIcon>(), std::move(s));
}

void registerLocale() {
    OvTevValueTypeSupport s;
    s.readMember = [](const OvVariant& value, std::string_view name) -> OvVariant {
        const OvSornLocale* l = value.get<OvSornLocale>();
        if (!l || name != "name") return {};
        return OvVariant(l->name);
    };
    s.writeMember = [](OvVariant&, std::string_view, const OvVariant&) { return false; };
    s.toString = [](const OvVariant& value) {
        const OvSornLocale* l = value.get<OvSornLocale>();
        return l ? l->name : OvString("");
    };
    OvTevValueTypes::registerSupport(OvMetaType::fromType<OvSornLocale>(), std::move(s));
}

} // namespace

void ovSornRegisterValueTypes() {
    static std::once_flag once;
    std::call_once(once, [] {
        registerColor();
        registerFont();
        registerRect();
        registerEasing();
        registerIcon();
        registerLocale();
    });
}

double ovSornFontPixelSize(const OvFont& font) {
    return font.pointSize() > 0 ? font.pointSize() * 96.0 / 72.0 : 13.0;
}

const OvMetaObject& ovSornFontEnums() {
    static const OvMetaObject meta = [] {
        OvMetaObjectBuilder b("OvSornFontEnums", nullptr);
        b.enumerator("Weight", {{"Thin", 100},
                                {"ExtraLight", 200},
                                {"Light", 300},
                                {"Normal", 400},
                                {"Medium", 500},
                                {"DemiBold", 600},
                                {"Bold", 700},
                                {"ExtraBold", 800},
                                {"Black", 900}});
        return b.build();
    }();
    static std::once_flag once;
    std::call_once(once, [] {
        static const OvMetaTypeInterface iface(
            0, "OvSornFontEnums", 1, 1, 0, &meta,
            [](void* where) { *static_cast<char*>(where) = 0; },
            [](void* where, const void* from) {
                *static_cast<char*>(where) = *static_cast<const char*>(from);
            },
            [](void*) {}, [](const void*, const void*) { return true; });
        if (!OvMetaType::fromName(OvByteArrayView("OvSornFontEnums")).isValid())
            OvMetaType::registerType(&iface);
    });
    return meta;
}
