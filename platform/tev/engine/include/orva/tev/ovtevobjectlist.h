#pragma once
// A list of objects as a value: what a binding such as `targets: [a, b]` yields.

#include <orva/core/ovlist.h>
#include <orva/core/ovmetatype.h>

class OvObject;

using OvTevObjectList = OvList<OvObject*>;
OV_DECLARE_METATYPE(OvTevObjectList, "OvList<OvObject*>")
