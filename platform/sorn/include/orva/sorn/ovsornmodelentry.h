#pragma once
// One entry of a model as the delegate made for it sees it: `index`, `modelData` and `model`.
// The entry is the context object of its delegate instance: the delegate's bindings find these
// names on it, and the delegate's required properties of these names are set from it.

#include <orva/core/ovobject.h>
#include <orva/core/ovvariant.h>

#include <vector>

class OvSornItem;
class OvTevComponent;

class OvSornModelEntry : public OvObject {
    OV_OBJECT
public:
    OvSornModelEntry(int index, OvVariant value, OvObject* parent = nullptr);

    int index() const { return m_index; }
    // The entry's value: its number for a count, the element of a list.
    OvVariant modelData() const { return m_value; }
    // The entry's model object: an object or a record element itself, else this entry.
    OvVariant model() const;

    // The entries of a model value: a number n gives the n numbers 0 to n - 1, a list its
    // elements, an object the one object; anything else, or a count below 1, none.
    static std::vector<OvVariant> entriesOf(const OvVariant& model);
    // Makes the delegate instance for an entry, owned by `owner`. Null when it cannot be made
    // or is not an item; the delegate's engine then reports why.
    static OvSornItem* createDelegate(OvTevComponent* delegate, OvObject* owner, int index,
                                      const OvVariant& value);

private:
    int m_index;
    OvVariant m_value;
};
