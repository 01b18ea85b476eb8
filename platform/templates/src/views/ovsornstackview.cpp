#include <orva/templates/ovsornstackview.h>

#include <orva/core/ovwarning.h>
#include <orva/sorn/ovsorntransition.h>
#include <orva/tev/ovtevengine.h>

#include <algorithm>
#include <string>
#include <utility>

namespace {

using V = OvSornStackView;

const char* const roleNames[V::RoleCount] = {"pushEnter", "pushExit",     "popEnter",
                                             "popExit",   "replaceEnter", "replaceExit"};
const char* const roleSignals[V::RoleCount] = {"pushEnterChanged",    "pushExitChanged",
                                               "popEnterChanged",     "popExitChanged",
                                               "replaceEnterChanged", "replaceExitChanged"};

template <int Count>
void invokePage(OvObject* o, void** argv,
                OvSornItem* (V::*operation)(const std::vector<OvVariant>&)) {
    std::vector<OvVariant> arguments;
    for (int i = 1; i <= Count; ++i)
        arguments.push_back(*static_cast<const OvVariant*>(argv[i]));
    OvSornItem* item = (static_cast<V*>(o)->*operation)(arguments);
    if (argv[0]) *static_cast<OvSornItem**>(argv[0]) = item;
}

// Writes `value` to the property `name` of `object`, converted to the property's type.
bool writeConverted(OvObject* object, const OvString& name, const OvVariant& value) {
    const int index = object->metaObject()->indexOfProperty(name.toStdString().c_str());
    const OvMetaObject::PropertyData* property = object->metaObject()->property(index);
    if (!property) return false;
    const OvMetaType type = property->type ? property->type() : property->typeValue;
    if (type == value.metaType())
        return OvMetaObject::writeProperty(object, index, value.constData());
    auto write = [&](auto converted) {
        return OvMetaObject::writeProperty(object, index, &converted);
    };
    if (type == OvMetaType::fromType<OvVariant>()) return write(value);
    if (type == OvMetaType::fromType<double>()) return write(value.toDouble());
    if (type == OvMetaType::fromType<int>()) return write(value.toInt());
    if (type == OvMetaType::fromType<bool>()) return write(value.toBool());
    if (type == OvMetaType::fromType<OvString>()) return write(value.toString());
    if (type == OvMetaType::fromType<OvUrl>()) return write(value.toUrl());
    return false;
}

// How a warning names an item: its element name and, when it has one, its object name.
std::string describe(const OvSornItem* item) {
    const OvMetaObject* meta = item->metaObject();
    const char* element = meta->classInfoValue("TEV.Element");
    std::string name = element ? element : meta->className();
    if (!item->objectName().isEmpty()) name += " \"" + item->objectName().toStdString() + "\"";
    return name;
}

} // namespace

const OvMetaObject OvSornStackView::staticMetaObject = [] {
    OvMetaObjectBuilder b("OvSornStackView", &OvSornControl::staticMetaObject);
    b.classInfo("TEV.Element", "StackView");
    for (const char* s : {"depthChanged", "currentItemChanged", "busyChanged"})
        b.signal(s);
    for (const char* s : roleSignals)
        b.signal(s);
    b.property<V, int, &V::depth>("depth", nullptr, "depthChanged");
    b.property<V, OvSornItem*, &V::currentItem>("currentItem", nullptr, "currentItemChanged");
    b.property<V, bool, &V::isBusy>("busy", nullptr, "busyChanged");
    for (int role = 0; role < RoleCount; ++role) {
        OvMetaObject::PropertyData data;
        data.name = roleNames[role];
        data.type = &OvMetaType::fromType<OvSornTransition*>;
        data.flags |= OvMetaObject::Writable;
        data.read = [role](const OvObject* object, void* value) {
            *static_cast<OvSornTransition**>(value) =
                static_cast<const V*>(object)->transition(static_cast<TransitionRole>(role));
        };
        data.write = [role](OvObject* object, const void* value) {
            static_cast<V*>(object)->setTransition(static_cast<TransitionRole>(role),
                                                   *static_cast<OvSornTransition* const*>(value));
        };
        data.notifySignal = b.localMethodIndex(roleSignals[role]);
        b.property(std::move(data));
    }
    b.enumerator("Operation", {{"Transition", Transition},
                               {"Immediate", Immediate},
                               {"PushTransition", PushTransition},
                               {"ReplaceTransition", ReplaceTransition},
                               {"PopTransition", PopTransition}});
    const auto item = &OvMetaType::fromType<OvSornItem*>;
    const auto arg = &OvMetaType::fromType<OvVariant>;
    using Op = OvSornItem* (V::*)(const std::vector<OvVariant>&);
    for (const auto& [name, operation] :
         {std::pair<const char*, Op>{"push", &V::push}, {"replace", &V::replace}}) {
        const Op op = operation;
        b.method(name, [op](OvObject* o, void** argv) { invokePage<1>(o, argv, op); }, item, {arg});
        b.method(name, [op](OvObject* o, void** argv) { invokePage<2>(o, argv, op); }, item,
                 {arg, arg});
        b.method(name, [op](OvObject* o, void** argv) { invokePage<3>(o, argv, op); }, item,
                 {arg, arg, arg});
    }
    b.method(
        "pop",
        [](OvObject* o, void** argv) {
            OvSornItem* popped = static_cast<V*>(o)->pop();
            if (argv[0]) *static_cast<OvSornItem**>(argv[0]) = popped;
        },
        item);
    b.method("clear", [](OvObject* o, void**) { static_cast<V*>(o)->clear(); });
    return b.build();
}();
OV_OBJECT_IMPL(OvSornStackView, OvSornControl)

OvSornStackView::OvSornStackView(OvSornItem* parent) : OvSornControl(parent) {}

OvSornStackView::~OvSornStackView() {
    for (OvConnection& c : m_running)
        OvObject::disconnect(c);
    for (auto& transition : m_transitions)
        if (OvSornTransition* t = transition.data()) t->stop();
}

OvSornItem* OvSornStackView::currentItem() const {
    return m_stack.empty() ? nullptr : m_stack.back().item.data();
}

void OvSornStackView::setTransition(TransitionRole role, OvSornTransition* transition) {
    if (transition == m_transitions[role].data()) return;
    m_transitions[role] = transition;
    notify(static_cast<Signal>(static_cast<int>(PushEnterChanged) + static_cast<int>(role)));
}

OvSornItem* OvSornStackView::adopt(const OvVariant& page, const OvVariantMap& properties,
                                   bool& owned) {
    OvObject* object = page.toObject();
    if (auto* item = ovobject_cast<OvSornItem*>(object)) {
        owned = false;
        // A name the item lacks, or a value of a type it cannot take, is left out.
        for (const auto& [name, value] : properties)
            writeConverted(item, name, value);
        return item;
    }
    auto* component = ovobject_cast<OvTevComponent*>(object);
    if (!component) return nullptr;
    std::vector<std::pair<std::string, OvTevValue>> initial;
    for (const auto& [name, value] : properties)
        initial.emplace_back(name.toStdString(), ovTevValueOf(value));
    std::string error;
    OvObject* made = component->create(this, error, initial);
    auto* item = ovobject_cast<OvSornItem*>(made);
    if (!item) {
        if (made)
            error = std::string("a page must be an item, not ") + made->metaObject()->className();
        delete made;
        if (component->engine()) component->engine()->report("StackView: " + error);
        return nullptr;
    }
    owned = true;
    return item;
}

const char* OvSornStackView::refusal(const OvSornItem* item, const std::vector<Page>& pages) const {
    if (item == this) return "it is the view itself";
    for (const OvSornItem* above = parentItem(); above; above = above->parentItem())
        if (above == item) return "it holds the view";
    auto holds = [item](const std::vector<Page>& list) {
        return std::any_of(list.begin(), list.end(),
                           [item](const Page& page) { return page.item.data() == item; });
    };
    if (holds(m_stack) || holds(pages)) return "it is already on the stack";
    return nullptr;
}

bool OvSornStackView::adoptAll(const std::vector<OvVariant>& arguments, std::vector<Page>& pages,
                               int& operation, const char* verb) {
    operation = Transition;
    std::vector<OvVariant> entries;
    std::size_t next = 0;
    if (!arguments.empty() && arguments[0].get<OvList<OvVariant>>()) {
        for (const OvVariant& entry : arguments[0].toList())
            entries.push_back(entry);
        next = 1;
    } else {
        for (; next < arguments.size() && next < 2; ++next) {
            if (next == 1 && !arguments[1].get<OvVariantMap>()) break;
            entries.push_back(arguments[next]);
        }
    }
    if (next < arguments.size()) operation = arguments[next].toInt();
    // A properties object belongs to the page before it.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const OvVariantMap* properties =
            i + 1 < entries.size() ? entries[i + 1].get<OvVariantMap>() : nullptr;
        // An item handed in that the view holds or that holds the view is refused before any
        // of its properties is written.
        const char* refused = nullptr;
        if (auto* given = ovobject_cast<OvSornItem*>(entries[i].toObject()))
            if ((refused = refusal(given, pages)))
                ovWarning(std::string("StackView: cannot ") + verb + " " + describe(given) + ": " +
                          refused);
        bool owned = false;
        OvSornItem* item =
            refused ? nullptr : adopt(entries[i], properties ? *properties : OvVariantMap(), owned);
        if (!item) {
            for (Page& page : pages)
                if (page.owned) delete page.item.data();
            pages.clear();
            return false;
        }
        pages.push_back({item, owned});
        if (properties) ++i;
    }
    return !pages.empty();
}

OvSornStackView::TransitionRole OvSornStackView::enterRole(int operation, TransitionRole own) {
    switch (operation) {
    case Immediate:
        return RoleCount;
    case PushTransition:
        return PushEnter;
    case ReplaceTransition:
        return ReplaceEnter;
    case PopTransition:
        return PopEnter;
    default:
        return own;
    }
}

void OvSornStackView::placeItem(OvSornItem* item) {
    item->setParentItem(this);
    item->setWidth(width());
    item->setHeight(height());
}

void OvSornStackView::layoutItems() {
    OvSornControl::layoutItems();
    for (const Page& page : m_stack)
        if (OvSornItem* item = page.item.data()) {
            item->setWidth(width());
            item->setHeight(height());
        }
}

OvSornItem* OvSornStackView::push(const std::vector<OvVariant>& arguments) {
    std::vector<Page> pages;
    int operation = Transition;
    if (!adoptAll(arguments, pages, operation, "push")) return nullptr;
    settle();
    OvSornItem* leaving = currentItem();
    for (const Page& page : pages) {
        placeItem(page.item.data());
        page.item->setVisible(false);
        m_stack.push_back(page);
    }
    notify(DepthChanged);
    notify(CurrentItemChanged);
    show(enterRole(operation, PushEnter), leaving, {});
    return currentItem();
}

OvSornItem* OvSornStackView::pop() {
    if (m_stack.size() < 2) return nullptr;
    settle();
    Page top = m_stack.back();
    m_stack.pop_back();
    notify(DepthChanged);
    notify(CurrentItemChanged);
    show(PopEnter, top.item.data(), top);
    return top.item.data();
}

OvSornItem* OvSornStackView::replace(const std::vector<OvVariant>& arguments) {
    if (m_stack.empty()) return push(arguments);
    std::vector<Page> pages;
    int operation = Transition;
    if (!adoptAll(arguments, pages, operation, "replace with")) return nullptr;
    settle();
    Page top = m_stack.back();
    m_stack.pop_back();
    for (const Page& page : pages) {
        placeItem(page.item.data());
        page.item->setVisible(false);
        m_stack.push_back(page);
    }
    if (pages.size() > 1) notify(DepthChanged);
    notify(CurrentItemChanged);
    show(enterRole(operation, ReplaceEnter), top.item.data(), top);
    return currentItem();
}

void OvSornStackView::clear() {
    if (m_stack.empty()) return;
    settle();
    std::vector<Page> pages = std::move(m_stack);
    m_stack.clear();
    notify(DepthChanged);
    notify(CurrentItemChanged);
    for (Page& page : pages)
        release(page);
}

void OvSornStackView::show(TransitionRole enter, OvSornItem* leaving, Page discard) {
    if (discard.item) m_leaving.push_back(discard);
    OvSornItem* entering = currentItem();
    if (entering) entering->setVisible(true);
    // The first page shows at once: there is nothing to move away from.
    if (!leaving || enter == RoleCount) {
        settle();
        return;
    }
    leaving->setVisible(true);
    const int offset =
        OvSornTransition::staticMetaObject.methodOffset() + OvSornTransition::RunningChanged;
    bool started = false;
    const std::pair<TransitionRole, OvSornItem*> runs[] = {
        {enter, entering}, {static_cast<TransitionRole>(enter + 1), leaving}};
    for (const auto& [role, item] : runs) {
        OvSornTransition* transition = m_transitions[role].data();
        if (!transition || !item) continue;
        OvSornAnimationScope scope;
        scope.target = item;
        transition->start(scope);
        if (!transition->isRunning()) continue;
        started = true;
        m_running.push_back(OvObject::connect(transition, offset, this, [this](void**) {
            for (const auto& t : m_transitions)
                if (t && t->isRunning()) return;
            settle();
        }));
    }
    if (started)
        setBusy(true);
    else
        settle();
}

void OvSornStackView::settle() {
    for (OvConnection& c : m_running)
        OvObject::disconnect(c);
    m_running.clear();
    for (auto& transition : m_transitions)
        if (OvSornTransition* t = transition.data(); t && t->isRunning()) t->stop();
    // Pages below the top wait hidden; the top one rests where it belongs.
    for (std::size_t i = 0; i < m_stack.size(); ++i)
        if (OvSornItem* item = m_stack[i].item.data()) {
            const bool top = i + 1 == m_stack.size();
            item->setVisible(top);
            if (top) {
                item->setX(0);
                item->setY(0);
            }
        }
    std::vector<Page> leaving = std::move(m_leaving);
    m_leaving.clear();
    for (Page& page : leaving)
        release(page);
    setBusy(false);
}

void OvSornStackView::release(Page page) {
    OvSornItem* item = page.item.data();
    if (!item) return;
    if (page.owned) {
        delete item;
        return;
    }
    item->setVisible(false);
    item->setParentItem(nullptr);
}

void OvSornStackView::setBusy(bool busy) {
    if (busy == m_busy) return;
    m_busy = busy;
    notify(BusyChanged);
}
