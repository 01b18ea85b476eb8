#pragma once

#include <orva/tev/ovtevlookupkind.h>

#include <cstdint>
#include <string>
#include <vector>

// A compiled unit in memory: what the compiler produces, the writer stores and the loader
// gives back. Every cross reference is an index; `none` marks an absent one.
struct OvTevUnit {
    static constexpr uint32_t none = 0xFFFFFFFFu;
    // Registers a function may use; bounds the interpreter's frame.
    static constexpr uint32_t maxRegisters = 4096;

    enum class ConstantKind : uint8_t { Number, String, True, False, Null, Keys };
    struct Constant {
        ConstantKind kind = ConstantKind::Null;
        double number = 0;
        uint32_t string = none;     // String: the text
        std::vector<uint32_t> keys; // Keys: the keys of an object literal, in order
    };

    struct Import {
        uint32_t uri = none;
        uint32_t version = none;
        uint32_t alias = none;
    };
    struct Pragma {
        uint32_t name = none;
        uint32_t value = none;
    };

    enum class TargetKind : uint8_t {
        Plain,
        Grouped,
        Attached
    }; // `x`, `icon.color`, `T.Overlay.modal`
    enum class ValueKind : uint8_t { Constant, Function, Object, ObjectList };
    struct Assignment {
        uint32_t property = none; // the target as written, dotted
        TargetKind target = TargetKind::Plain;
        ValueKind kind = ValueKind::Constant;
        uint32_t value = none;         // constant, function or object index
        std::vector<uint32_t> objects; // ObjectList: the objects in order
        uint32_t line = 0;
        uint32_t column = 0;
    };

    enum PropertyFlag : uint32_t { Default = 1, Required = 2, Readonly = 4 };
    struct Property {
        uint32_t name = none;
        uint32_t type = none;
        uint32_t flags = 0;
        uint32_t line = 0;
        uint32_t column = 0;
    };

    enum ObjectFlag : uint32_t {
        Component = 1,         // `Component { ... }`: the root of a component
        ImplicitComponent = 2, // assigned to a property the document declares as Component
    };
    struct Object {
        uint32_t type = none;
        uint32_t id = none;
        uint32_t parent = none;     // the object holding this one; none for the root
        uint32_t onProperty = none; // value sources and interceptors: the property they act on
        uint32_t flags = 0;
        uint32_t line = 0;
        uint32_t column = 0;
        std::vector<Assignment> assignments;
        std::vector<Property> properties;
        std::vector<uint32_t> children;     // objects of the default property, in order
        std::vector<uint32_t> valueSources; // `Type on property` objects, in order
    };

    struct Function {
        uint32_t name = none;     // "expression for <property>"
        uint32_t property = none; // the binding's target as written
        uint32_t object = none;
        uint32_t firstLookup = 0;
        uint32_t lookupCount = 0;
        uint32_t codeOffset = 0;
        uint32_t codeSize = 0;
        uint32_t registerCount = 0;
        uint32_t line = 0;
        uint32_t column = 0;
    };

    struct Lookup {
        OvTevLookupKind kind = OvTevLookupKind::Name;
        uint32_t name = none;
        uint32_t function = 0;
        // The offset within the function's bytecode just past the instruction that makes this
        // access: where a native function that prepares this lookup records its position.
        uint32_t codeOffset = 0;
    };

    uint32_t sourceName = none; // the file the unit was compiled from
    std::vector<std::string> strings;
    std::vector<Import> imports;
    std::vector<Pragma> pragmas;
    std::vector<Constant> constants;
    std::vector<Object> objects; // objects[0] is the root; parents come before children
    std::vector<Function> functions;
    std::vector<Lookup> lookups;
    std::vector<uint8_t> code;

    const std::string& string(uint32_t index) const;
};
