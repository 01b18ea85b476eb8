#include <orva/tev/ovtevvaluetypes.h>

#include <map>
#include <mutex>

namespace {
struct Registry {
    std::mutex lock;
    std::map<const OvMetaTypeInterface*, OvTevValueTypeSupport> entries;
};
Registry& registry() {
    static Registry r;
    return r;
}
} // namespace

void OvTevValueTypes::registerSupport(OvMetaType type, OvTevValueTypeSupport support) {
    Registry& r = registry();
    std::lock_guard guard(r.lock);
    r.entries[type.iface()] = std::move(support);
}

const OvTevValueTypeSupport* OvTevValueTypes::support(OvMetaType type) {
    Registry& r = registry();
    std::lock_guard guard(r.lock);
    auto it = r.entries.find(type.iface());
    return it == r.entries.end() ? nullptr : &it->second; // entries are never removed
}
