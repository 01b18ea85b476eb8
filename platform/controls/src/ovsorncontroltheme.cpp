// Hands the theme down to the control templates, which sit below this library: the hook is
// installed when the library is loaded, before any document makes a control.
#include <orva/controls/ovsorntheme.h>
#include <orva/templates/ovsorncontrol.h>

static_assert(int(OvSornControl::ButtonScope) == OvSornTheme::Button &&
              int(OvSornControl::CheckBoxScope) == OvSornTheme::CheckBox &&
              int(OvSornControl::GroupBoxScope) == OvSornTheme::GroupBox &&
              int(OvSornControl::LabelScope) == OvSornTheme::Label &&
              int(OvSornControl::ItemViewScope) == OvSornTheme::ItemView &&
              int(OvSornControl::MenuScope) == OvSornTheme::Menu &&
              int(OvSornControl::RadioButtonScope) == OvSornTheme::RadioButton &&
              int(OvSornControl::SwitchScope) == OvSornTheme::Switch &&
              int(OvSornControl::TabBarScope) == OvSornTheme::TabBar &&
              int(OvSornControl::ToolBarScope) == OvSornTheme::ToolBar);

namespace {

OvSornControl::Theme controlTheme(OvSornControl::ThemeScope scope) {
    const OvSornTheme* theme = OvSornTheme::instance();
    const auto themeScope = static_cast<OvSornTheme::Scope>(scope);
    return {theme->font(themeScope), theme->palette(themeScope)};
}

const bool installed = (OvSornControl::setThemeHook(&controlTheme), true);

} // namespace
