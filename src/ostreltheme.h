#pragma once

class OvSornTheme;

// Sets the style's font family (when installed) and palette at the theme's system scope.
void applyOstrelTheme(OvSornTheme* theme);
