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

// One value of every type; the heavy ones (strings, URLs, lists, records, opaque values) long
// enough to live on the heap, so that a lost or doubled release shows under the sanitizers.
std::vector<OvTevValue> everyType() {
    static const int anchor = 0;
    return {OvTevValue(),
            OvTevValue::null(),
            OvTevValue(true),
            OvTevValue(2.5),
            OvTevValue(u"a string too long for the small-string buffer"),
            OvTevValue(OvTevUrl{u"file:///a/path/long/enough/for/the/heap.png"}),
            OvTevValue(OvTevObjectRef{const_cast<int*>(&anchor)}),
            OvTevValue(OvTevTypeRef{&anchor}),
            OvTevValue(OvTevValue::List{OvTevValue(1.0), OvTevValue(u"element")}),
            OvTevValue(OvTevValue::Record{{u"key", OvTevValue(3.0)}}),
            OvTevValue(std::shared_ptr<const OvTevOpaque>(std::make_shared<FreshName>())),
            OvTevValue(OvTevBuiltin::Math)};
}

// Copies, moves and assignments between values of any two types keep type and content.
TEST(TevValue, CopiesAndMovesBetweenEveryPairOfTypes) {
    const std::vector<OvTevValue> values = everyType();
    ASSERT_EQ(values.size(), size_t(OvTevValue::Type::Builtin) + 1);
    for (size_t i = 0; i < values.size(); ++i) {
        const OvTevValue& source = values[i];
        ASSERT_EQ(size_t(source.type()), i) << source.debugString();
        const std::string expected = source.debugString();
        {
            OvTevValue copy(source);
            EXPECT_EQ(copy.debugString(), expected);
            OvTevValue moved(std::move(copy));
            EXPECT_EQ(moved.debugString(), expected);
            moved = moved; // self-assignment keeps the value
            EXPECT_EQ(moved.debugString(), expected);
        }
        for (const OvTevValue& before : values) {
            OvTevValue copied = before;
            copied = source;
            EXPECT_EQ(copied.debugString(), expected) << "over " << before.debugString();
            OvTevValue moved = before;
            OvTevValue from = source;
            moved = std::move(from);
            EXPECT_EQ(moved.debugString(), expected) << "over " << before.debugString();
        }
        EXPECT_EQ(source.debugString(), expected) << "the source is left as it was";
    }
    EXPECT_TRUE(values[8].list()[1].strictEquals(OvTevValue(u"element")));
    EXPECT_EQ(values[9].record()[0].second.number(), 3.0);
}

TEST(TevValue, AccessorOfAnotherTypeThrows) {
    const OvTevValue number(1.0);
    EXPECT_THROW((void)number.string(), std::bad_variant_access);
    EXPECT_THROW((void)OvTevValue(u"x").number(), std::bad_variant_access);
    EXPECT_THROW((void)OvTevValue::null().object(), std::bad_variant_access);
}

} // namespace
