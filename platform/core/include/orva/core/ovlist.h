#pragma once
// Ordered list of values.

#include <vector>

template <typename T> class OvList : public std::vector<T> {
public:
    using std::vector<T>::vector;
    long long count() const { return static_cast<long long>(this->size()); }
    bool isEmpty() const { return this->empty(); }
    void append(const T& value) { this->push_back(value); }
};
