#pragma once
// Writes a collection as C++: its tables, register/unregister functions and static registrar.

#include <pakc/collectionbuilder.h>

#include <string>
#include <string_view>

namespace pakc {

bool isValidSymbol(std::string_view symbol);

// The generated functions are ovRegisterResources_<symbol>() and ovUnregisterResources_<symbol>().
std::string writeCollectionSource(const Tables& tables, std::string_view symbol);

} // namespace pakc
