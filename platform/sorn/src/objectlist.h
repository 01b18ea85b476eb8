#pragma once
// A list property over a vector of weak object pointers: objects of other classes are
// refused, and `Added`, when given, is told of each object appended.

#include <orva/core/ovobject.h>
#include <orva/tev/ovtevlistproperty.h>

#include <vector>

template <typename T, void (*Added)(OvObject* owner, T* item) = nullptr>
OvTevListProperty<OvObject> ovSornObjectList(OvObject* owner, std::vector<OvPointer<T>>* items) {
    using Items = std::vector<OvPointer<T>>;
    OvTevListProperty<OvObject> list;
    list.object = owner;
    list.data = items;
    list.append = [](OvTevListProperty<OvObject>* l, OvObject* object) {
        T* item = ovobject_cast<T*>(object);
        if (!item) return;
        static_cast<Items*>(l->data)->emplace_back(item);
        if constexpr (Added != nullptr) Added(l->object, item);
    };
    list.count = [](OvTevListProperty<OvObject>* l) {
        return ovsizetype(static_cast<Items*>(l->data)->size());
    };
    list.at = [](OvTevListProperty<OvObject>* l, ovsizetype i) -> OvObject* {
        const Items& all = *static_cast<Items*>(l->data);
        return i >= 0 && std::size_t(i) < all.size() ? all[std::size_t(i)].data() : nullptr;
    };
    list.clear = [](OvTevListProperty<OvObject>* l) { static_cast<Items*>(l->data)->clear(); };
    return list;
}
