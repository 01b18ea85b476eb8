// Hands the theme down to the control templates through the gui layer's hook, installed
// when this library is loaded, before any document makes a control. The templates' scope
// numbers are checked here at compile time; the library does not link the templates.
#include <orva/controls/ovsorntheme.h>
#include <orva/gui/ovcontroltheme.h>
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

OvControlTheme controlTheme(int scope) {
    const OvSornTheme* theme = OvSornTheme::instance();
    const auto themeScope = static_cast<OvSornTheme::Scope>(scope);
    return {theme->font(themeScope), theme->palette(themeScope)};
}

const bool installed = (OvControlTheme::setHook(&controlTheme), true);

} // namespace
