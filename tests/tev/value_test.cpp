#include <orva/tev/ovtevvalue.h>

#include <gtest/gtest.h>

namespace {

// A type name made anew on every call, long enough to live on the heap.
class FreshName : public OvTevOpaque {
public:
    std::string typeName() const override {
        return "OvTevListProperty<OvSornNinePatchImageSelector>";
    }
};

TEST(TevOpaque, ToStringNamesTheTypeOnce) {
    const OvTevValue value(std::shared_ptr<const OvTevOpaque>(std::make_shared<FreshName>()));
    EXPECT_EQ(value.opaque().toString(),
              u"[object OvTevListProperty<OvSornNinePatchImageSelector>]");
    EXPECT_EQ(value.toString(), u"[object OvTevListProperty<OvSornNinePatchImageSelector>]");
}

} // namespace
