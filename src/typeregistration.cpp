// The module's registration function: module versions and the attached style type.
#include "ostrelexports.h"
#include "ovsornostrelstyle.h"

#include <orva/tev/ovtevregistration.h>

namespace {

constexpr char moduleUri[] = "OrvaSorn.Controls.Ostrel";

OvTevCustomParser* noCustomParser() {
    return nullptr;
}

OvObject* attachedStyle(OvObject* object) {
    return OvSornOstrelStyle::createAttached(object);
}

void registerStyleType() {
    OvTevPrivate::RegisterTypeAndRevisions type;
    type.structVersion = 3;
    type.typeId = OvMetaType::fromType<OvSornOstrelStyle*>();
    type.listId = OvMetaType::fromType<OvTevListProperty<OvSornOstrelStyle>>();
    type.objectSize = int(sizeof(OvTevPrivate::OvTevElement<OvSornOstrelStyle>));
    type.create = &OvTevPrivate::createInto<OvSornOstrelStyle>;
    type.userdata = nullptr;
    type.createValueType = nullptr;
    type.uri = moduleUri;
    type.version = OvTevTypeRevision::fromMajor(6);
    type.metaObject = &OvSornOstrelStyle::staticMetaObject;
    type.classInfoMetaObject = &OvSornOstrelStyle::staticMetaObject;
    type.attachedPropertiesFunction = &attachedStyle;
    type.attachedPropertiesMetaObject = &OvSornOstrelStyle::staticMetaObject;
    type.parserStatusCast = -1;
    type.valueSourceCast = -1;
    type.valueInterceptorCast = -1;
    type.extensionObjectCreate = nullptr;
    type.extensionMetaObject = nullptr;
    type.customParserFactory = &noCustomParser;
    type.typeIdsToFill = nullptr;
    type.finalizerCast = -1;
    type.forceAnonymous = false;
    type.listMetaSequence = nullptr;
    OvTevPrivate::tevregister(OvTevPrivate::TypeAndRevisionsRegistration, &type);
}

} // namespace

void tev_register_types_OrvaSorn_Controls_Ostrel() {
    tevRegisterModule(moduleUri, 2, 0);
    tevRegisterModule(moduleUri, 2, 254);
    tevRegisterModule(moduleUri, 6, 0);
    const OvMetaType propagator = OvMetaType::fromType<OvSornAttachedPropertyPropagator*>();
    if (!propagator.isRegistered()) OvMetaType::registerType(propagator.iface());
    registerStyleType();
    tevRegisterModule(moduleUri, 6, 6);
}
