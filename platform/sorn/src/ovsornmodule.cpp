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
#include <orva/tev/ovtevtyperegistry.h>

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

void registerTypes()
{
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
