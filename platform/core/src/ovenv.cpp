#include <orva/core/ovenv.h>

#include <cstdlib>

OvByteArray ovgetenv(const char* name) {
    const char* value = std::getenv(name);
    if (!value) return OvByteArray();
    return OvByteArray(std::string_view(value));
}
