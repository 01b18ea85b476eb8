#pragma once
// T.ComboBox: a button that shows one entry of its `model` and opens a `popup` list of the
// entries to choose from. The model is a count, a list (strings, numbers, records or objects)
// or one object, as for the model views; an entry's text is its `textRole` member (record key
// or object property), or with an empty `textRole` the entry itself written as text.
// `delegateModel` is what the popup's view shows: the items the combo box makes from its
// `delegate`, one per entry, in the view's content item when the popup's content item is a
// view. Each instance's `model` is the entry's object or record, or for any other value a
// record of its `modelData` and its text under the empty key, so that `model[textRole]` is
// the entry's text for every kind of model. The items are made when the popup opens and kept
// while it is closed; a new model, delegate or popup content item drops them, and they are
// made anew on the next opening (at once when the popup is open). Until then `delegateModel`
// is empty: `count`, the texts and `find` read the model itself.
//
// `currentIndex` is -1 or an entry; it becomes 0 when a model with entries arrives and no
// index was set. `displayText` is the current entry's text unless set. `editText` follows
// `displayText` and, while `editable`, the content item's text. A text input as content item
// takes its implicit size from its text.
//
// Input is driven from outside (tests, `tevrun --set`): writing `pressed` true presses and
// false releases, which opens or closes the popup; `highlightedIndex` is writable and emits
// `highlighted`. Clicking an item of the popup's view activates its entry (`currentIndex`,
// `activated`, the popup closes); pressing or hovering it highlights it. `down` is pressed or
// open unless set. Opening places the popup below the control, or above it when only there it
// fits inside the window; the popup's own margins keep it in the window otherwise. While the
// popup is open `highlightedIndex` starts at `currentIndex`; closed, it is -1.

#include <orva/sorn/ovsornmodelentry.h>
#include <orva/templates/ovsorncontrol.h>
#include <orva/tev/ovtevparserstatus.h>

class OvSornPopup;
class OvSornValidator;
class OvTevComponent;

class OvSornComboBox : public OvSornControl, public OvTevParserStatus {
    OV_OBJECT
public:
    enum Signal {
        ModelChanged,
        TextRoleChanged,
        CurrentIndexChanged,
        HighlightedIndexChanged,
        DisplayTextChanged,
        EditTextChanged,
        EditableChanged,
        DownChanged,
        PressedChanged,
        FlatChanged,
        PopupChanged,
        DelegateChanged,
        IndicatorChanged,
        ImplicitIndicatorSizeChanged,
        InputMethodHintsChanged,
        ValidatorChanged,
        SelectTextByMouseChanged,
        Activated,
        Highlighted,
        DelegateModelChanged,
        SignalCount
    };

    explicit OvSornComboBox(OvSornItem* parent = nullptr);
    ~OvSornComboBox() override;

    OvVariant model() const { return m_model; }
    void setModel(const OvVariant& model);
    int count() const { return m_count; }
    OvVariant delegateModel() const;
    OvString textRole() const { return m_textRole; }
    void setTextRole(const OvString& role);
    int currentIndex() const { return m_currentIndex; }
    void setCurrentIndex(int index);
    int highlightedIndex() const { return m_highlightedIndex; }
    void setHighlightedIndex(int index);
    OvString displayText() const;
    void setDisplayText(const OvString& text);
    void resetDisplayText();
    OvString editText() const { return m_editText; }
    void setEditText(const OvString& text);
    bool isEditable() const { return m_editable; }
    void setEditable(bool editable);
    bool isDown() const;
    void setDown(bool down);
    void resetDown();
    bool isPressed() const { return m_pressed; }
    void setPressed(bool pressed);
    bool isFlat() const { return m_flat; }
    void setFlat(bool flat);
    int inputMethodHints() const { return m_inputMethodHints; }
    void setInputMethodHints(int hints);
    OvSornValidator* validator() const { return m_validator.data(); }
    void setValidator(OvSornValidator* validator);
    bool selectTextByMouse() const { return m_selectTextByMouse; }
    void setSelectTextByMouse(bool select);

    OvSornPopup* popup() const { return m_popup.data(); }
    void setPopup(OvSornPopup* popup);
    OvTevComponent* delegate() const { return m_items.delegate(); }
    void setDelegate(OvTevComponent* delegate);
    OvSornItem* indicator() const { return m_indicator.data(); }
    void setIndicator(OvSornItem* item);
    double implicitIndicatorWidth() const { return m_indicator ? m_indicator->implicitWidth() : 0; }
    double implicitIndicatorHeight() const {
        return m_indicator ? m_indicator->implicitHeight() : 0;
    }

    // The text of entry `index`, empty outside the model.
    OvString textAt(int index) const;
    // The first entry whose text is `text`, or -1.
    int find(const OvString& text) const;
    // Chooses entry `index` as a click on its item does.
    void activate(int index);

    void componentComplete() override;

private:
    void notifyComboBox(Signal s, void** argv = nullptr) {
        OvMetaObject::activate(this, &staticMetaObject, s, argv);
    }
    void emitIndex(Signal s, int index);
    void updateDisplayText(const OvString& before);
    void popupVisibilityChanged();
    void placePopup();
    // Drops the delegate's items; they are made again on the next opening, or now while open.
    void rebuildItems();
    // Makes the delegate's items and watches them.
    void makeItems();
    void watchContentText();

    OvVariant m_model;
    int m_count = 0;
    OvString m_textRole;
    int m_currentIndex = -1, m_highlightedIndex = -1;
    bool m_currentIndexSet = false;
    OvString m_displayText;
    bool m_displayTextSet = false;
    OvString m_editText;
    bool m_editable = false, m_pressed = false, m_flat = false, m_selectTextByMouse = false;
    bool m_down = false, m_downSet = false, m_placing = false;
    int m_inputMethodHints = 0;
    OvPointer<OvSornValidator> m_validator;
    OvPointer<OvSornPopup> m_popup;
    OvPointer<OvSornItem> m_indicator;
    OvSornModelItems m_items;
    bool m_complete = false;
    bool m_itemsMade = false; // the items are those of the current model, delegate and view
    std::vector<OvConnection> m_indicatorWatch, m_popupWatch, m_itemWatch;
    OvConnection m_contentText;
};
