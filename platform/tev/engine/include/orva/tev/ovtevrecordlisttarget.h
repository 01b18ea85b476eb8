#pragma once
// An object with a list property of one-entry records (a word and its value, such as a state
// and its condition) that takes a change of one entry's value without the whole list. A
// binding of that property to a literal list whose entries compute their values apart then
// writes the whole list when it is made, and afterwards runs each entry as a binding of its
// own and hands over only the entry whose reads changed.

#include <orva/core/ovstring.h>
#include <orva/core/ovvariant.h>

#include <cstddef>

class OvTevRecordListTarget {
public:
    virtual ~OvTevRecordListTarget() = default;
    // The absolute index of the list property.
    virtual int recordListProperty() const = 0;
    // Entry `index` of the list, whose key is `key`, now holds `value`. False when the list
    // held has no such entry (written from elsewhere): then the whole list is written again.
    virtual bool setRecordValue(std::size_t index, const OvString& key, const OvVariant& value) = 0;
};
