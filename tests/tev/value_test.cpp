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

// A value kept inside the language's value: a text on the heap, so that a copy lost or
// released twice shows under the sanitizers.
class InlineName final : public OvTevInlineOpaque {
public:
    explicit InlineName(std::string name)
        : m_name(std::make_shared<const std::string>(std::move(name))) {}
    void copyTo(void* where) const override { new (where) InlineName(*this); }
    std::string typeName() const override { return *m_name; }
    bool equals(const OvTevOpaque& other) const override {
        auto* o = dynamic_cast<const InlineName*>(&other);
        return o && *o->m_name == *m_name;
    }

private:
    std::shared_ptr<const std::string> m_name;
};

// An inline opaque value copies, moves and is assigned over a value of every type (and they
// over it) keeping its content; a copy is equal to it, though not the same object.
TEST(TevValue, InlineOpaqueValuesCopyAndMoveOverEveryType) {
    const std::string name = "a type name long enough for the heap";
    const OvTevValue source = OvTevValue::inlineOpaque<InlineName>(name);
    ASSERT_EQ(source.type(), OvTevValue::Type::Opaque);
    for (const OvTevValue& other : everyType()) {
        const std::string theOther = other.debugString();
        OvTevValue over = other;
        over = source;
        EXPECT_EQ(over.debugString(), name) << "over " << theOther;
        EXPECT_TRUE(over.strictEquals(source));
        EXPECT_NE(&over.opaque(), &source.opaque());
        OvTevValue moved = other;
        OvTevValue from = source;
        moved = std::move(from);
        EXPECT_EQ(moved.debugString(), name) << "over " << theOther;
        moved = other;
        EXPECT_EQ(moved.debugString(), theOther);
        OvTevValue taken(std::move(over));
        taken = OvTevValue(other);
        EXPECT_EQ(taken.debugString(), theOther);
    }
    OvTevValue self = source;
    self = self;
    EXPECT_TRUE(self.strictEquals(source));
    EXPECT_FALSE(source.strictEquals(OvTevValue::inlineOpaque<InlineName>("another")));
    const OvTevValue::List list{source, source};
    EXPECT_TRUE(OvTevValue(list).list()[1].strictEquals(source));
}

TEST(TevValue, AccessorOfAnotherTypeThrows) {
    const OvTevValue number(1.0);
    EXPECT_THROW((void)number.string(), std::bad_variant_access);
    EXPECT_THROW((void)OvTevValue(u"x").number(), std::bad_variant_access);
    EXPECT_THROW((void)OvTevValue::null().object(), std::bad_variant_access);
}

// A record keeps its fields in written order whether it holds them in place or in a list, and
// however it grew: by additions alone, or with room reserved before or after the first field.
struct RecordGrowth {
    const char* name;
    std::size_t fields;
    std::size_t reserveBefore; // 0: none
    std::size_t reserveAfterFirst;
};

class TevRecord : public testing::TestWithParam<RecordGrowth> {};

TEST_P(TevRecord, KeepsItsFieldsInWrittenOrder) {
    const RecordGrowth& g = GetParam();
    OvTevValue::Record record;
    if (g.reserveBefore) record.reserve(g.reserveBefore);
    std::string expected = "{";
    for (std::size_t i = 0; i < g.fields; ++i) {
        const std::u16string key = u"a key long enough for the heap " + std::u16string(1, u'a' + i);
        record.emplace_back(key, OvTevValue(u"a value long enough for the heap too"));
        if (i == 0 && g.reserveAfterFirst) record.reserve(g.reserveAfterFirst);
        expected += std::string(i ? ", " : "") + "a key long enough for the heap " + char('a' + i) +
                    ": string \"a value long enough for the heap too\"";
    }
    expected += "}";
    ASSERT_EQ(record.size(), g.fields);
    EXPECT_EQ(record.empty(), g.fields == 0);
    const OvTevValue value(record);
    EXPECT_EQ(value.debugString(), expected);
    const OvTevValue::Record copy = value.record();
    EXPECT_EQ(OvTevValue(copy).debugString(), expected);
    EXPECT_EQ(std::size_t(copy.end() - copy.begin()), g.fields);
}

INSTANTIATE_TEST_SUITE_P(Growths, TevRecord,
                         testing::Values(RecordGrowth{"Empty", 0, 0, 0},
                                         RecordGrowth{"OneInPlace", 1, 0, 0},
                                         RecordGrowth{"OneWithRoomReserved", 1, 4, 0},
                                         RecordGrowth{"TwoByAdditions", 2, 0, 0},
                                         RecordGrowth{"ThreeReservedFirst", 3, 3, 0},
                                         RecordGrowth{"ThreeReservedAfterTheFirst", 3, 0, 3},
                                         RecordGrowth{"FiveReservedShort", 5, 2, 0}),
                         [](const testing::TestParamInfo<RecordGrowth>& info) {
                             return std::string(info.param.name);
                         });

TEST(TevKey, EqualByTextWhetherSharedOrNot) {
    const OvTevKey key(u"highlighted");
    const OvTevKey shared = key;
    EXPECT_TRUE(key == shared);
    EXPECT_TRUE(key == OvTevKey(u"highlighted"));
    EXPECT_FALSE(key == OvTevKey(u"hovered"));
    EXPECT_TRUE(key == std::u16string_view(u"highlighted"));
    EXPECT_TRUE(OvTevKey() == std::u16string_view());
    EXPECT_EQ(OvTevKey().text(), u"");
}

} // namespace
