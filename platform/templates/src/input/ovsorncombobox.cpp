#include <orva/templates/ovsorncombobox.h>

#include <orva/sorn/ovsornflickable.h>
#include <orva/sorn/ovsorntextinput.h>
#include <orva/sorn/ovsornvalidator.h>
#include <orva/sorn/ovsornwindow.h>
#include <orva/templates/ovsornabstractbutton.h>
#include <orva/templates/ovsornmetasupport.h>
#include <orva/templates/ovsornpopup.h>
#include <orva/tev/ovtevengine.h>

#include <algorithm>

namespace {

using C = OvSornComboBox;

// The text of a model value: strings as they are, numbers and flags written as the language
// writes them; other values have none.
OvString valueText(const OvVariant& value) {
    if (const auto* inner = value.get<OvVariant>()) return valueText(*inner);
    return value.toString();
}

OvVariant objectProperty(const OvObject* object, const OvString& name) {
    const OvMetaObject* mo = object->metaObject();
    const int index = mo->indexOfProperty(name.toStdString().c_str());
    if (index < 0) return {};
    OvVariant value(mo->propertyType(index));
    if (!OvMetaObject::readProperty(object, index, value.data())) return {};
    return value;
}

int buttonSignal(OvSornAbstractButton::Signal s) {
    return OvSornAbstractButton::staticMetaObject.methodOffset() + s;
}

int controlSignal(OvSornControl::Signal s) {
    return OvSornControl::staticMetaObject.methodOffset() + s;
}

int popupSignal(OvSornPopup::Signal s) {
    return OvSornPopup::staticMetaObject.methodOffset() + s;
}

void disconnectAll(std::vector<OvConnection>& connections) {
    for (OvConnection& c : connections)
        OvObject::disconnect(c);
    connections.clear();
}

} // namespace

const OvMetaObject OvSornComboBox::staticMetaObject = [] {
    OvMetaObjectBuilder b("OvSornComboBox", &OvSornControl::staticMetaObject);
    b.classInfo("TEV.Element", "ComboBox");
    for (const char* s :
         {"modelChanged", "textRoleChanged", "currentIndexChanged", "highlightedIndexChanged",
          "displayTextChanged", "editTextChanged", "editableChanged", "downChanged",
          "pressedChanged", "flatChanged", "popupChanged", "delegateChanged", "indicatorChanged",
          "implicitIndicatorSizeChanged", "inputMethodHintsChanged", "validatorChanged",
          "selectTextByMouseChanged"})
        b.signal(s);
    b.signal("activated", {&OvMetaType::fromType<int>});
    b.signal("highlighted", {&OvMetaType::fromType<int>});
    b.signal("delegateModelChanged");
    b.property<C, OvVariant, &C::model>("model", &C::setModel, "modelChanged");
    b.property<C, int, &C::count>("count", nullptr, "modelChanged");
    b.property<C, OvVariant, &C::delegateModel>("delegateModel", nullptr, "delegateModelChanged");
    b.property<C, OvString, &C::textRole>("textRole", &C::setTextRole, "textRoleChanged");
    b.property<C, int, &C::currentIndex>("currentIndex", &C::setCurrentIndex,
                                         "currentIndexChanged");
    b.property<C, int, &C::highlightedIndex>("highlightedIndex", &C::setHighlightedIndex,
                                             "highlightedIndexChanged");
    b.property<C, OvString, &C::displayText>("displayText", &C::setDisplayText,
                                             "displayTextChanged", &C::resetDisplayText);
    b.property<C, OvString, &C::editText>("editText", &C::setEditText, "editTextChanged");
    b.property<C, bool, &C::isEditable>("editable", &C::setEditable, "editableChanged");
    b.property<C, bool, &C::isDown>("down", &C::setDown, "downChanged", &C::resetDown);
    b.property<C, bool, &C::isPressed>("pressed", &C::setPressed, "pressedChanged");
    b.property<C, bool, &C::isFlat>("flat", &C::setFlat, "flatChanged");
    b.property<C, OvSornPopup*, &C::popup>("popup", &C::setPopup, "popupChanged");
    b.property<C, OvTevComponent*, &C::delegate>("delegate", &C::setDelegate, "delegateChanged");
    b.property<C, OvSornItem*, &C::indicator>("indicator", &C::setIndicator, "indicatorChanged");
    b.property<C, double, &C::implicitIndicatorWidth>("implicitIndicatorWidth", nullptr,
                                                      "implicitIndicatorSizeChanged");
    b.property<C, double, &C::implicitIndicatorHeight>("implicitIndicatorHeight", nullptr,
                                                       "implicitIndicatorSizeChanged");
    b.property<C, int, &C::inputMethodHints>("inputMethodHints", &C::setInputMethodHints,
                                             "inputMethodHintsChanged");
    b.property<C, OvSornValidator*, &C::validator>("validator", &C::setValidator,
                                                   "validatorChanged");
    b.property<C, bool, &C::selectTextByMouse>("selectTextByMouse", &C::setSelectTextByMouse,
                                               "selectTextByMouseChanged");
    const auto str = &OvMetaType::fromType<OvString>;
    const auto integer = &OvMetaType::fromType<int>;
    b.method("textAt",
             [](OvObject* o, void** a) {
                 const OvString text = static_cast<C*>(o)->textAt(*static_cast<int*>(a[1]));
                 if (a[0]) *static_cast<OvString*>(a[0]) = text;
             },
             str, {integer});
    b.method("find",
             [](OvObject* o, void** a) {
                 const int index = static_cast<C*>(o)->find(*static_cast<OvString*>(a[1]));
                 if (a[0]) *static_cast<int*>(a[0]) = index;
             },
             integer, {str});
    return b.build();
}();
OV_OBJECT_IMPL(OvSornComboBox, OvSornControl)

OvSornComboBox::OvSornComboBox(OvSornItem* parent) : OvSornControl(parent) {
    OvObject::connect(this, controlSignal(ContentItemChanged), this,
                      [this](void**) { watchContentText(); });
    for (OvSornItem::Signal s : {OvSornItem::WidthChanged, OvSornItem::HeightChanged,
                                 OvSornItem::XChanged, OvSornItem::YChanged})
        OvObject::connect(this, itemSignal(s), this, [this](void**) { placePopup(); });
}

OvSornComboBox::~OvSornComboBox() {
    disconnectAll(m_indicatorWatch);
    disconnectAll(m_popupWatch);
    disconnectAll(m_itemWatch);
    OvObject::disconnect(m_contentText);
    m_items.clear();
}

void OvSornComboBox::emitIndex(Signal s, int index) {
    void* argv[] = {nullptr, &index};
    notifyComboBox(s, argv);
}

void OvSornComboBox::setModel(const OvVariant& given) {
    const OvVariant model = OvSornModelEntry::accept(given, this, "model");
    if (model == m_model) return;
    const OvString before = displayText();
    m_model = model;
    m_count = OvSornModelEntry::countOf(model);
    notifyComboBox(ModelChanged);
    if (!m_currentIndexSet) {
        const int index = m_count == 0 ? -1 : 0;
        if (index != m_currentIndex) {
            m_currentIndex = index;
            notifyComboBox(CurrentIndexChanged);
        }
    }
    updateDisplayText(before);
    rebuildItems();
}

OvVariant OvSornComboBox::delegateModel() const {
    OvList<OvVariant> list;
    for (const OvPointer<OvSornItem>& item : m_items.items())
        list.push_back(OvVariant(static_cast<OvObject*>(item.data())));
    return OvVariant(list);
}

void OvSornComboBox::setTextRole(const OvString& role) {
    if (role == m_textRole) return;
    const OvString before = displayText();
    m_textRole = role;
    notifyComboBox(TextRoleChanged);
    updateDisplayText(before);
}

void OvSornComboBox::setCurrentIndex(int index) {
    m_currentIndexSet = true;
    if (index == m_currentIndex) return;
    const OvString before = displayText();
    m_currentIndex = index;
    notifyComboBox(CurrentIndexChanged);
    updateDisplayText(before);
}

void OvSornComboBox::setHighlightedIndex(int index) {
    if (index < -1 || index >= count()) index = -1;
    if (index == m_highlightedIndex) return;
    m_highlightedIndex = index;
    notifyComboBox(HighlightedIndexChanged);
    if (index >= 0) emitIndex(Highlighted, index);
}

OvString OvSornComboBox::displayText() const {
    return m_displayTextSet ? m_displayText : textAt(m_currentIndex);
}

void OvSornComboBox::setDisplayText(const OvString& text) {
    const OvString before = displayText();
    m_displayTextSet = true;
    m_displayText = text;
    updateDisplayText(before);
}

void OvSornComboBox::resetDisplayText() {
    if (!m_displayTextSet) return;
    const OvString before = displayText();
    m_displayTextSet = false;
    updateDisplayText(before);
}

void OvSornComboBox::updateDisplayText(const OvString& before) {
    const OvString now = displayText();
    if (now == before) return;
    notifyComboBox(DisplayTextChanged);
    setEditText(now);
}

void OvSornComboBox::setEditText(const OvString& text) {
    if (text == m_editText) return;
    m_editText = text;
    notifyComboBox(EditTextChanged);
}

void OvSornComboBox::setEditable(bool editable) {
    if (editable == m_editable) return;
    m_editable = editable;
    notifyComboBox(EditableChanged);
}

bool OvSornComboBox::isDown() const {
    if (m_downSet) return m_down;
    return m_pressed || (m_popup && m_popup->isVisible());
}

void OvSornComboBox::setDown(bool down) {
    const bool before = isDown();
    m_downSet = true;
    m_down = down;
    if (before != down) notifyComboBox(DownChanged);
}

void OvSornComboBox::resetDown() {
    const bool before = isDown();
    m_downSet = false;
    if (before != isDown()) notifyComboBox(DownChanged);
}

void OvSornComboBox::setPressed(bool pressed) {
    if (pressed == m_pressed || (pressed && !isEnabled())) return;
    const bool down = isDown();
    m_pressed = pressed;
    notifyComboBox(PressedChanged);
    // A release ends a click, which opens a closed popup and closes an open one.
    if (!pressed && m_popup) m_popup->setVisible(!m_popup->isVisible());
    if (down != isDown()) notifyComboBox(DownChanged);
}

void OvSornComboBox::setFlat(bool flat) {
    if (flat == m_flat) return;
    m_flat = flat;
    notifyComboBox(FlatChanged);
}

void OvSornComboBox::setInputMethodHints(int hints) {
    if (hints == m_inputMethodHints) return;
    m_inputMethodHints = hints;
    notifyComboBox(InputMethodHintsChanged);
}

void OvSornComboBox::setValidator(OvSornValidator* validator) {
    if (validator == m_validator.data()) return;
    m_validator = validator;
    notifyComboBox(ValidatorChanged);
}

void OvSornComboBox::setSelectTextByMouse(bool select) {
    if (select == m_selectTextByMouse) return;
    m_selectTextByMouse = select;
    notifyComboBox(SelectTextByMouseChanged);
}

void OvSornComboBox::setPopup(OvSornPopup* popup) {
    if (popup == m_popup.data()) return;
    const bool down = isDown();
    disconnectAll(m_popupWatch);
    if (OvSornPopup* old = m_popup.data()) old->close();
    m_popup = popup;
    if (popup) {
        if (!popup->parent()) popup->setParent(this);
        popup->setParentItem(this);
        m_popupWatch.push_back(OvObject::connect(popup, popupSignal(OvSornPopup::VisibleChanged),
                                                 this,
                                                 [this](void**) { popupVisibilityChanged(); }));
        m_popupWatch.push_back(
            OvObject::connect(popup, popupSignal(OvSornPopup::AboutToShow), this, [this](void**) {
                makeItems();
                setHighlightedIndex(m_currentIndex);
                placePopup();
            }));
        // The popup's height and margins are bound by the style; a new value moves it.
        m_popupWatch.push_back(OvObject::connect(popup, popupSignal(OvSornPopup::MarginsChanged),
                                                 this, [this](void**) { placePopup(); }));
        m_popupWatch.push_back(OvObject::connect(popup->popupItem(),
                                                 itemSignal(OvSornItem::HeightChanged), this,
                                                 [this](void**) { placePopup(); }));
        m_popupWatch.push_back(OvObject::connect(popup->popupItem(),
                                                 controlSignal(ContentItemChanged), this,
                                                 [this](void**) { rebuildItems(); }));
    }
    rebuildItems();
    notifyComboBox(PopupChanged);
    if (down != isDown()) notifyComboBox(DownChanged);
}

void OvSornComboBox::popupVisibilityChanged() {
    if (!m_popup->isVisible()) setHighlightedIndex(-1);
    if (!m_downSet) notifyComboBox(DownChanged);
}

void OvSornComboBox::placePopup() {
    OvSornPopup* popup = m_popup.data();
    if (!popup || !popup->isVisible() || m_placing) return;
    m_placing = true;
    popup->setX(0);
    // Below when it fits there, else above when it fits there; the popup keeps itself in the
    // window by its margins when it fits neither way.
    double y = height();
    if (OvSornItem* overlay = OvSornWindow::overlayOf(this)) {
        double top = 0;
        for (const OvSornItem* p = this; p && p != overlay && p != overlay->window();
             p = p->parentItem())
            top += p->y();
        const double h = popup->popupItem()->height();
        const double below = overlay->height() - std::max(0.0, popup->margin(OvSornPopup::Bottom));
        const double above = std::max(0.0, popup->margin(OvSornPopup::Top));
        if (top + height() + h > below && top - h >= above) y = -h;
    }
    popup->setY(y);
    m_placing = false;
}

void OvSornComboBox::componentComplete() {
    m_complete = true;
    // A popup opened while the document was made had no entries to show or highlight yet.
    if (m_popup && m_popup->isVisible()) {
        makeItems();
        if (m_highlightedIndex < 0) setHighlightedIndex(m_currentIndex);
        placePopup();
    }
}

void OvSornComboBox::rebuildItems() {
    m_itemsMade = false;
    disconnectAll(m_itemWatch);
    if (m_items.count() > 0) {
        // The view lets go of the old items before they go: a new item may take an old one's
        // address, and a list of the same addresses would look unchanged.
        m_items.clear();
        notifyComboBox(DelegateModelChanged);
    }
    if (m_popup && m_popup->isVisible()) makeItems();
}

void OvSornComboBox::makeItems() {
    if (!m_complete || m_itemsMade) return; // the whole document is set up first
    m_itemsMade = true;
    // Made in the popup's view, the items find it (`ListView.view`) from the start.
    OvObject* owner = this;
    OvSornItem* content = m_popup ? m_popup->popupItem()->contentItem() : nullptr;
    if (auto* view = ovobject_cast<OvSornFlickable*>(content)) owner = view->contentItem();
    OvList<OvVariant> values;
    values.reserve(std::size_t(m_count));
    for (int i = 0; i < m_count; ++i) {
        OvVariant entry = OvSornModelEntry::entryAt(m_model, i);
        if (entry.toObject() || entry.get<OvVariantMap>()) {
            values.push_back(std::move(entry));
            continue;
        }
        OvVariantMap record;
        record[OvString("")] = valueText(entry);
        record[OvString("modelData")] = std::move(entry);
        values.push_back(OvVariant(record));
    }
    m_items.setModel(OvVariant(values));
    m_items.rebuild(owner, nullptr, false);
    for (int i = 0; i < m_items.count(); ++i) {
        auto* button = ovobject_cast<OvSornAbstractButton*>(m_items.at(i));
        if (!button) continue;
        m_itemWatch.push_back(OvObject::connect(button, buttonSignal(OvSornAbstractButton::Clicked),
                                                this, [this, i](void**) { activate(i); }));
        m_itemWatch.push_back(OvObject::connect(button,
                                                buttonSignal(OvSornAbstractButton::PressedChanged),
                                                this, [this, button, i](void**) {
                                                    if (button->isPressed()) setHighlightedIndex(i);
                                                }));
        m_itemWatch.push_back(OvObject::connect(button, controlSignal(HoveredChanged), this,
                                                [this, button, i](void**) {
                                                    if (button->isHovered()) setHighlightedIndex(i);
                                                }));
    }
    if (m_items.count() > 0) notifyComboBox(DelegateModelChanged);
}

void OvSornComboBox::watchContentText() {
    OvObject::disconnect(m_contentText);
    auto* input = ovobject_cast<OvSornTextInput*>(contentItem());
    if (!input) return;
    // The field's implicit size is its text's: the box binds none for it.
    input->setImplicitSizeFromText(true);
    // What is typed into an editable box is its edit text.
    m_contentText = OvObject::connect(
        input, OvSornText::staticMetaObject.methodOffset() + OvSornText::TextChanged, this,
        [this, input](void**) {
            if (m_editable) setEditText(input->text());
        });
}

void OvSornComboBox::setIndicator(OvSornItem* item) {
    if (item == m_indicator.data()) return;
    releaseItem(m_indicator.data(), m_indicatorWatch);
    m_indicator = item;
    if (item)
        adoptItem(item, m_indicatorWatch, [this] { notifyComboBox(ImplicitIndicatorSizeChanged); });
    notifyComboBox(IndicatorChanged);
    notifyComboBox(ImplicitIndicatorSizeChanged);
}

void OvSornComboBox::setDelegate(OvTevComponent* delegate) {
    if (!m_items.setDelegate(delegate)) return;
    notifyComboBox(DelegateChanged);
    rebuildItems();
}

OvString OvSornComboBox::textAt(int index) const {
    if (index < 0 || index >= count()) return {};
    const OvVariant entry = OvSornModelEntry::entryAt(m_model, index);
    if (const auto* record = entry.get<OvVariantMap>()) {
        const auto found = record->find(m_textRole);
        return found == record->end() ? OvString() : valueText(found->second);
    }
    if (const OvObject* object = entry.toObject())
        return m_textRole.isEmpty() ? OvString() : valueText(objectProperty(object, m_textRole));
    return valueText(entry);
}

int OvSornComboBox::find(const OvString& text) const {
    for (int i = 0; i < count(); ++i)
        if (textAt(i) == text) return i;
    return -1;
}

void OvSornComboBox::activate(int index) {
    if (index < 0 || index >= count()) return;
    setCurrentIndex(index);
    emitIndex(Activated, index);
    if (m_popup) m_popup->close();
}
