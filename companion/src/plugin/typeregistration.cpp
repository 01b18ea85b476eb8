// The module's registration function: its versions and its five types.
#include "companionexports.h"

#include <orva/ostrelimpl/ovsornimageselector.h>
#include <orva/ostrelimpl/ovsornninepatchimage.h>
#include <orva/ostrelimpl/ovsornopacitymask.h>
#include <orva/tev/ovtevparserstatus.h>
#include <orva/tev/ovtevregistration.h>

OV_DECLARE_METATYPE(OvTevListProperty<OvSornNinePatchImage>,
                    "OvTevListProperty<OvSornNinePatchImage>")
OV_DECLARE_METATYPE(OvTevListProperty<OvSornImageSelector>,
                    "OvTevListProperty<OvSornImageSelector>")
OV_DECLARE_METATYPE(OvTevListProperty<OvSornNinePatchImageSelector>,
                    "OvTevListProperty<OvSornNinePatchImageSelector>")
OV_DECLARE_METATYPE(OvTevListProperty<OvSornAnimatedImageSelector>,
                    "OvTevListProperty<OvSornAnimatedImageSelector>")
OV_DECLARE_METATYPE(OvTevListProperty<OvSornOpacityMask>, "OvTevListProperty<OvSornOpacityMask>")

namespace {

constexpr char moduleUri[] = "OrvaSorn.Controls.Ostrel.impl";

// The offset of a base class within T, as the engine adds it to an object's address; -1 when
// T does not derive from it. Measured on a real object.
template <typename T, typename Base> int castOffset() {
    if constexpr (std::is_base_of_v<Base, T>) {
        static const int offset = [] {
            T object(nullptr);
            return int(reinterpret_cast<const char*>(static_cast<const Base*>(&object)) -
                       reinterpret_cast<const char*>(&object));
        }();
        return offset;
    } else {
        return -1;
    }
}

template <typename T> void registerType(int major) {
    OvTevPrivate::RegisterTypeAndRevisions type;
    type.structVersion = 3;
    type.typeId = OvMetaType::fromType<T*>();
    type.listId = OvMetaType::fromType<OvTevListProperty<T>>();
    type.objectSize = int(sizeof(OvTevPrivate::OvTevElement<T>));
    type.create = &OvTevPrivate::createInto<T>;
    type.uri = moduleUri;
    type.version = OvTevTypeRevision::fromMajor(std::uint8_t(major));
    type.metaObject = &T::staticMetaObject;
    type.classInfoMetaObject = &T::staticMetaObject;
    type.parserStatusCast = castOffset<T, OvTevParserStatus>();
    type.valueInterceptorCast = castOffset<T, OvTevPropertyValueInterceptor>();
    OvTevPrivate::tevregister(OvTevPrivate::TypeAndRevisionsRegistration, &type);
}

} // namespace

void tev_register_types_OrvaSorn_Controls_Ostrel_impl() {
    for (int major : {2, 6}) {
        tevRegisterModule(moduleUri, major, 0);
        registerType<OvSornNinePatchImage>(major);
        registerType<OvSornNinePatchImageSelector>(major);
        registerType<OvSornImageSelector>(major);
        registerType<OvSornAnimatedImageSelector>(major);
        registerType<OvSornOpacityMask>(major);
    }
}
