#include <orva/templates/ovsornvaluetypes.h>

#include <orva/core/ovvariant.h>
#include <orva/sorn/ovsorncolor.h>
#include <orva/tev/ovtevvaluetypes.h>

#include <cmath>
#include <mutex>

namespace {

std::optional<double> number(const OvVariant& v)
{
    bool ok = false;
    const double d = v.toDouble(&ok);
    if (!ok || !std::isfinite(d)) return std::nullopt;
    return d;
}

std::optional<OvColor> colorOf(const OvVariant& v)
{
    if (const OvColor* c = v.get<OvColor>()) return *c;
    if (const OvString* s = v.get<OvString>()) {
        OvColor c = ovSornColorFromText(*s);
        if (c.isValid()) return c;
    }
    return std::nullopt;
}

void registerIcon()
{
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
        if (name == "width") i->width = *n;
        else if (name == "height") i->height = *n;
        else return false;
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

void ovSornRegisterValueTypes()
{
    static std::once_flag once;
    std::call_once(once, [] {
        ovSornRegisterColorAndFontSupport();
        registerIcon();
        registerLocale();
    });
}
