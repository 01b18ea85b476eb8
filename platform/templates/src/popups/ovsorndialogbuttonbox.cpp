#include <orva/templates/ovsorndialogbuttonbox.h>
#include <orva/templates/ovsornmetasupport.h>

#include <orva/sorn/ovsornrepeater.h>
#include <orva/templates/ovsornabstractbutton.h>
#include <orva/tev/ovtevengine.h>

#include "delegateitem.h"

#include <algorithm>
#include <iterator>

namespace {

using B = OvSornDialogButtonBox;

struct Standard {
    int which;
    const char* name;
    const char* text;
    bool accepts, rejects;
};

const Standard standards[] = {
    {B::Ok, "Ok", "OK", true, false},
    {B::Save, "Save", "Save", true, false},
    {B::SaveAll, "SaveAll", "Save All", true, false},
    {B::Open, "Open", "Open", true, false},
    {B::Yes, "Yes", "Yes", true, false},
    {B::YesToAll, "YesToAll", "Yes to All", true, false},
    {B::No, "No", "No", false, true},
    {B::NoToAll, "NoToAll", "No to All", false, true},
    {B::Abort, "Abort", "Abort", false, true},
    {B::Retry, "Retry", "Retry", true, false},
    {B::Ignore, "Ignore", "Ignore", true, false},
    {B::Close, "Close", "Close", false, true},
    {B::Cancel, "Cancel", "Cancel", false, true},
    {B::Discard, "Discard", "Discard", false, false},
    {B::Help, "Help", "Help", false, false},
    {B::Apply, "Apply", "Apply", false, false},
    {B::Reset, "Reset", "Reset", false, false},
    {B::RestoreDefaults, "RestoreDefaults", "Restore Defaults", false, false},
};

const Standard* standardOf(int which) {
    for (const Standard& s : standards)
        if (s.which == which) return &s;
    return nullptr;
}

} // namespace

const OvMetaObject OvSornDialogButtonBox::staticMetaObject = [] {
    OvMetaObjectBuilder b("OvSornDialogButtonBox", &OvSornControl::staticMetaObject);
    b.classInfo("TEV.Element", "DialogButtonBox");
    b.classInfo("DefaultProperty", "contentData");
    b.enumerator("StandardButton", standardButtonKeys());
    b.enumerator("Position", {{"Header", Header}, {"Footer", Footer}});
    for (const char* s :
         {"standardButtonsChanged", "positionChanged", "alignmentChanged", "delegateChanged",
          "buttonsChanged", "contentSizeChanged", "accepted", "rejected"})
        b.signal(s);
    b.property<B, int, &B::standardButtons>("standardButtons", &B::setStandardButtons,
                                            "standardButtonsChanged");
    b.property<B, int, &B::position>("position", &B::setPosition, "positionChanged");
    b.property<B, int, &B::alignment>("alignment", &B::setAlignment, "alignmentChanged");
    b.property<B, OvTevComponent*, &B::delegate>("delegate", &B::setDelegate, "delegateChanged");
    b.property<B, int, &B::count>("count", nullptr, "buttonsChanged");
    b.property<B, OvList<OvVariant>, &B::contentModel>("contentModel", nullptr, "buttonsChanged");
    b.property<B, OvTevListProperty<OvObject>, &B::contentData>("contentData");
    b.property<B, double, &B::contentWidth>("contentWidth", nullptr, "contentSizeChanged");
    b.property<B, double, &B::contentHeight>("contentHeight", nullptr, "contentSizeChanged");
    return b.build();
}();
OV_OBJECT_IMPL(OvSornDialogButtonBox, OvSornControl)

OvSornDialogButtonBox::OvSornDialogButtonBox(OvSornItem* parent) : OvSornControl(parent) {
    OvObject::connect(this, OvSornControl::staticMetaObject.methodOffset() + SpacingChanged, this,
                      [this](void**) { notifyBox(ContentSizeChanged); });
}

OvSornDialogButtonBox::~OvSornDialogButtonBox() {
    for (Entry& e : m_buttons)
        for (OvConnection& c : e.watch)
            OvObject::disconnect(c);
    for (OvConnection& c : m_repeaterWatch)
        OvObject::disconnect(c);
}

void OvSornDialogButtonBox::setStandardButtons(int buttons) {
    if (buttons == m_standardButtons) return;
    m_standardButtons = buttons;
    notifyBox(StandardButtonsChanged);
    rebuild();
}

void OvSornDialogButtonBox::setPosition(int position) {
    if (position == m_position) return;
    m_position = position;
    notifyBox(PositionChanged);
}

void OvSornDialogButtonBox::setAlignment(int alignment) {
    if (alignment == m_alignment) return;
    m_alignment = alignment;
    notifyBox(AlignmentChanged);
}

void OvSornDialogButtonBox::setDelegate(OvTevComponent* delegate) {
    if (delegate == m_delegate.data()) return;
    m_delegate = delegate;
    notifyBox(DelegateChanged);
    rebuild();
}

std::vector<OvSornItem*> OvSornDialogButtonBox::buttons() const {
    std::vector<OvSornItem*> list;
    for (const Entry& e : m_buttons)
        if (OvSornItem* item = e.item.data()) list.push_back(item);
    return list;
}

OvList<OvVariant> OvSornDialogButtonBox::contentModel() const {
    OvList<OvVariant> list;
    for (OvSornItem* item : buttons())
        list.push_back(OvVariant::fromValue<OvObject*>(item));
    return list;
}

OvTevListProperty<OvObject> OvSornDialogButtonBox::contentData() const {
    OvTevListProperty<OvObject> list;
    list.object = const_cast<B*>(this);
    list.count = [](OvTevListProperty<OvObject>* l) -> ovsizetype {
        return static_cast<ovsizetype>(static_cast<B*>(l->object)->buttons().size());
    };
    list.at = [](OvTevListProperty<OvObject>* l, ovsizetype i) -> OvObject* {
        return static_cast<B*>(l->object)->buttons()[static_cast<std::size_t>(i)];
    };
    list.append = [](OvTevListProperty<OvObject>* l, OvObject* object) {
        auto* self = static_cast<B*>(l->object);
        if (object->parent() != self) object->setParent(self);
        // Written buttons stand before the standard ones.
        if (auto* repeater = ovobject_cast<OvSornRepeater*>(object))
            self->follow(repeater);
        else if (auto* item = ovobject_cast<OvSornItem*>(object))
            self->replaceWritten(self->m_nextPlace++, {item});
    };
    return list;
}

double OvSornDialogButtonBox::contentWidth() const {
    const std::vector<OvSornItem*> row = buttons();
    double width = 0;
    for (OvSornItem* item : row)
        width += item->implicitWidth();
    return row.size() > 1 ? width + double(row.size() - 1) * spacing() : width;
}

double OvSornDialogButtonBox::contentHeight() const {
    double height = 0;
    for (OvSornItem* item : buttons())
        height = std::max(height, item->implicitHeight());
    return height;
}

OvSornItem* OvSornDialogButtonBox::standardButton(int which) const {
    for (const Entry& e : m_buttons)
        if (e.which == which) return e.item.data();
    return nullptr;
}

std::vector<std::pair<std::string, int>> OvSornDialogButtonBox::standardButtonKeys() {
    std::vector<std::pair<std::string, int>> keys{{"NoButton", NoButton}};
    for (const Standard& s : standards)
        keys.emplace_back(s.name, s.which);
    return keys;
}

OvString OvSornDialogButtonBox::textOf(int which) {
    const Standard* s = standardOf(which);
    return OvString(s ? s->text : "");
}

void OvSornDialogButtonBox::rebuild() {
    for (auto it = m_buttons.begin(); it != m_buttons.end();) {
        if (it->which == NoButton) {
            ++it;
            continue;
        }
        for (OvConnection& c : it->watch)
            OvObject::disconnect(c);
        delete it->item.data();
        it = m_buttons.erase(it);
    }
    if (OvTevComponent* delegate = m_delegate.data()) {
        for (const Standard& s : standards) {
            if (!(m_standardButtons & s.which)) continue;
            OvSornItem* item = ovSornCreateLabelledItem(delegate, this, OvString(s.text));
            if (!item) continue;
            m_buttons.push_back(Entry{item, s.which, {}});
            addButton(item, s.which);
        }
    }
    notifyBox(ButtonsChanged);
    notifyBox(ContentSizeChanged);
}

void OvSornDialogButtonBox::follow(OvSornRepeater* repeater) {
    const int place = m_nextPlace++;
    repeater->follow(
        this, [this, place](const std::vector<OvSornItem*>& made) { replaceWritten(place, made); },
        m_repeaterWatch);
}

void OvSornDialogButtonBox::replaceWritten(int place, const std::vector<OvSornItem*>& made) {
    auto first = std::find_if(m_buttons.begin(), m_buttons.end(),
                              [place](const Entry& e) { return e.place >= place; });
    auto last =
        std::find_if(first, m_buttons.end(), [place](const Entry& e) { return e.place != place; });
    if (first == last && made.empty()) return;
    for (auto it = first; it != last; ++it)
        for (OvConnection& c : it->watch)
            OvObject::disconnect(c);
    auto at = m_buttons.erase(first, last);
    std::vector<Entry> entries;
    for (OvSornItem* item : made) {
        entries.push_back(Entry{item, NoButton, {}});
        entries.back().place = place;
    }
    m_buttons.insert(at, std::make_move_iterator(entries.begin()),
                     std::make_move_iterator(entries.end()));
    // All in place before anyone hears of them.
    for (OvSornItem* item : made)
        addButton(item, NoButton);
    if (made.empty()) {
        notifyBox(ButtonsChanged);
        notifyBox(ContentSizeChanged);
    }
}

void OvSornDialogButtonBox::addButton(OvSornItem* button, int which) {
    auto entry = std::find_if(m_buttons.begin(), m_buttons.end(),
                              [button](const Entry& e) { return e.item == button; });
    if (entry == m_buttons.end()) return;
    for (OvSornItem::Signal s : {ImplicitWidthChanged, ImplicitHeightChanged})
        entry->watch.push_back(OvObject::connect(
            button, itemSignal(s), this, [this](void**) { notifyBox(ContentSizeChanged); }));
    if (ovobject_cast<OvSornAbstractButton*>(button))
        entry->watch.push_back(OvObject::connect(
            button,
            OvSornAbstractButton::staticMetaObject.methodOffset() + OvSornAbstractButton::Clicked,
            this, [this, which](void**) { clicked(which); }));
    if (which == NoButton) {
        notifyBox(ButtonsChanged);
        notifyBox(ContentSizeChanged);
    }
}

void OvSornDialogButtonBox::clicked(int which) {
    const Standard* s = standardOf(which);
    if (s && s->accepts) notifyBox(Accepted);
    if (s && s->rejects) notifyBox(Rejected);
}
