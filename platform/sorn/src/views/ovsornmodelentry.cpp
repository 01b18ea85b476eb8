#include <orva/sorn/ovsornmodelentry.h>

#include <orva/sorn/ovsornitem.h>
#include <orva/tev/ovtevengine.h>

#include <string>

const OvMetaObject OvSornModelEntry::staticMetaObject = [] {
    OvMetaObjectBuilder b("OvSornModelEntry", &OvObject::staticMetaObject);
    using E = OvSornModelEntry;
    b.signal("pressedChanged");
    b.property<E, int, &E::index>("index", nullptr, nullptr, nullptr, OvMetaObject::Constant);
    b.property<E, OvVariant, &E::modelData>("modelData", nullptr, nullptr, nullptr,
                                            OvMetaObject::Constant);
    b.property<E, OvVariant, &E::model>("model", nullptr, nullptr, nullptr, OvMetaObject::Constant);
    b.property<E, bool, &E::isPressed>("pressed", &E::setPressed, "pressedChanged");
    return b.build();
}();
OV_OBJECT_IMPL(OvSornModelEntry, OvObject)

OvSornModelEntry::OvSornModelEntry(int index, OvVariant value, OvObject* parent)
    : OvObject(parent), m_index(index), m_value(std::move(value)) {}

OvVariant OvSornModelEntry::model() const {
    if (m_value.toObject() || m_value.get<OvVariantMap>()) return m_value;
    return OvVariant(static_cast<OvObject*>(const_cast<OvSornModelEntry*>(this)));
}

void OvSornModelEntry::setPressed(bool pressed) {
    if (pressed == m_pressed) return;
    m_pressed = pressed;
    OvMetaObject::activate(this, &staticMetaObject, 0, nullptr);
}

OvSornModelEntry* OvSornModelEntry::of(const OvObject* item) {
    if (!item) return nullptr;
    for (OvObject* child : item->children())
        if (auto* entry = ovobject_cast<OvSornModelEntry*>(child)) return entry;
    return nullptr;
}

namespace {

// The number of entries a model asks for, before any limit: a count as it is given, whole or
// not (NaN for none).
double requestedCount(const OvVariant& model) {
    if (const auto* list = model.get<OvList<OvVariant>>()) return double(list->size());
    if (model.toObject()) return 1;
    if (model.metaType() == OvMetaType::fromType<OvString>()) return 0;
    bool ok = false;
    const double n = model.toDouble(&ok);
    return ok ? n : 0;
}

} // namespace

OvVariant OvSornModelEntry::accept(const OvVariant& model, const OvObject* reader,
                                   const char* property) {
    const double n = requestedCount(model);
    if (!(n >= maxEntries + 1.0)) return model;
    if (OvTevEngine* engine = OvTevEngine::of(reader)) {
        const char* type = reader->metaObject()->classInfoValue("TEV.Element");
        engine->report(std::string(type ? type : reader->metaObject()->className()) + "." +
                       property + ": " + ovTevDisplayValue(ovTevValueOf(OvVariant(n))) +
                       " entries are more than the limit of " + std::to_string(maxEntries) +
                       ", so none are shown");
    }
    return {};
}

int OvSornModelEntry::countOf(const OvVariant& model) {
    const double n = requestedCount(model);
    // Compared as numbers first: NaN and counts past any int give none.
    return n >= 1 && n < maxEntries + 1.0 ? int(n) : 0;
}

OvVariant OvSornModelEntry::entryAt(const OvVariant& model, int index) {
    if (const auto* list = model.get<OvList<OvVariant>>())
        return index >= 0 && std::size_t(index) < list->size() ? (*list)[std::size_t(index)]
                                                               : OvVariant();
    if (model.toObject()) return model;
    return OvVariant(index);
}

std::vector<OvVariant> OvSornModelEntry::entriesOf(const OvVariant& model) {
    const int count = countOf(model);
    if (const auto* list = model.get<OvList<OvVariant>>())
        return count > 0 ? std::vector<OvVariant>(list->begin(), list->end())
                         : std::vector<OvVariant>();
    std::vector<OvVariant> entries;
    entries.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i)
        entries.push_back(entryAt(model, i));
    return entries;
}

OvSornItem* OvSornModelEntry::createDelegate(OvTevComponent* delegate, OvObject* owner, int index,
                                             const OvVariant& value) {
    return delegate ? createDelegate(delegate, owner, new OvSornModelEntry(index, value)) : nullptr;
}

OvSornItem* OvSornModelEntry::createDelegate(OvTevComponent* delegate, OvObject* owner,
                                             OvSornModelEntry* entry) {
    if (!delegate) {
        delete entry;
        return nullptr;
    }
    std::string error;
    OvObject* made = delegate->create(owner, error, {}, entry);
    auto* item = ovobject_cast<OvSornItem*>(made);
    if (!item) {
        if (made)
            error =
                std::string("a delegate must be an item, not ") + made->metaObject()->className();
        delete made;
        delete entry;
        if (delegate->engine()) delegate->engine()->report(error);
        return nullptr;
    }
    entry->setParent(item); // the entry lives as long as its instance
    return item;
}

bool OvSornModelItems::setModel(const OvVariant& model) {
    if (model == m_model) return false;
    m_model = model;
    return true;
}

bool OvSornModelItems::setDelegate(OvTevComponent* delegate) {
    if (delegate == m_delegate.data()) return false;
    m_delegate = delegate;
    return true;
}

OvSornItem* OvSornModelItems::at(int index) const {
    return index >= 0 && index < count() ? m_items[std::size_t(index)].data() : nullptr;
}

void OvSornModelItems::clear() {
    std::vector<OvPointer<OvSornItem>> items = std::move(m_items);
    std::vector<bool> owned = std::move(m_owned);
    m_items.clear();
    m_owned.clear();
    // Last first: each leaves the end of its parents' lists of children.
    for (std::size_t i = items.size(); i-- > 0;) {
        OvSornItem* item = items[i].data();
        if (!item) continue;
        if (owned[i])
            delete item;
        else if (item->parentItem() == m_container.data())
            item->setParentItem(nullptr);
    }
}

void OvSornModelItems::rebuild(OvObject* owner, OvSornItem* container, bool entriesAsItems) {
    clear();
    m_container = container;
    OvTevComponent* delegate = m_delegate.data();
    if (!delegate && !entriesAsItems) return;
    const std::vector<OvVariant> entries = OvSornModelEntry::entriesOf(m_model);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        OvSornItem* item =
            delegate ? OvSornModelEntry::createDelegate(delegate, owner, int(i), entries[i])
                     : ovobject_cast<OvSornItem*>(entries[i].toObject());
        if (item && container) item->setParentItem(container);
        m_items.emplace_back(item);
        m_owned.push_back(delegate && item);
    }
}
