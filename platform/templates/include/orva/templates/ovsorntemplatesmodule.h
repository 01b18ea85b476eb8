#pragma once
// Registration of the module OrvaSorn.Templates (T.Control ... T.MenuItem, T.Menu) and of what
// the templates bring to the scene module OrvaSorn (Transition, NumberAnimation,
// SmoothedAnimation, Behavior, Easing), with the type names compiled bindings look up: "Orva",
// "OvSornPalette*", "OvSornItem*", "OvSornText*", "OvSornMenu*", "OvTevEasingEnums". Loading
// the library hands the engine initializers that run when a document first looks the modules
// up; this runs them at once.

void ovSornRegisterTemplatesModule();
