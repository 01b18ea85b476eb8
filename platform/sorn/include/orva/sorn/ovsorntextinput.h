#pragma once
// Editable text: `TextInput` holds one line, `TextEdit` many. Text, font, colour, alignments,
// wrapping and paddings are the text item's; the input adds a cursor and a selection (drawn in
// `selectionColor` behind the selected text, which takes `selectedTextColor`), `readOnly`, a
// `validator` that typing must keep satisfied (a text set directly is taken as it is) and
// `contentWidth`/`contentHeight`, the laid-out text without paddings. A single line wider than
// its room scrolls to keep the cursor in view while `autoScroll` is set (else it shows its
// start) and is cut at the paddings. `selectByMouse` is kept for the controls: the stand-in has
// no pointer input for text.
//
// Input is driven from outside (tests, `tevrun --set`): a string written to `keys` is typed at
// the cursor as key presses, over the selection; "\b" deletes backwards, "\x7f" forwards, and
// "\n" starts a new line in a multi-line input. Reading `keys` gives an empty string.
// `focus` (also `activeFocus`) is writable. `insert`, `remove`, `select`, `selectAll` and
// `deselect` edit and select directly.

#include <orva/sorn/ovsorntext.h>

#include <algorithm>

class OvSornValidator;

class OvSornTextInput : public OvSornText {
    OV_OBJECT
public:
    enum Signal {
        SelectionColorChanged,
        SelectedTextColorChanged,
        ReadOnlyChanged,
        ValidatorChanged,
        InputMethodHintsChanged,
        CursorPositionChanged,
        SelectionChanged,
        PreeditTextChanged,
        ContentSizeChanged,
        AcceptableInputChanged,
        KeysChanged,
        FocusChanged,
        LengthChanged,
        AutoScrollChanged,
        SelectByMouseChanged,
        SignalCount
    };

    explicit OvSornTextInput(OvSornItem* parent = nullptr);

    bool isMultiLine() const { return m_multiLine; }
    OvColor selectionColor() const { return m_selectionColor; }
    void setSelectionColor(const OvColor& color);
    OvColor selectedTextColor() const { return m_selectedTextColor; }
    void setSelectedTextColor(const OvColor& color);
    bool isReadOnly() const { return m_readOnly; }
    void setReadOnly(bool readOnly);
    OvSornValidator* validator() const { return m_validator.data(); }
    void setValidator(OvSornValidator* validator);
    int inputMethodHints() const { return m_inputMethodHints; }
    void setInputMethodHints(int hints);
    bool hasAcceptableInput() const;
    bool autoScroll() const { return m_autoScroll; }
    void setAutoScroll(bool autoScroll);
    bool selectByMouse() const { return m_selectByMouse; }
    void setSelectByMouse(bool select);
    // Every focus is active focus: the stand-in has one window and no focus scopes.
    bool hasFocus() const { return m_focus; }
    void setFocus(bool focus);

    int length() const { return int(text().size()); }
    int cursorPosition() const { return m_cursor; }
    void setCursorPosition(int position);
    int selectionStart() const { return std::min(m_anchor, m_cursor); }
    int selectionEnd() const { return std::max(m_anchor, m_cursor); }
    OvString selectedText() const;
    // Composition text of an input method, not yet part of `text`.
    OvString preeditText() const { return m_preedit; }
    void setPreeditText(const OvString& text);
    double contentWidth() const { return m_contentWidth; }
    double contentHeight() const { return m_contentHeight; }

    void insert(int position, const OvString& text);
    void remove(int start, int end);
    void select(int start, int end);
    void selectAll() { select(0, length()); }
    void deselect() { select(m_cursor, m_cursor); }
    // Types `keys` as key presses; ignored while read-only.
    void typeKeys(const OvString& keys);
    OvString keys() const { return OvString(""); }

    void paint(OvSornPainter& painter) const override;

    // Whether the implicit size is the laid-out text's with the paddings (the default); a control
    // that binds its own implicit size keeps the text's out of it.
    bool implicitSizeFromText() const { return m_sizeFromText; }
    void setImplicitSizeFromText(bool fromText);

protected:
    OvSornTextInput(bool multiLine, OvSornItem* parent);
    void laidOut(double width, double height) override;
    void paintLayout(cairo_t* cr, PangoLayout* layout, double x, double y, double innerWidth,
                     std::uint32_t rgba) const override;

private:
    void notifyInput(Signal s) { OvMetaObject::activate(this, &staticMetaObject, s, nullptr); }
    // Replaces the selection by `text` when the validator allows the result.
    bool replaceSelection(const OvString& text);
    void setCursorAndAnchor(int cursor, int anchor);
    void clampCursor();
    // How far a single line wider than its room is scrolled; -1 when it fits or may wrap.
    double scrollX(PangoLayout* layout, double innerWidth) const;

    bool m_multiLine;
    OvColor m_selectionColor = OvColor::fromRgb(0x3399ff);
    OvColor m_selectedTextColor = OvColor::fromRgb(0xffffff);
    bool m_readOnly = false, m_focus = false;
    OvPointer<OvSornValidator> m_validator;
    OvConnection m_validatorChanged;
    int m_inputMethodHints = 0;
    int m_cursor = 0, m_anchor = 0, m_length = 0;
    OvString m_preedit;
    bool m_acceptable = true, m_sizeFromText = true, m_autoScroll = true, m_selectByMouse = true;
    double m_contentWidth = 0, m_contentHeight = 0;
};

class OvSornTextEdit : public OvSornTextInput {
    OV_OBJECT
public:
    explicit OvSornTextEdit(OvSornItem* parent = nullptr);
};
