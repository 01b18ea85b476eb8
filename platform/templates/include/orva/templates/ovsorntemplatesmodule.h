#pragma once
// Registration of the module OrvaSorn.Templates (T.Control ... T.DelayButton) and of what the
// templates bring to the scene module OrvaSorn (Transition, NumberAnimation,
// SmoothedAnimation, Behavior), with the type names compiled bindings look up: "Orva",
// "OvSornPalette*", "OvSornItem*", "OvSornText*". Runs once per process; loading the library
// runs it too.

void ovSornRegisterTemplatesModule();
