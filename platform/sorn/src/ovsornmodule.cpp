// The scene module `OrvaSorn`: its versions and the item types documents create, registered
// when the library loads.

#include <orva/sorn/ovsornanimatedimage.h>
#include <orva/sorn/ovsornimage.h>
#include <orva/sorn/ovsornitem.h>
#include <orva/sorn/ovsornrectangle.h>
#include <orva/sorn/ovsornrotation.h>
#include <orva/sorn/ovsornshadereffectsource.h>
#include <orva/sorn/ovsorntext.h>
#include <orva/sorn/ovsorntranslate.h>
#include <orva/sorn/ovsornvaluesupport.h>
#include <orva/gui/ovrect.h>
#include <orva/tev/ovtevtyperegistry.h>
#include <orva/tev/ovtevvaluetypes.h>

namespace {

template <typename T>
void registerItemType(const char* module)
{
    const OvMetaObject* mo = &T::staticMetaObject;
    OvTevNativeType type;
    type.module = module;
    type.name = mo->classInfoValue("TEV.Element");
    type.version = OvTevVersion{2, 0};
    type.metaObject = mo;
    type.create = [] { return static_cast<OvObject*>(new T); };
    OvTevTypeRegistry::registerType(type);
    type.version = OvTevVersion{6, 0};
    OvTevTypeRegistry::registerType(std::move(type));
}

// Rectangles are written as object literals or Orva.rect(x, y, width, height).
void registerRectSupport()
{
    static const std::pair<const char*, double OvRectF::*> members[] = {
        {"x", &OvRectF::x}, {"y", &OvRectF::y}, {"width", &OvRectF::width}, {"height", &OvRectF::height}};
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

void registerTypes()
{
    registerRectSupport();
    ovSornRegisterColorAndFontSupport();
    const char* module = "OrvaSorn";
    OvTevTypeRegistry::registerModule(module, 2, 0);
    OvTevTypeRegistry::registerModule(module, 6, 0);
    registerItemType<OvSornItem>(module);
    registerItemType<OvSornImage>(module);
    registerItemType<OvSornAnimatedImage>(module);
    registerItemType<OvSornRectangle>(module);
    registerItemType<OvSornText>(module);
    registerItemType<OvSornTranslate>(module);
    registerItemType<OvSornRotation>(module);
    registerItemType<OvSornShaderEffectSource>(module);
}

const bool registered = (OvTevTypeRegistry::registerModuleInitializer("OrvaSorn", &registerTypes), true);

} // namespace
