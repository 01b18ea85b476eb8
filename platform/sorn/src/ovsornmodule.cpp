// The scene module `OrvaSorn` and the window module `OrvaSorn.Window`: their versions, the item
// types documents create, the states, transitions and animations, `Easing` and the attached
// types, registered when a document first asks for the module.

#include <orva/sorn/ovsornanimatedimage.h>
#include <orva/sorn/ovsornbehavior.h>
#include <orva/sorn/ovsorneasing.h>
#include <orva/sorn/ovsornhoverhandler.h>
#include <orva/sorn/ovsornimage.h>
#include <orva/sorn/ovsornitem.h>
#include <orva/sorn/ovsornlistview.h>
#include <orva/sorn/ovsornpath.h>
#include <orva/sorn/ovsornrectangle.h>
#include <orva/sorn/ovsornrepeater.h>
#include <orva/sorn/ovsornrotation.h>
#include <orva/sorn/ovsornrow.h>
#include <orva/sorn/ovsornshadereffectsource.h>
#include <orva/sorn/ovsornstate.h>
#include <orva/sorn/ovsorntableview.h>
#include <orva/sorn/ovsorntaphandler.h>
#include <orva/sorn/ovsorntext.h>
#include <orva/sorn/ovsorntextinput.h>
#include <orva/sorn/ovsorntransition.h>
#include <orva/sorn/ovsorntranslate.h>
#include <orva/sorn/ovsornvalidator.h>
#include <orva/sorn/ovsornvaluesupport.h>
#include <orva/sorn/ovsornwindow.h>
#include <orva/tev/ovtevtyperegistry.h>

namespace {

// `Attached` names the class of the attached objects the type's name gives, if any.
template <typename T, typename Attached = void> void registerItemType(const char* module) {
    // The id is discarded; the call is there to make the pointer type known to the type system.
    OvMetaType::fromType<T*>().id();
    const OvMetaObject* mo = &T::staticMetaObject;
    OvTevNativeType type;
    type.module = module;
    // The document name comes from the class info and not from the C++ name, so OvSornListView is
    // entered as ListView. A class passed here has to declare TEV.Element.
    type.name = mo->classInfoValue("TEV.Element");
    type.version = OvTevVersion{2, 0};
    type.metaObject = mo;
    // The lambda captures nothing, since T is fixed by the template; T must therefore be
    // constructible without arguments.
    type.create = [] { return static_cast<OvObject*>(new T); };
    // With the default of void this block is discarded at compile time, which is needed because
    // void has no members to take the address of.
    if constexpr (!std::is_void_v<Attached>) {
        type.attachedProperties = &Attached::attachedProperties;
        type.attachedMetaObject = &Attached::staticMetaObject;
    }
    // Registers a copy, since the same description is used again below with the version changed to
    // 6.0. The second call can move it because nothing reads it afterwards.
    OvTevTypeRegistry::registerType(type);
    type.version = OvTevVersion{6, 0};
    OvTevTypeRegistry::registerType(std::move(type));
}

// `Easing.OutCubic`, `Font.DemiBold`: an enumeration's owner, a type without objects.
void registerEnumOwner(const char* module, const char* name, const OvMetaObject* metaObject,
                       const char* reason) {
    OvTevNativeType owner;
    owner.module = module;
    owner.name = name;
    owner.version = OvTevVersion{2, 0};
    owner.metaObject = metaObject;
    owner.noCreationReason = reason;
    OvTevTypeRegistry::registerType(std::move(owner));
}

void registerEasing(const char* module) {
    // The enumeration itself is registered first, then the name through which documents reach its
    // values.
    OvSornEasingEnums::registerEasing();
    registerEnumOwner(module, "Easing", &OvSornEasingEnums::metaObject(),
                      "Easing only holds the easing types");
}

void registerTypes() {
    ovSornRegisterValueTypes();
    const char* module = "OrvaSorn";
    OvTevTypeRegistry::registerModule(module, 2, 0);
    OvTevTypeRegistry::registerModule(module, 6, 0);
    registerItemType<OvSornItem>(module);
    registerItemType<OvSornImage>(module);
    registerItemType<OvSornAnimatedImage>(module);
    registerItemType<OvSornRectangle>(module);
    registerItemType<OvSornText>(module);
    registerItemType<OvSornTextInput>(module);
    registerItemType<OvSornTextEdit>(module);
    registerItemType<OvSornIntValidator>(module);
    registerItemType<OvSornPath>(module);
    registerItemType<OvSornPathLine>(module);
    OvMetaType::fromType<OvSornValidator*>().id();
    registerItemType<OvSornTranslate>(module);
    registerItemType<OvSornRotation>(module);
    registerItemType<OvSornShaderEffectSource>(module);
    registerItemType<OvSornRow>(module);
    registerItemType<OvSornRepeater>(module);
    registerItemType<OvSornFlickable>(module);
    registerItemType<OvSornListView, OvSornListViewAttached>(module);
    registerItemType<OvSornTableView>(module);
    // Native bindings find enumerations by the pointer types of their classes.
    OvMetaType::fromType<OvSornFlickable*>().id();
    OvMetaType::fromType<OvSornItemView*>().id();
    OvMetaType::fromType<OvSornListView*>().id();
    OvMetaType::fromType<OvSornTableView*>().id();
    registerItemType<OvSornState>(module);
    registerItemType<OvSornTransition>(module);
    registerItemType<OvSornNumberAnimation>(module);
    registerItemType<OvSornSmoothedAnimation>(module);
    registerItemType<OvSornOpacityAnimator>(module);
    registerItemType<OvSornXAnimator>(module);
    registerItemType<OvSornSequentialAnimation>(module);
    registerItemType<OvSornPropertyAction>(module);
    registerItemType<OvSornPauseAnimation>(module);
    registerItemType<OvSornBehavior>(module);
    registerItemType<OvSornTapHandler>(module);
    registerItemType<OvSornHoverHandler>(module);
    registerEasing(module);
    registerEnumOwner(module, "Font", &ovSornFontEnums(), "Font only holds the font weights");
}

// The window module has its own initializer, so asking for OrvaSorn alone does not register the
// window type.
void registerWindowModule() {
    const char* module = "OrvaSorn.Window";
    OvTevTypeRegistry::registerModule(module, 2, 0);
    OvTevTypeRegistry::registerModule(module, 6, 0);
    registerItemType<OvSornWindow, OvSornWindowAttached>(module);
    OvMetaType::fromType<OvSornWindow*>().id();
}

// Initializing this constant runs both calls during static initialization, with the comma operator
// discarding their results and leaving true. Just the function pointers are handed over at that
// point; the registrations themselves wait until the initializers are called.
const bool registered =
    (OvTevTypeRegistry::registerModuleInitializer("OrvaSorn", &registerTypes),
     OvTevTypeRegistry::registerModuleInitializer("OrvaSorn.Window", &registerWindowModule), true);

} // namespace
