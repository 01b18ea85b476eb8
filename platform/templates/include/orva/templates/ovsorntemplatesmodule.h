#pragma once
// Registration of the module OrvaSorn.Templates (T.Control ... T.DelayButton) and of what the
// templates bring to the scene module OrvaSorn (Transition, NumberAnimation,
// SmoothedAnimation, Behavior), with the type names compiled bindings look up: "Orva",
// "OvSornPalette*", "OvSornItem*", "OvSornText*". Loading the library hands the engine
// initializers that run when a document first looks the modules up; this runs them at once.

void ovSornRegisterTemplatesModule();
