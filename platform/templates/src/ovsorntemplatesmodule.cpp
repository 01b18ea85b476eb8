#include <orva/templates/ovsorntemplatesmodule.h>

#include <orva/sorn/ovsorntext.h>
#include <orva/templates/ovorvanamespace.h>
#include <orva/templates/ovsornapplicationwindow.h>
#include <orva/templates/ovsornbusyindicator.h>
#include <orva/templates/ovsornbutton.h>
#include <orva/templates/ovsorncheckbox.h>
#include <orva/templates/ovsorncombobox.h>
#include <orva/templates/ovsorncontainer.h>
#include <orva/templates/ovsorndelaybutton.h>
#include <orva/templates/ovsorndial.h>
#include <orva/templates/ovsorndialog.h>
#include <orva/templates/ovsorndialogbuttonbox.h>
#include <orva/templates/ovsorndrawer.h>
#include <orva/templates/ovsornframe.h>
#include <orva/templates/ovsorngroupbox.h>
#include <orva/templates/ovsornheaderview.h>
#include <orva/templates/ovsornitemdelegate.h>
#include <orva/templates/ovsornlabel.h>
#include <orva/templates/ovsornmenu.h>
#include <orva/templates/ovsornmenuitem.h>
#include <orva/templates/ovsornmenuseparator.h>
#include <orva/templates/ovsornoverlay.h>
#include <orva/templates/ovsornpage.h>
#include <orva/templates/ovsornpageindicator.h>
#include <orva/templates/ovsornpane.h>
#include <orva/templates/ovsornpopup.h>
#include <orva/templates/ovsornprogressbar.h>
#include <orva/templates/ovsornrangeslider.h>
#include <orva/templates/ovsornscrollattached.h>
#include <orva/templates/ovsornscrollbar.h>
#include <orva/templates/ovsornscrollview.h>
#include <orva/templates/ovsornselectionrectangle.h>
#include <orva/templates/ovsornslider.h>
#include <orva/templates/ovsornspinbox.h>
#include <orva/templates/ovsornsplitview.h>
#include <orva/templates/ovsornstackview.h>
#include <orva/templates/ovsornswipedelegate.h>
#include <orva/templates/ovsornswitch.h>
#include <orva/templates/ovsornswitchdelegate.h>
#include <orva/templates/ovsorntextfield.h>
#include <orva/templates/ovsorntoolbar.h>
#include <orva/templates/ovsorntoolseparator.h>
#include <orva/templates/ovsorntooltip.h>
#include <orva/templates/ovsorntumbler.h>
#include <orva/tev/ovtevtyperegistry.h>

#include <mutex>
#include <type_traits>

namespace {

// Used for the module versions, the types, the initializer and the lookup, which must agree on it.
// Being constexpr, it is ready before dynamic initialization, and its static storage keeps
// pointers to it valid.
constexpr char templatesUri[] = "OrvaSorn.Templates";

// `Attached` names the class of the attached objects the type's name gives, if any.
template <typename T, typename Attached = void>
void registerType(const char* module, const char* name, OvTevVersion version,
                  bool creatable = true) {
    OvMetaType::fromType<T*>().id();
    OvTevNativeType type;
    type.module = module;
    type.name = name;
    type.version = version;
    type.metaObject = &T::staticMetaObject;
    if (creatable)
        type.create = [] { return static_cast<OvObject*>(new T); };
    else
        type.noCreationReason = std::string(name) + " is an abstract base";
    if constexpr (!std::is_void_v<Attached>) {
        OvMetaType::fromType<Attached*>().id();
        type.attachedProperties = &Attached::attachedProperties;
        type.attachedMetaObject = &Attached::staticMetaObject;
    }
    OvTevTypeRegistry::registerType(std::move(type));
}

// T.SplitHandle: only the attached state of a split view's handles.
void registerSplitHandle() {
    OvMetaType::fromType<OvSornSplitHandleAttached*>().id();
    OvTevNativeType type;
    type.module = templatesUri;
    type.name = "SplitHandle";
    type.version = {2, 13};
    // The attached class serves as the type's own meta-object as well, since there is no separate
    // handle class to describe.
    type.metaObject = &OvSornSplitHandleAttached::staticMetaObject;
    // No create function is set, so this text explains why the name cannot be instantiated.
    type.noCreationReason = "SplitHandle is only attached to the handles of a split view";
    type.attachedProperties = &OvSornSplitHandleAttached::attachedProperties;
    type.attachedMetaObject = &OvSornSplitHandleAttached::staticMetaObject;
    OvTevTypeRegistry::registerType(std::move(type));
}

void registerTemplates() {
    ovSornRegisterValueTypes();
    Orva::registerNamespace();
    OvMetaType::fromType<OvSornPalette*>().id();
    OvMetaType::fromType<OvSornItem*>().id();
    OvMetaType::fromType<OvSornText*>().id();
    OvMetaType::fromType<OvSornMenu*>().id();
    OvMetaType::fromType<OvSornSwipe*>().id();
    OvMetaType::fromType<OvSornPopup*>().id();

    for (int minor : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15})
        OvTevTypeRegistry::registerModule(templatesUri, 2, minor);
    OvTevTypeRegistry::registerModule(templatesUri, 6, 0);
    registerType<OvSornControl>(templatesUri, "Control", {2, 0});
    registerType<OvSornAbstractButton>(templatesUri, "AbstractButton", {2, 0}, false);
    registerType<OvSornButton>(templatesUri, "Button", {2, 0});
    registerType<OvSornRoundButton>(templatesUri, "RoundButton", {2, 1});
    registerType<OvSornToolButton>(templatesUri, "ToolButton", {2, 0});
    registerType<OvSornTabButton>(templatesUri, "TabButton", {2, 0});
    registerType<OvSornCheckBox>(templatesUri, "CheckBox", {2, 0});
    registerType<OvSornRadioButton>(templatesUri, "RadioButton", {2, 0});
    registerType<OvSornSwitch>(templatesUri, "Switch", {2, 0});
    registerType<OvSornDelayButton>(templatesUri, "DelayButton", {2, 2});
    registerType<OvSornItemDelegate>(templatesUri, "ItemDelegate", {2, 0});
    registerType<OvSornSwipeDelegate>(templatesUri, "SwipeDelegate", {2, 0});
    registerType<OvSornCheckDelegate>(templatesUri, "CheckDelegate", {2, 0});
    registerType<OvSornRadioDelegate>(templatesUri, "RadioDelegate", {2, 0});
    registerType<OvSornSwitchDelegate>(templatesUri, "SwitchDelegate", {2, 0});
    registerType<OvSornMenuItem>(templatesUri, "MenuItem", {2, 0});
    registerType<OvSornMenu>(templatesUri, "Menu", {2, 0});
    registerType<OvSornLabel>(templatesUri, "Label", {2, 0});
    registerType<OvSornTextField>(templatesUri, "TextField", {2, 0});
    registerType<OvSornTextArea>(templatesUri, "TextArea", {2, 0});
    registerType<OvSornSpinBox>(templatesUri, "SpinBox", {2, 0});
    registerType<OvSornComboBox>(templatesUri, "ComboBox", {2, 0});
    registerType<OvSornTumbler, OvSornTumblerAttached>(templatesUri, "Tumbler", {2, 0});
    OvMetaType::fromType<OvSornIndicatorButton*>().id();
    OvMetaType::fromType<OvSornLocale>().id();
    registerType<OvSornPane>(templatesUri, "Pane", {2, 0});
    registerType<OvSornFrame>(templatesUri, "Frame", {2, 0});
    registerType<OvSornToolBar>(templatesUri, "ToolBar", {2, 0});
    registerType<OvSornGroupBox>(templatesUri, "GroupBox", {2, 0});
    registerType<OvSornMenuSeparator>(templatesUri, "MenuSeparator", {2, 1});
    registerType<OvSornToolSeparator>(templatesUri, "ToolSeparator", {2, 1});
    registerType<OvSornApplicationWindow>(templatesUri, "ApplicationWindow", {2, 0});
    registerType<OvSornPage>(templatesUri, "Page", {2, 0});
    registerType<OvSornPopup>(templatesUri, "Popup", {2, 0});
    registerType<OvSornDialog>(templatesUri, "Dialog", {2, 1});
    registerType<OvSornDrawer>(templatesUri, "Drawer", {2, 0});
    registerType<OvSornToolTip>(templatesUri, "ToolTip", {2, 0});
    registerType<OvSornDialogButtonBox>(templatesUri, "DialogButtonBox", {2, 1});
    registerType<OvSornOverlay, OvSornOverlayAttached>(templatesUri, "Overlay", {2, 3}, false);
    OvMetaType::fromType<OvSornScrollBar*>().id();
    OvMetaType::fromType<OvSornScrollIndicator*>().id();
    registerType<OvSornScrollBar, OvSornScrollBarAttached>(templatesUri, "ScrollBar", {2, 0});
    registerType<OvSornScrollIndicator, OvSornScrollIndicatorAttached>(templatesUri,
                                                                       "ScrollIndicator", {2, 0});
    registerType<OvSornStackView>(templatesUri, "StackView", {2, 0});
    registerType<OvSornScrollView>(templatesUri, "ScrollView", {2, 0});
    registerType<OvSornSlider>(templatesUri, "Slider", {2, 0});
    OvMetaType::fromType<OvSornRangeSliderNode*>().id();
    registerType<OvSornRangeSlider>(templatesUri, "RangeSlider", {2, 0});
    registerType<OvSornDial>(templatesUri, "Dial", {2, 0});
    registerType<OvSornProgressBar>(templatesUri, "ProgressBar", {2, 0});
    registerType<OvSornBusyIndicator>(templatesUri, "BusyIndicator", {2, 0});
    registerType<OvSornSwipeView>(templatesUri, "SwipeView", {2, 0});
    registerType<OvSornTabBar>(templatesUri, "TabBar", {2, 0});
    registerType<OvSornPageIndicator>(templatesUri, "PageIndicator", {2, 0});
    registerType<OvSornHorizontalHeaderView>(templatesUri, "HorizontalHeaderView", {2, 15});
    registerType<OvSornVerticalHeaderView>(templatesUri, "VerticalHeaderView", {2, 15});
    registerType<OvSornSelectionRectangle, OvSornSelectionRectangleAttached>(
        templatesUri, "SelectionRectangle", {2, 0});
    registerType<OvSornSplitView, OvSornSplitViewAttached>(templatesUri, "SplitView", {2, 13});
    registerSplitHandle();
}

// At load only the initializers are handed over: the meta-objects of the other files may not
// exist yet. They run when a document first looks a module up.
[[maybe_unused]] const bool registeredAtLoad =
    (OvTevTypeRegistry::registerModuleInitializer(templatesUri, &registerTemplates), true);

} // namespace

void ovSornRegisterTemplatesModule() {
    static std::once_flag once;
    std::call_once(once, [] {
        // Runs the initializers now if no document has asked for the modules yet; the scene
        // module below holds the animations and Easing.
        OvTevTypeRegistry::hasModule(templatesUri);
        OvTevTypeRegistry::hasModule("OrvaSorn");
    });
}
