// The plugin library as the engine sees it: metadata record, loader checks, plugin instance,
// registration and the load and exit order.
#include "childprocess.h"
#include "elfsection.h"
#include "ovsornostrelstyle.h"

#include <orva/controls/ovsornstyleplugin.h>
#include <orva/controls/ovsorntheme.h>
#include <orva/tev/ovpluginloader.h>
#include <orva/tev/ovpluginmetadata.h>
#include <orva/tev/ovtevengine.h>
#include <orva/tev/ovtevextensionplugin.h>
#include <orva/tev/ovtevregistration.h>
#include <orva/tev/ovtevtyperegistry.h>

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

// These two names are checked against the record, the plugin's meta object and the registry, so a
// rename in the plugin must be followed here.
constexpr char uri[] = "OrvaSorn.Controls.Ostrel";
constexpr char className[] = "OrvaSornControls2OstrelStylePlugin";

// The real plugin, loaded once for the whole test program and kept loaded: the engine keeps
// registrations that point into it.
OvPluginLoader& pluginLoader() {
    static OvPluginLoader* loader = [] {
        auto* l = new OvPluginLoader(OSTREL_PLUGIN_FILE);
        EXPECT_TRUE(l->load(uri, className)) << l->errorString();
        return l;
    }();
    return *loader;
}

template <typename F> F pluginSymbol(const char* name) {
    pluginLoader();
    void* handle = dlopen(OSTREL_PLUGIN_FILE, RTLD_NOW | RTLD_NOLOAD);
    void* symbol = handle ? dlsym(handle, name) : nullptr;
    if (handle) dlclose(handle);
    return reinterpret_cast<F>(symbol);
}

OvPluginMetaDataSpan queryMetaData() {
    auto query = pluginSymbol<OvPluginMetaDataFunction>("orva_plugin_query_metadata_v2");
    return query ? query() : OvPluginMetaDataSpan{nullptr, 0};
}

} // namespace

TEST(PluginMetaData, QueryReturnsHeaderAndMap) {
    const OvPluginMetaDataSpan m = queryMetaData();
    ASSERT_NE(m.data, nullptr);
    ASSERT_EQ(m.size, 121u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(m.data), 5),
              std::string("\x01\x06\x06\x02\xbf", 5));
    EXPECT_EQ(m.data[m.size - 1], 0xff);
    EXPECT_EQ(std::memcmp(m.data - 12, "OVMETADATA !", 12), 0);
}

TEST(PluginMetaData, SectionHoldsMagicThenTheQueriedBytes) {
    const std::optional<ElfSection> section = readElfSection(OSTREL_PLUGIN_FILE, ".ovmetadata");
    ASSERT_TRUE(section);
    EXPECT_FALSE(section->writable);
    const OvPluginMetaDataSpan m = queryMetaData();
    ASSERT_EQ(section->bytes.size(), 12 + m.size);
    EXPECT_EQ(section->bytes.substr(0, 12), "OVMETADATA !");
    EXPECT_EQ(section->bytes.substr(12),
              std::string(reinterpret_cast<const char*>(m.data), m.size));
}

TEST(PluginMetaData, DecodesToTheModuleAndClass) {
    const OvPluginMetaDataInfo& info = pluginLoader().metaData();
    EXPECT_EQ(info.version, 1);
    EXPECT_EQ(info.majorVersion, 6);
    EXPECT_EQ(info.minorVersion, 6);
    EXPECT_EQ(info.requirements, 2);
    EXPECT_EQ(info.iid, OvTevExtensionInterface_iid);
    EXPECT_EQ(info.iid.size(), 44u);
    EXPECT_EQ(info.className, className);
    EXPECT_EQ(info.uris, std::vector<std::string>{uri});
}

// Libraries whose metadata the loader must refuse, and the words its message must contain.
struct RefusalCase {
    // Middle part of the file name: "bad_iid" stands for libfakeplugin_bad_iid.so. It is also the
    // suffix of the test name, so it must be unique among the cases and hold only letters, digits
    // and underscores.
    const char* library;
    // The module asked for in the import, which need not be one that the library lists.
    const char* uri;
    // Searched for as a part of the loader's message, so the text around it may change freely.
    const char* message;
};

void PrintTo(const RefusalCase& c, std::ostream* out) {
    *out << c.library;
}

class LoaderRefusal : public testing::TestWithParam<RefusalCase> {};

TEST_P(LoaderRefusal, NamesTheFaultAndNeverAsksForTheInstance) {
    const RefusalCase& c = GetParam();
    unsetenv("OSTREL_FAKE_INSTANCE_CALLED");
    OvPluginLoader loader(std::string(FAKE_PLUGIN_DIR) + "/libfakeplugin_" + c.library + ".so");
    EXPECT_EQ(loader.import(c.uri), nullptr);
    EXPECT_FALSE(loader.isLoaded());
    EXPECT_NE(loader.errorString().find(c.message), std::string::npos) << loader.errorString();
    EXPECT_NE(loader.errorString().find(loader.fileName()), std::string::npos)
        << loader.errorString();
    EXPECT_EQ(std::getenv("OSTREL_FAKE_INSTANCE_CALLED"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Records, LoaderRefusal,
    testing::Values(
        RefusalCase{"bad_version", "Fake.Module", "metadata version is 2, expected 1"},
        RefusalCase{"bad_major", "Fake.Module", "toolkit major version 5, expected 6"},
        RefusalCase{"newer_minor", "Fake.Module", "6.7, newer than this toolkit"},
        RefusalCase{"bad_iid", "Fake.Module", "interface identifier is \"orva\""},
        RefusalCase{"iid_not_text", "Fake.Module",
                    "key 2 (interface identifier) is not a text string"},
        RefusalCase{"no_class", "Fake.Module", "no class name (key 3)"},
        RefusalCase{"other_uri", "Fake.Module", "does not list the module \"Fake.Module\""},
        RefusalCase{"good", "Other.Module", "does not list the module \"Other.Module\""},
        RefusalCase{"uri_not_array", "Fake.Module", "\"uri\" is not an array"},
        RefusalCase{"huge_array", "Fake.Module", "claims more entries than it has bytes"},
        RefusalCase{"truncated", "Fake.Module", "CBOR map cannot be read"},
        RefusalCase{"trailing", "Fake.Module", "1 bytes after its CBOR map"},
        RefusalCase{"not_a_map", "Fake.Module", "does not hold a CBOR map"},
        RefusalCase{"short", "Fake.Module", "too short (2 bytes)"},
        RefusalCase{"no_magic", "Fake.Module", "does not follow the magic"},
        RefusalCase{"no_query", "Fake.Module", "exports no orva_plugin_query_metadata_v2"},
        RefusalCase{"missing", "Fake.Module", "cannot be opened"}),
    [](const testing::TestParamInfo<RefusalCase>& info) {
        return std::string(info.param.library);
    });

TEST(Loader, AcceptsAGoodRecordAndThenAsksForTheInstance) {
    unsetenv("OSTREL_FAKE_INSTANCE_CALLED");
    OvPluginLoader loader(std::string(FAKE_PLUGIN_DIR) + "/libfakeplugin_good.so");
    ASSERT_TRUE(loader.load("Fake.Module", "FakePlugin")) << loader.errorString();
    EXPECT_EQ(std::getenv("OSTREL_FAKE_INSTANCE_CALLED"), nullptr);
    EXPECT_NE(loader.instance(), nullptr);
    EXPECT_NE(std::getenv("OSTREL_FAKE_INSTANCE_CALLED"), nullptr);
    OvPluginLoader other(loader.fileName());
    EXPECT_FALSE(other.load("Fake.Module", "OtherClass"));
    EXPECT_NE(other.errorString().find("class name is \"FakePlugin\", expected \"OtherClass\""),
              std::string::npos);
}

TEST(Loader, RefusesTheRealPluginWithADamagedVersionByte) {
    std::optional<ElfSection> section = readElfSection(OSTREL_PLUGIN_FILE, ".ovmetadata");
    ASSERT_TRUE(section);
    const std::filesystem::path copy = std::filesystem::path(testing::TempDir()) /
                                       ("libdamagedostrel-" + std::to_string(::getpid()) + ".so");
    std::filesystem::copy_file(OSTREL_PLUGIN_FILE, copy,
                               std::filesystem::copy_options::overwrite_existing);
    {
        std::fstream f(copy, std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(std::streamoff(section->fileOffset + 12));
        f.put('\x07');
    }
    OvPluginLoader loader(copy.string());
    EXPECT_FALSE(loader.load(uri, className));
    EXPECT_NE(loader.errorString().find("the metadata version is 7, expected 1"), std::string::npos)
        << loader.errorString();
    std::filesystem::remove(copy);
}

TEST(PluginInstance, SameObjectUntilDestroyedThenANewOne) {
    auto instance = pluginSymbol<OvPluginInstanceFunction>("orva_plugin_instance");
    ASSERT_NE(instance, nullptr);
    OvObject* first = instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(instance(), first);
    EXPECT_STREQ(first->metaObject()->className(), className);
    EXPECT_EQ(first->orva_metacast(className), first);
    EXPECT_EQ(first->orva_metacast(nullptr), nullptr);
    EXPECT_NE(ovtev_extension_interface(first), nullptr);
    EXPECT_NE(ovobject_cast<OvSornStylePlugin*>(first), nullptr);
    EXPECT_EQ(first->parent(), nullptr);

    OvPointer<OvObject> watch(first);
    delete first;
    EXPECT_TRUE(watch.isNull());
    OvObject* second = instance();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(instance(), second);
    EXPECT_STREQ(second->metaObject()->className(), className);
}

TEST(PluginInstance, StyleNameAndTheme) {
    auto instance = pluginSymbol<OvPluginInstanceFunction>("orva_plugin_instance");
    auto* plugin = ovobject_cast<OvSornStylePlugin*>(instance());
    ASSERT_NE(plugin, nullptr);
    EXPECT_EQ(plugin->styleName(), OvString("Ostrel"));
    EXPECT_EQ(plugin->styleName(), OvString("Ostrel"));

    OvSornTheme theme;
    plugin->refreshTheme();
    EXPECT_EQ(theme.changeCount(), 0);
    plugin->setUpTheme(&theme);
    EXPECT_TRUE(theme.hasOwnPalette(OvSornTheme::System));
    const int changes = theme.changeCount();
    plugin->refreshTheme();
    EXPECT_EQ(theme.changeCount(), changes);
}

TEST(Registration, SixStepsInOrderAndAgainWhenRepeated) {
    auto registerTypes = pluginSymbol<void (*)()>("tev_register_types_OrvaSorn_Controls_Ostrel");
    ASSERT_NE(registerTypes, nullptr);
    OvTevPrivate::clearRegistrationJournal();
    registerTypes();
    const std::vector<std::string> once = {
        "tevRegisterModule OrvaSorn.Controls.Ostrel 2.0",
        "tevRegisterModule OrvaSorn.Controls.Ostrel 2.254",
        "tevRegisterModule OrvaSorn.Controls.Ostrel 6.0",
        "tevregister 7 OvSornOstrelStyle OrvaSorn.Controls.Ostrel 6.*",
        "tevRegisterModule OrvaSorn.Controls.Ostrel 6.6",
    };
    EXPECT_EQ(OvTevPrivate::registrationJournal(), once);
    EXPECT_TRUE(OvMetaType::fromName("OvSornAttachedPropertyPropagator*").isRegistered());

    registerTypes();
    std::vector<std::string> twice = once;
    twice.insert(twice.end(), once.begin(), once.end());
    EXPECT_EQ(OvTevPrivate::registrationJournal(), twice);

    const std::vector<OvTevVersion> versions = OvTevTypeRegistry::moduleVersions(uri);
    const std::vector<OvTevVersion> expected = {{2, 0}, {2, 254}, {6, 0}, {6, 6}};
    EXPECT_EQ(versions, expected);
    EXPECT_EQ(OvTevTypeRegistry::types(uri).size(), 1u);
}

TEST(Registration, TypeRecord) {
    pluginSymbol<void (*)()>("tev_register_types_OrvaSorn_Controls_Ostrel")();
    const std::vector<OvTevNativeType> types = OvTevTypeRegistry::types(uri);
    ASSERT_EQ(types.size(), 1u);
    const OvTevNativeType& t = types.front();
    ASSERT_NE(t.record, nullptr);
    const OvTevPrivate::RegisterTypeAndRevisions& r = *t.record;
    EXPECT_EQ(t.name, "Ostrel");
    EXPECT_EQ(t.module, uri);
    EXPECT_EQ(t.version, (OvTevVersion{2, 3}));
    EXPECT_EQ(t.lastMajor, 6);
    EXPECT_EQ(t.create, nullptr);
    EXPECT_EQ(t.noCreationReason, "it can only be attached");
    EXPECT_EQ(r.structVersion, 3);
    EXPECT_STREQ(r.typeId.name(), "OvSornOstrelStyle*");
    EXPECT_STREQ(r.listId.name(), "OvTevListProperty<OvSornOstrelStyle>");
    EXPECT_EQ(r.objectSize, int(sizeof(OvSornOstrelStyle)));
    EXPECT_EQ(r.userdata, nullptr);
    EXPECT_EQ(r.createValueType, nullptr);
    EXPECT_EQ(r.version, OvTevTypeRevision::fromVersion(6, 0xff));
    ASSERT_NE(r.metaObject, nullptr);
    EXPECT_EQ(t.metaObject, r.metaObject);
    EXPECT_STREQ(r.metaObject->className(), "OvSornOstrelStyle");
    EXPECT_EQ(r.classInfoMetaObject, r.metaObject);
    EXPECT_EQ(r.attachedPropertiesMetaObject, r.metaObject);
    EXPECT_EQ(t.attachedMetaObject, r.metaObject);
    EXPECT_EQ(t.attachedProperties, r.attachedPropertiesFunction);
    EXPECT_EQ(r.parserStatusCast, -1);
    EXPECT_EQ(r.valueSourceCast, -1);
    EXPECT_EQ(r.valueInterceptorCast, -1);
    EXPECT_EQ(r.extensionObjectCreate, nullptr);
    EXPECT_EQ(r.extensionMetaObject, nullptr);
    ASSERT_NE(r.customParserFactory, nullptr);
    EXPECT_EQ(r.customParserFactory(), nullptr);
    EXPECT_EQ(r.typeIdsToFill, nullptr);
    EXPECT_EQ(r.finalizerCast, -1);
    EXPECT_FALSE(r.forceAnonymous);
    EXPECT_EQ(r.listMetaSequence, nullptr);

    // The creation function builds a parentless element that tells the engine of its end.
    OvObject* element = OvTevPrivate::createElement(r);
    ASSERT_NE(element, nullptr);
    EXPECT_STREQ(element->metaObject()->className(), "OvSornOstrelStyle");
    EXPECT_EQ(element->parent(), nullptr);
    EXPECT_TRUE(OvTevPrivate::isLiveElement(element));
    delete element;
    EXPECT_FALSE(OvTevPrivate::isLiveElement(element));
}

// The attached type is seen by imports from the version it was added in (2.3) up to the
// record's major version (6).
TEST(Registration, AttachedTypeByImportVersion) {
    pluginSymbol<void (*)()>("tev_register_types_OrvaSorn_Controls_Ostrel")();
    const OvTevNativeType* any = OvTevTypeRegistry::find(uri, "Ostrel", OvTevVersion{});
    ASSERT_NE(any, nullptr);
    for (OvTevVersion seen : {OvTevVersion{2, 3}, OvTevVersion{2, 15}, OvTevVersion{2, -1},
                              OvTevVersion{6, 0}, OvTevVersion{6, 6}})
        EXPECT_EQ(OvTevTypeRegistry::find(uri, "Ostrel", seen), any) << seen.text();
    for (OvTevVersion unseen : {OvTevVersion{2, 2}, OvTevVersion{1, 0}, OvTevVersion{7, 0}})
        EXPECT_EQ(OvTevTypeRegistry::find(uri, "Ostrel", unseen), nullptr) << unseen.text();
    EXPECT_EQ(OvTevTypeRegistry::find(uri, "ostrel", OvTevVersion{6, 0}), nullptr);
    EXPECT_EQ(OvTevTypeRegistry::find("Other.Module", "Ostrel", OvTevVersion{6, 0}), nullptr);
    EXPECT_EQ(OvTevTypeRegistry::findAttached(any->metaObject), any);
}

// The engine keeps one attached object per owner and attached type.
TEST(Registration, AttachedObjectThroughTheEngine) {
    pluginSymbol<void (*)()>("tev_register_types_OrvaSorn_Controls_Ostrel")();
    const OvTevNativeType* type = OvTevTypeRegistry::find(uri, "Ostrel", OvTevVersion{6, 0});
    ASSERT_NE(type, nullptr);
    OvObject host;
    OvTevEngine engine;
    EXPECT_EQ(engine.attachedObject(&host, type->attachedMetaObject, false), nullptr);
    OvObject* style = engine.attachedObject(&host, type->attachedMetaObject, true);
    ASSERT_NE(style, nullptr);
    EXPECT_EQ(style->parent(), &host);
    EXPECT_EQ(engine.attachedObject(&host, type->attachedMetaObject, true), style);
    EXPECT_EQ(engine.attachedObject(&host, type->attachedMetaObject, false), style);
    EXPECT_STREQ(style->metaObject()->className(), "OvSornOstrelStyle");
}

TEST(Registration, ImportRunsTheRegistrationAndHandsTheTheme) {
    pluginLoader(); // mapped already: the import adds no load-time registrations
    OvTevPrivate::clearRegistrationJournal();
    OvPluginLoader loader(OSTREL_PLUGIN_FILE);
    OvObject* plugin = loader.import(uri, className);
    ASSERT_NE(plugin, nullptr) << loader.errorString();
    const std::vector<std::string> journal = OvTevPrivate::registrationJournal();
    ASSERT_EQ(journal.size(), 5u);
    EXPECT_EQ(journal.back(), "tevRegisterModule OrvaSorn.Controls.Ostrel 6.6");
    const OvPalette palette = OvSornTheme::instance()->palette(OvSornTheme::System);
    EXPECT_EQ(palette.color(OvPalette::Active, OvPalette::Highlight), OvColor::fromRgb(0x4FC1E9));
}

// The lifecycle helper loads and unloads the plugin in a fresh process and prints the
// engine's journal (and the resource collections' registrations) as they happen.
TEST(LoadAndExit, OrderOfRegistrationsAndUnregistrations) {
    const ChildResult child = runChild({LIFECYCLE_HELPER, OSTREL_PLUGIN_FILE}, {});
    ASSERT_EQ(child.exitCode, 0) << child.output;
    const std::vector<std::string> expected = {
        "ovRegisterResourceData images",
        "ovRegisterResourceData sources",
        "tevregister 6 cache hook", // the compiled-unit registry, after the units' initialisers
        "ovRegisterResourceData module",
        "OvTevModuleRegistration OrvaSorn.Controls.Ostrel",
        "loaded",
        "tevRegisterModule OrvaSorn.Controls.Ostrel 2.0",
        "tevRegisterModule OrvaSorn.Controls.Ostrel 2.254",
        "tevRegisterModule OrvaSorn.Controls.Ostrel 6.0",
        "tevregister 7 OvSornOstrelStyle OrvaSorn.Controls.Ostrel 6.*",
        "tevRegisterModule OrvaSorn.Controls.Ostrel 6.6",
        "style Ostrel, theme set",
        "url pak:/orva/imports/OrvaSorn/Controls/Ostrel/images/",
        "~OvTevModuleRegistration OrvaSorn.Controls.Ostrel",
        "ovUnregisterResourceData module",
        "tevunregister 6 cache hook", // before the registry's table is freed
        "ovUnregisterResourceData sources",
        "ovUnregisterResourceData images",
        "unloaded",
    };
    EXPECT_EQ(lines(child.output), expected) << child.output;
}
