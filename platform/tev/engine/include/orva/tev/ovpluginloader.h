#pragma once
// Loads a plugin library: dlopen, reads and checks its metadata, and only then asks it for its
// plugin object. Every refusal leaves a message naming what is wrong in errorString().

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class OvObject;
class OvTevEngine;

struct OvPluginMetaDataInfo {
    int version = 0;
    int majorVersion = 0;
    int minorVersion = 0;
    int requirements = 0;
    std::string iid;
    std::string className;
    std::vector<std::string> uris;
};

class OvPluginLoader {
public:
    explicit OvPluginLoader(std::string fileName);
    ~OvPluginLoader(); // unloads
    OvPluginLoader(const OvPluginLoader&) = delete;
    OvPluginLoader& operator=(const OvPluginLoader&) = delete;

    const std::string& fileName() const { return m_fileName; }
    const std::string& errorString() const { return m_error; }
    bool isLoaded() const { return m_handle != nullptr; }
    const OvPluginMetaDataInfo& metaData() const { return m_metaData; }

    // Opens the library and checks that its metadata offers module `uri` (and, when given,
    // names `className`). A refused library is closed again.
    bool load(std::string_view uri, std::string_view className = {});
    // The plugin object from orva_plugin_instance; null before a successful load.
    OvObject* instance();
    // load(), instance(), the module's registration function, then the plugin's registerTypes
    // and initializeEngine: what an import of the module does. Null (with a message) on failure.
    OvObject* import(std::string_view uri, std::string_view className = {},
                     OvTevEngine* engine = nullptr);
    // Closes the library. The last loader of a library destroys the plugin object first, since
    // its code goes away with the library.
    void unload();

    // Decodes a record as orva_plugin_query_metadata_v2 returns it (header and CBOR map).
    static bool decodeMetaData(const unsigned char* data, std::size_t size,
                               OvPluginMetaDataInfo& out, std::string& error);
    // Checks decoded metadata against what this engine and the import expect.
    static bool checkMetaData(const OvPluginMetaDataInfo& metaData, std::string_view uri,
                              std::string_view className, std::string& error);

private:
    bool fail(std::string message);

    std::string m_fileName;
    std::string m_error;
    void* m_handle = nullptr;
    OvPluginMetaDataInfo m_metaData;
};
