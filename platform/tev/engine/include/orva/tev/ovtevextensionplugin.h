#pragma once
// The interface the engine expects of a plugin library's plugin object, and the object base
// that implements it.

#include <orva/core/ovobject.h>

class OvTevEngine;

// Stored under key 2 of a plugin's metadata; the loader refuses any other value.
#define OvTevExtensionInterface_iid "org.orva-project.OvTevExtensionInterface/1.0"

class OvTevTypesExtensionInterface {
public:
    virtual ~OvTevTypesExtensionInterface() = default;
    virtual void registerTypes(const char* uri) = 0;
};

class OvTevExtensionInterface : public OvTevTypesExtensionInterface {
public:
    virtual void initializeEngine(OvTevEngine* engine, const char* uri) = 0;
};

class OvTevExtensionPlugin : public OvObject, public OvTevExtensionInterface {
    OV_OBJECT
public:
    explicit OvTevExtensionPlugin(OvObject* parent = nullptr);
    ~OvTevExtensionPlugin() override;

    // The module's types are registered by its registration function, which the engine runs
    // before this; the base adds nothing.
    void registerTypes(const char* uri) override;
    virtual void unregisterTypes();
    void initializeEngine(OvTevEngine* engine, const char* uri) override;
};

// The interface of a plugin object, or null when it does not implement it.
OvTevExtensionInterface* ovtev_extension_interface(OvObject* plugin);
