#include "popupforward.h"

namespace {

// The popup item's property index of `name`, found on first use.
std::shared_ptr<std::atomic<int>> lazyIndex() {
    return std::make_shared<std::atomic<int>>(-2);
}

int indexOf(std::atomic<int>& cached, const char* name) {
    int index = cached.load(std::memory_order_relaxed);
    if (index == -2) {
        index = OvSornPopupItem::staticMetaObject.indexOfProperty(name);
        cached.store(index, std::memory_order_relaxed);
    }
    return index;
}

} // namespace

void ovSornForwardProperties(OvMetaObjectBuilder& b, std::span<const OvSornForwarded> list) {
    for (const OvSornForwarded& f : list)
        b.signal((std::string(f.name) + "Forwarded").c_str());
    for (const OvSornForwarded& f : list) {
        auto index = lazyIndex();
        const char* name = f.name;
        OvMetaObject::PropertyData p;
        p.name = name;
        p.type = f.type;
        p.notifySignal = b.localMethodIndex((std::string(name) + "Forwarded").c_str());
        p.read = [index, name](const OvObject* o, void* v) {
            OvMetaObject::readProperty(static_cast<const OvSornPopup*>(o)->popupItem(),
                                       indexOf(*index, name), v);
        };
        if (f.writable) {
            p.flags |= OvMetaObject::Writable | OvMetaObject::Resettable;
            const bool nonNegative = f.nonNegative;
            p.write = [index, name, nonNegative](OvObject* o, const void* v) {
                double size = 0;
                if (nonNegative) {
                    size = *static_cast<const double*>(v);
                    if (!(size > 0)) size = 0;
                    v = &size;
                }
                OvMetaObject::writeProperty(static_cast<OvSornPopup*>(o)->popupItem(),
                                            indexOf(*index, name), v);
            };
            p.reset = [index, name](OvObject* o) {
                OvMetaObject::resetProperty(static_cast<OvSornPopup*>(o)->popupItem(),
                                            indexOf(*index, name));
            };
        }
        b.property(std::move(p));
    }
}

void ovSornForwardSignal(
    OvSornPopup* popup, const OvMetaObject::MethodData* signal,
    std::vector<std::pair<const OvMetaObject::MethodData*, OvConnection>>& connections) {
    static constexpr std::string_view suffix = "Forwarded";
    if (!signal || signal->kind != OvMetaObject::Signal || !signal->name.ends_with(suffix)) return;
    for (const auto& [forwarded, connection] : connections)
        if (forwarded == signal) return;
    // The signal's index: found by name, or among the methods where a subclass shadows it.
    const OvMetaObject* mo = popup->metaObject();
    int own = mo->indexOfSignal(signal->name.c_str());
    if (own < 0 || mo->method(own) != signal) {
        own = -1;
        for (int i = 0; i < mo->methodCount() && own < 0; ++i)
            if (mo->method(i) == signal) own = i;
        if (own < 0) return;
    }
    OvSornPopupItem* item = popup->popupItem();
    const std::string name = signal->name.substr(0, signal->name.size() - suffix.size());
    const int itemSignal =
        item->metaObject()->notifySignalIndex(item->metaObject()->indexOfProperty(name.c_str()));
    if (itemSignal < 0) return;
    const OvMetaObject* declaring = mo;
    while (declaring->superClass() && own < declaring->methodOffset())
        declaring = declaring->superClass();
    const int local = own - declaring->methodOffset();
    connections.emplace_back(
        signal, OvObject::connect(item, itemSignal, popup, [popup, declaring, local](void**) {
            OvMetaObject::activate(popup, declaring, local, nullptr);
        }));
}
