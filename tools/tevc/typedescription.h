#pragma once
// The type description tevtypes writes: what the classes behind a document's type names offer.

#include <map>
#include <optional>
#include <string>

struct TevcTypeDescription {
    struct Property {
        std::string kind;     // double, int, bool, string, url, object, enum, variant, invalid
        std::string typeName; // the registered type name
        std::string pointee;  // object: the class pointed to
        // The public getter generated code may call on an object of `getterClass`: `getter`
        // is the member (`isFlat`, called without arguments) or a call (`inset(Left)`); both
        // empty when there is none.
        std::string getterClass, getter;
        bool unnotified = false; // without a notify signal
    };
    struct Class {
        std::string base; // empty for a root class
        std::string pointerName;
        std::map<std::string, Property> properties;
        std::map<std::string, std::string> enumOfKey; // key -> enumeration
    };
    std::map<std::string, std::map<std::string, std::string>> types; // document -> name -> class
    std::map<std::string, std::map<std::string, std::string>>
        attached; // document -> name -> attached class
    std::map<std::string, Class> classes;
    std::map<std::string, std::string> headers; // class -> the header that defines it

    // Reads a description; nothing when the file cannot be read, a line is malformed or base
    // classes form a cycle.
    static std::optional<TevcTypeDescription> read(const std::string& path, std::string& error);
    // The same for a description's text; `name` starts the error messages.
    static std::optional<TevcTypeDescription> parse(const std::string& text,
                                                    const std::string& name, std::string& error);

    const Class* findClass(const std::string& name) const;
    // A property of the class or of one of its bases.
    const Property* findProperty(const std::string& className, const std::string& name) const;
    // The enumeration holding the key in the class or its bases, and the class that declares it.
    std::optional<std::pair<std::string, std::string>> findEnumKey(const std::string& className,
                                                                   const std::string& key) const;
    // The class a document's type name stands for, or empty.
    std::string classOf(const std::string& document, const std::string& typeName) const;
    // The class of the objects a document's type name attaches, or empty.
    std::string attachedClassOf(const std::string& document, const std::string& typeName) const;
};
