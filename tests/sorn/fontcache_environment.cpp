// Releases the font libraries' process-wide caches before the leak check at exit, so that
// only our own leaks are reported.
#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>

#include <gtest/gtest.h>

namespace {

class FontCaches : public testing::Environment {
public:
    void TearDown() override
    {
        pango_cairo_font_map_set_default(nullptr);
        FcFini();
    }
};

const testing::Environment* const fontCaches = testing::AddGlobalTestEnvironment(new FontCaches);

} // namespace
