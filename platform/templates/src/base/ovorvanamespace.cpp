#include <orva/templates/ovorvanamespace.h>

#include <orva/core/ovmetaobject.h>
#include <orva/core/ovmetatype.h>

#include <mutex>

const OvMetaObject& Orva::metaObject() {
    static const OvMetaObject meta = [] {
        OvMetaObjectBuilder b("Orva", nullptr);
        b.enumerator("CheckState", {{"Unchecked", Unchecked},
                                    {"PartiallyChecked", PartiallyChecked},
                                    {"Checked", Checked}});
        b.enumerator("AlignmentFlag",
                     {{"AlignLeft", AlignLeft},
                      {"AlignRight", AlignRight},
                      {"AlignHCenter", AlignHCenter},
                      {"AlignJustify", AlignJustify},
                      {"AlignTop", AlignTop},
                      {"AlignBottom", AlignBottom},
                      {"AlignVCenter", AlignVCenter},
                      {"AlignCenter", AlignCenter}},
                     true);
        b.enumerator("LayoutDirection",
                     {{"LeftToRight", LeftToRight}, {"RightToLeft", RightToLeft}});
        b.enumerator("Orientation", {{"Horizontal", Horizontal}, {"Vertical", Vertical}});
        b.enumerator("Edge", {{"TopEdge", TopEdge},
                              {"LeftEdge", LeftEdge},
                              {"RightEdge", RightEdge},
                              {"BottomEdge", BottomEdge}});
        return b.build();
    }();
    return meta;
}

void Orva::registerNamespace() {
    static std::once_flag once;
    std::call_once(once, [] {
        // The namespace has no values of its own; the type only carries the meta-object.
        static const OvMetaTypeRecord record(
            "Orva", OvMetaTypeInterface(
                        0, nullptr, 1, 1, 0, &metaObject(),
                        [](void* where) { *static_cast<char*>(where) = 0; },
                        [](void* where, const void* from) {
                            *static_cast<char*>(where) = *static_cast<const char*>(from);
                        },
                        [](void*) {}, [](const void*, const void*) { return true; }));
        if (!OvMetaType::fromName(OvByteArrayView("Orva")).isValid())
            OvMetaType::registerType(record.iface());
    });
}
