#pragma once
// One entry of a model as the delegate made for it sees it: `index`, `modelData` and `model`,
// and `pressed`, which a control that shows the entry sets while the user holds its item down
// (a page indicator's dot).
// The entry is the context object of its delegate instance: the delegate's bindings find these
// names on it, and the delegate's required properties of these names are set from it.
// OvSornModelItems keeps a view's model, delegate and the item made for each entry.

#include <orva/core/ovobject.h>
#include <orva/core/ovvariant.h>
#include <orva/tev/ovtevengine.h>

#include <vector>

class OvSornItem;

class OvSornModelEntry : public OvObject {
    OV_OBJECT
public:
    OvSornModelEntry(int index, OvVariant value, OvObject* parent = nullptr);

    int index() const { return m_index; }
    // The entry's value: its number for a count, the element of a list.
    OvVariant modelData() const { return m_value; }
    // The entry's model object: an object or a record element itself, else this entry.
    OvVariant model() const;
    bool isPressed() const { return m_pressed; }
    void setPressed(bool pressed);
    // The entry whose delegate instance `item` is, or null.
    static OvSornModelEntry* of(const OvObject* item);

    // The most entries a model may have. Every entry gets an item of its own, so a model past
    // this would take the memory of that many items; the largest allowed is far past what
    // anyone scrolls through.
    static constexpr int maxEntries = 100000;
    // What a reader of a model (`property` of `reader`) keeps of `model`: the model itself, or
    // no model (an invalid variant) when it has more than maxEntries entries, which the engine
    // that made `reader` reports as an error naming the property and the count.
    static OvVariant accept(const OvVariant& model, const OvObject* reader, const char* property);
    // The number of entries of a model value: a number n gives the whole numbers 0 to n - 1
    // (a fraction is dropped; NaN, infinities and counts below 1 give none), a list its
    // elements, an object the one object; anything else none. A model of more than maxEntries
    // entries has none.
    static int countOf(const OvVariant& model);
    // Entry `index` (0 to countOf(model) - 1) of a model.
    static OvVariant entryAt(const OvVariant& model, int index);
    // All entries of a model.
    static std::vector<OvVariant> entriesOf(const OvVariant& model);
    // Makes the delegate instance for an entry, owned by `owner`. Null when it cannot be made
    // or is not an item; the delegate's engine then reports why.
    static OvSornItem* createDelegate(OvTevComponent* delegate, OvObject* owner, int index,
                                      const OvVariant& value);
    // The same with an entry of the caller's making, which the instance then owns (deleted
    // when no instance is made).
    static OvSornItem* createDelegate(OvTevComponent* delegate, OvObject* owner,
                                      OvSornModelEntry* entry);

private:
    int m_index;
    OvVariant m_value;
    bool m_pressed = false;
};

// The items of a repeater or a view: one per model entry, an instance of the delegate (owned by
// `owner`) or, without a delegate and when `entriesAsItems`, the entry itself if it is an item.
// An entry whose item cannot be made keeps its place empty, so indices stay the model's.
class OvSornModelItems {
public:
    ~OvSornModelItems() { clear(); }

    const OvVariant& model() const { return m_model; }
    // False when nothing changes.
    bool setModel(const OvVariant& model);
    OvTevComponent* delegate() const { return m_delegate; }
    bool setDelegate(OvTevComponent* delegate);

    // Makes the items anew; instances and entries shown as themselves go into `container`.
    void rebuild(OvObject* owner, OvSornItem* container, bool entriesAsItems);
    // Destroys the instances and takes the entries shown as themselves out of `container`.
    void clear();

    int count() const { return int(m_items.size()); }
    OvSornItem* at(int index) const;
    const std::vector<OvPointer<OvSornItem>>& items() const { return m_items; }

private:
    OvVariant m_model;
    OvPointer<OvTevComponent> m_delegate;
    OvPointer<OvSornItem> m_container;
    std::vector<OvPointer<OvSornItem>> m_items;
    std::vector<bool> m_owned;
};
