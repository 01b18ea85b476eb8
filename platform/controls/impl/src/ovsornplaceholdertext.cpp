/*
 * Describes a text item class that adds no behaviour of its own to its base, and registers it as a
 * type that documents can create.
 */
#include <orva/controlsimpl/ovsornplaceholdertext.h>

#include <orva/tev/ovtevtyperegistry.h>

const OvMetaObject OvSornPlaceholderText::staticMetaObject = [] {
    OvMetaObjectBuilder b("OvSornPlaceholderText", &OvSornText::staticMetaObject);
    b.classInfo("TEV.Element", "PlaceholderText");
    return b.build();
}();
OV_OBJECT_IMPL(OvSornPlaceholderText, OvSornText)

OvSornPlaceholderText::OvSornPlaceholderText(OvSornItem* parent) : OvSornText(parent) {}

void ovSornRegisterPlaceholderText() {
    OvMetaType::fromType<OvSornPlaceholderText*>().id();
    OvTevNativeType type;
    type.module = "OrvaSorn.Controls.impl";
    type.name = "PlaceholderText";
    type.version = {2, 0};
    type.metaObject = &OvSornPlaceholderText::staticMetaObject;
    // The cast makes the lambda return OvObject*; without it the return type would be the derived
    // pointer's.
    type.create = [] { return static_cast<OvObject*>(new OvSornPlaceholderText); };
    OvTevTypeRegistry::registerType(std::move(type));
}
