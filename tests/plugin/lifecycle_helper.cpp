// Loads the plugin through the loader, imports its module, makes one style object, unloads
// the plugin and exits. Every registration and unregistration is printed as it happens: the
// engine's through its journal, the resource collections' through the two functions below,
// which stand in front of the resource system's.
#include <orva/controls/ovsornstyleplugin.h>
#include <orva/controls/ovsorntheme.h>
#include <orva/core/ovobject.h>
#include <orva/core/ovresource.h>
#include <orva/core/ovurl.h>
#include <orva/core/ovvariant.h>
#include <orva/tev/ovpluginloader.h>
#include <orva/tev/ovtevengine.h>
#include <orva/tev/ovtevregistration.h>
#include <orva/tev/ovtevtyperegistry.h>

#include <dlfcn.h>
#include <unistd.h>

#include <cstring>
#include <string>

namespace {

void say(const std::string& line) {
    const std::string text = line + "\n";
    [[maybe_unused]] ssize_t n = write(1, text.data(), text.size());
}

void sayJournalLine(const char* line) {
    say(line);
}

// Which of the module's collections these tables are, from the names they hold.
std::string collectionName(const unsigned char* names) {
    auto u32 = [](const unsigned char* p) {
        return std::uint32_t(p[0]) << 24 | p[1] << 16 | p[2] << 8 | p[3];
    };
    const std::uint32_t size = u32(names);
    bool images = false, tevdir = false;
    for (std::uint32_t at = 4; at + 6 <= size + 4;) {
        const std::uint32_t length = std::uint32_t(names[at]) << 8 | names[at + 1];
        const std::string name(reinterpret_cast<const char*>(names + at + 6), length);
        images |= name == "images";
        tevdir |= name == "tevdir";
        at += 6 + length;
    }
    return tevdir ? "module" : images ? "images" : "sources";
}

template <typename F> F next(const char* name) {
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

} // namespace

using ResourceFunction = bool (*)(int, const unsigned char*, const unsigned char*,
                                  const unsigned char*);

extern "C" bool ovRegisterResourceData(int version, const unsigned char* tree,
                                       const unsigned char* names, const unsigned char* data) {
    say("ovRegisterResourceData " + collectionName(names));
    return next<ResourceFunction>("ovRegisterResourceData")(version, tree, names, data);
}

extern "C" bool ovUnregisterResourceData(int version, const unsigned char* tree,
                                         const unsigned char* names, const unsigned char* data) {
    say("ovUnregisterResourceData " + collectionName(names));
    return next<ResourceFunction>("ovUnregisterResourceData")(version, tree, names, data);
}

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    OvTevPrivate::setRegistrationJournalListener(&sayJournalLine);
    {
        OvPluginLoader loader(argv[1]);
        if (!loader.load("OrvaSorn.Controls.Ostrel")) {
            say(loader.errorString());
            return 1;
        }
        say("loaded");
        OvObject* plugin =
            loader.import("OrvaSorn.Controls.Ostrel", "OrvaSornControls2OstrelStylePlugin");
        if (!plugin) {
            say(loader.errorString());
            return 1;
        }
        const bool themed = OvSornTheme::instance()->hasOwnPalette(OvSornTheme::System);
        auto* stylePlugin = ovobject_cast<OvSornStylePlugin*>(plugin);
        say("style " + (stylePlugin ? stylePlugin->styleName().toStdString() : std::string("?")) +
            (themed ? ", theme set" : ", no theme"));

        {
            OvObject host;
            OvTevEngine engine;
            const OvTevNativeType* type =
                OvTevTypeRegistry::find("OrvaSorn.Controls.Ostrel", "Ostrel", {6, 0});
            OvObject* style =
                type ? engine.attachedObject(&host, type->attachedMetaObject) : nullptr;
            OvUrl url;
            if (!style || !OvMetaObject::readProperty(
                              style, style->metaObject()->indexOfProperty("url"), &url)) {
                say("no style object");
                return 1;
            }
            say("url " + url.toString().toStdString());
        }
        loader.unload();
    }
    void* still = dlopen(argv[1], RTLD_NOW | RTLD_NOLOAD);
    say(still ? "still loaded" : "unloaded");
    return 0;
}
