#pragma once
// The `Orva` namespace documents read enumeration keys from (`Orva.Checked`,
// `Orva.AlignLeft`): a meta-object without a class behind it, registered under the type name
// "Orva" so that the engine and compiled bindings find it by name.

class OvMetaObject;

namespace Orva {
enum CheckState { Unchecked = 0, PartiallyChecked = 1, Checked = 2 };
enum AlignmentFlag {
    AlignLeft = 0x1,
    AlignRight = 0x2,
    AlignHCenter = 0x4,
    AlignJustify = 0x8,
    AlignTop = 0x20,
    AlignBottom = 0x40,
    AlignVCenter = 0x80,
    AlignCenter = AlignHCenter | AlignVCenter
};
enum LayoutDirection { LeftToRight = 0, RightToLeft = 1 };
enum Orientation { Horizontal = 0x1, Vertical = 0x2 };
enum Edge { TopEdge = 0x1, LeftEdge = 0x2, RightEdge = 0x4, BottomEdge = 0x8 };

const OvMetaObject& metaObject();
// Registers the type name "Orva" (once per process).
void registerNamespace();
} // namespace Orva
