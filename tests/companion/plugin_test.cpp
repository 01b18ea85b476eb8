#include "support.h"

#include <orva/ostrelimpl/ovsornimageselector.h>
#include <orva/ostrelimpl/ovsornninepatchimage.h>
#include <orva/tev/ovpluginloader.h>
#include <orva/tev/ovtevextensionplugin.h>
#include <orva/tev/ovtevmoduledescription.h>
#include <orva/tev/ovtevregistration.h>
#include <orva/tev/ovtevtyperegistry.h>

#include <gtest/gtest.h>

#include <fstream>
#include <set>

namespace {

constexpr char uri[] = "OrvaSorn.Controls.Ostrel.impl";

TEST(CompanionPlugin, ModuleDescriptionIsLaidOutBesideTheLibrary) {
    std::ifstream in(OSTREL_IMPL_TEVDIR);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string error;
    const auto description = OvTevModuleDescription::parse(text, &error);
    ASSERT_TRUE(description) << error;
    EXPECT_EQ(description->module, uri);
    EXPECT_EQ(description->plugin, "orvasorncontrols2ostrelstyleimplplugin");
    EXPECT_EQ(description->className, "OrvaSornControls2OstrelStyleImplPlugin");
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(OSTREL_IMPL_TEVDIR).parent_path() /
                                        ("lib" + description->plugin + ".so")));
}

TEST(CompanionPlugin, ImportRegistersTheFiveTypes) {
    OvPluginLoader loader(OSTREL_IMPL_PLUGIN);
    ASSERT_TRUE(loader.load(uri, "OrvaSornControls2OstrelStyleImplPlugin")) << loader.errorString();
    EXPECT_EQ(loader.metaData().iid, OvTevExtensionInterface_iid);
    OvObject* plugin = loader.import(uri);
    ASSERT_NE(plugin, nullptr) << loader.errorString();
    EXPECT_NE(ovtev_extension_interface(plugin), nullptr);

    std::set<std::pair<int, int>> versions;
    for (const OvTevVersion& v : OvTevTypeRegistry::moduleVersions(uri))
        versions.insert({v.major, v.minor});
    EXPECT_EQ(versions, (std::set<std::pair<int, int>>{{2, 0}, {6, 0}}));

    std::set<std::string> names;
    const OvTevNativeType* selectorType = nullptr;
    const OvTevNativeType* imageType = nullptr;
    const std::vector<OvTevNativeType> types = OvTevTypeRegistry::types(uri);
    for (const auto& t : types) {
        names.insert(t.name);
        if (t.name == "NinePatchImageSelector") selectorType = &t;
        if (t.name == "NinePatchImage") imageType = &t;
    }
    EXPECT_EQ(names,
              (std::set<std::string>{"NinePatchImage", "NinePatchImageSelector", "ImageSelector",
                                     "AnimatedImageSelector", "OpacityMask"}));
    EXPECT_EQ(types.size(), 10u); // each at 2 and 6
    ASSERT_TRUE(selectorType && imageType && selectorType->record && imageType->record);
    EXPECT_EQ(imageType->record->valueInterceptorCast, -1);
    ASSERT_GE(selectorType->record->valueInterceptorCast, 0);

    // Objects as the engine makes them, the selector driven through the interceptor interface.
    OvObject* image = OvTevPrivate::createElement(*imageType->record);
    OvObject* selector = OvTevPrivate::createElement(*selectorType->record);
    ASSERT_TRUE(image && selector);
    auto* ninePatch = ovobject_cast<OvSornNinePatchImage*>(image);
    ASSERT_NE(ninePatch, nullptr);
    auto* interceptor = reinterpret_cast<OvTevPropertyValueInterceptor*>(
        reinterpret_cast<char*>(selector) + selectorType->record->valueInterceptorCast);
    EXPECT_EQ(interceptor, static_cast<OvTevPropertyValueInterceptor*>(
                               ovobject_cast<OvSornImageSelector*>(selector)));
    ASSERT_TRUE(companiontest::haveImageSet());
    interceptor->setTarget(image, image->metaObject()->indexOfProperty("source"));
    ovobject_cast<OvSornImageSelector*>(selector)->setStates(
        companiontest::states({{"checked", true}}));
    interceptor->write(
        OvVariant(OvString::fromUtf8(companiontest::imageDirUrl() + "tabbutton-background")));
    EXPECT_EQ(ninePatch->source().fileName().toStdString(), "tabbutton-background-checked.9.png");
    EXPECT_EQ(ninePatch->leftPadding(), 19);
    delete selector;
    delete image;
}

} // namespace
