#pragma once
// Registration of the module OrvaSorn.Templates (T.Control ... T.MenuItem, T.Menu), with the
// type names compiled bindings look up: "Orva", "OvSornPalette*", "OvSornItem*", "OvSornText*",
// "OvSornMenu*". Loading the library hands the engine initializers that run when a document
// first looks the modules up; this runs them at once, and the scene module's (OrvaSorn, with
// the animations and "OvTevEasingEnums") with them.

void ovSornRegisterTemplatesModule();
