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

void ovSornForwardSignals(OvSornPopup* popup, const OvMetaObject& meta,
                          std::span<const OvSornForwarded> list,
                          std::vector<OvConnection>& connections) {
    OvSornPopupItem* item = popup->popupItem();
    for (const OvSornForwarded& f : list) {
        const int signal =
            item->metaObject()->notifySignalIndex(item->metaObject()->indexOfProperty(f.name));
        const int own = meta.indexOfSignal((std::string(f.name) + "Forwarded").c_str());
        if (signal < 0 || own < 0) continue;
        const OvMetaObject* mo = &meta;
        const int local = own - meta.methodOffset();
        connections.push_back(OvObject::connect(item, signal, popup, [popup, mo, local](void**) {
            OvMetaObject::activate(popup, mo, local, nullptr);
        }));
    }
}
