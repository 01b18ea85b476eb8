#include <orva/sorn/ovsorntextinput.h>

#include <orva/sorn/ovsornpainter.h>
#include <orva/sorn/ovsornvalidator.h>

#include <pango/pangocairo.h>

#include <cmath>

namespace {

using I = OvSornTextInput;

int textSignal(OvSornText::Signal s) {
    return OvSornText::staticMetaObject.methodOffset() + s;
}

// Pango counts in bytes of UTF-8, the input in UTF-16 units.
int byteIndex(const OvString& text, int position) {
    return int(text.left(position).toUtf8().size());
}

void setSource(cairo_t* cr, std::uint32_t c) {
    cairo_set_source_rgba(cr, (c >> 24) / 255.0, (c >> 16 & 0xff) / 255.0, (c >> 8 & 0xff) / 255.0,
                          (c & 0xff) / 255.0);
}

bool isSurrogateTail(char16_t c) {
    return c >= 0xdc00 && c <= 0xdfff;
}

} // namespace

const OvMetaObject OvSornTextInput::staticMetaObject = [] {
    OvMetaObjectBuilder b("OvSornTextInput", &OvSornText::staticMetaObject);
    b.classInfo("TEV.Element", "TextInput");
    for (const char* s : {"selectionColorChanged", "selectedTextColorChanged", "readOnlyChanged",
                          "validatorChanged", "inputMethodHintsChanged", "cursorPositionChanged",
                          "selectionChanged", "preeditTextChanged", "contentSizeChanged",
                          "acceptableInputChanged", "keysChanged", "focusChanged", "lengthChanged",
                          "autoScrollChanged", "selectByMouseChanged"})
        b.signal(s);
    b.property<I, OvColor, &I::selectionColor>("selectionColor", &I::setSelectionColor,
                                               "selectionColorChanged");
    b.property<I, OvColor, &I::selectedTextColor>("selectedTextColor", &I::setSelectedTextColor,
                                                  "selectedTextColorChanged");
    b.property<I, bool, &I::isReadOnly>("readOnly", &I::setReadOnly, "readOnlyChanged");
    b.property<I, OvSornValidator*, &I::validator>("validator", &I::setValidator,
                                                   "validatorChanged");
    b.property<I, int, &I::inputMethodHints>("inputMethodHints", &I::setInputMethodHints,
                                             "inputMethodHintsChanged");
    b.property<I, bool, &I::hasAcceptableInput>("acceptableInput", nullptr,
                                                "acceptableInputChanged");
    b.property<I, bool, &I::hasFocus>("focus", &I::setFocus, "focusChanged");
    b.property<I, bool, &I::hasFocus>("activeFocus", nullptr, "focusChanged");
    b.property<I, int, &I::length>("length", nullptr, "lengthChanged");
    b.property<I, int, &I::cursorPosition>("cursorPosition", &I::setCursorPosition,
                                           "cursorPositionChanged");
    b.property<I, int, &I::selectionStart>("selectionStart", nullptr, "selectionChanged");
    b.property<I, int, &I::selectionEnd>("selectionEnd", nullptr, "selectionChanged");
    b.property<I, OvString, &I::selectedText>("selectedText", nullptr, "selectionChanged");
    b.property<I, OvString, &I::preeditText>("preeditText", nullptr, "preeditTextChanged");
    b.property<I, double, &I::contentWidth>("contentWidth", nullptr, "contentSizeChanged");
    b.property<I, double, &I::contentHeight>("contentHeight", nullptr, "contentSizeChanged");
    b.property<I, OvString, &I::keys>("keys", &I::typeKeys, "keysChanged");
    b.property<I, bool, &I::autoScroll>("autoScroll", &I::setAutoScroll, "autoScrollChanged");
    b.property<I, bool, &I::selectByMouse>("selectByMouse", &I::setSelectByMouse,
                                           "selectByMouseChanged");
    const auto str = &OvMetaType::fromType<OvString>;
    const auto integer = &OvMetaType::fromType<int>;
    b.method("insert",
             [](OvObject* o, void** a) {
                 static_cast<I*>(o)->insert(*static_cast<int*>(a[1]),
                                            *static_cast<OvString*>(a[2]));
             },
             nullptr, {integer, str});
    b.method("remove",
             [](OvObject* o, void** a) {
                 static_cast<I*>(o)->remove(*static_cast<int*>(a[1]), *static_cast<int*>(a[2]));
             },
             nullptr, {integer, integer});
    b.method("select",
             [](OvObject* o, void** a) {
                 static_cast<I*>(o)->select(*static_cast<int*>(a[1]), *static_cast<int*>(a[2]));
             },
             nullptr, {integer, integer});
    b.method("selectAll", [](OvObject* o, void**) { static_cast<I*>(o)->selectAll(); });
    b.method("deselect", [](OvObject* o, void**) { static_cast<I*>(o)->deselect(); });
    return b.build();
}();
OV_OBJECT_IMPL(OvSornTextInput, OvSornText)

OvSornTextInput::OvSornTextInput(OvSornItem* parent) : OvSornTextInput(false, parent) {}

OvSornTextInput::OvSornTextInput(bool multiLine, OvSornItem* parent)
    : OvSornText(parent), m_multiLine(multiLine) {
    relayout();
    // A text set directly keeps the cursor inside it and is judged again.
    OvObject::connect(this, textSignal(TextChanged), this, [this](void**) {
        if (length() != m_length) {
            m_length = length();
            notifyInput(LengthChanged);
        }
        clampCursor();
        const bool acceptable = hasAcceptableInput();
        if (acceptable != m_acceptable) {
            m_acceptable = acceptable;
            notifyInput(AcceptableInputChanged);
        }
    });
}

OvSornTextEdit::OvSornTextEdit(OvSornItem* parent) : OvSornTextInput(true, parent) {}

const OvMetaObject OvSornTextEdit::staticMetaObject = [] {
    OvMetaObjectBuilder b("OvSornTextEdit", &OvSornTextInput::staticMetaObject);
    b.classInfo("TEV.Element", "TextEdit");
    return b.build();
}();
OV_OBJECT_IMPL(OvSornTextEdit, OvSornTextInput)

void OvSornTextInput::setSelectionColor(const OvColor& color) {
    if (color == m_selectionColor) return;
    m_selectionColor = color;
    notifyInput(SelectionColorChanged);
}

void OvSornTextInput::setSelectedTextColor(const OvColor& color) {
    if (color == m_selectedTextColor) return;
    m_selectedTextColor = color;
    notifyInput(SelectedTextColorChanged);
}

void OvSornTextInput::setReadOnly(bool readOnly) {
    if (readOnly == m_readOnly) return;
    m_readOnly = readOnly;
    notifyInput(ReadOnlyChanged);
}

void OvSornTextInput::setValidator(OvSornValidator* validator) {
    if (validator == m_validator.data()) return;
    OvObject::disconnect(m_validatorChanged);
    m_validator = validator;
    auto judge = [this] {
        const bool acceptable = hasAcceptableInput();
        if (acceptable == m_acceptable) return;
        m_acceptable = acceptable;
        notifyInput(AcceptableInputChanged);
    };
    if (validator)
        m_validatorChanged = OvObject::connect(validator,
                                               OvSornValidator::staticMetaObject.methodOffset() +
                                                   OvSornValidator::ChangedSignal,
                                               this, [judge](void**) { judge(); });
    notifyInput(ValidatorChanged);
    judge();
}

void OvSornTextInput::setFocus(bool focus) {
    if (focus == m_focus) return;
    m_focus = focus;
    notifyInput(FocusChanged);
}

void OvSornTextInput::setInputMethodHints(int hints) {
    if (hints == m_inputMethodHints) return;
    m_inputMethodHints = hints;
    notifyInput(InputMethodHintsChanged);
}

bool OvSornTextInput::hasAcceptableInput() const {
    return !m_validator || m_validator->validate(text()) == OvSornValidator::Acceptable;
}

void OvSornTextInput::setCursorPosition(int position) {
    position = std::clamp(position, 0, length());
    setCursorAndAnchor(position, position);
}

OvString OvSornTextInput::selectedText() const {
    return text().mid(selectionStart(), selectionEnd() - selectionStart());
}

void OvSornTextInput::setPreeditText(const OvString& text) {
    if (text == m_preedit) return;
    m_preedit = text;
    notifyInput(PreeditTextChanged);
}

void OvSornTextInput::setImplicitSizeFromText(bool fromText) {
    if (fromText == m_sizeFromText) return;
    m_sizeFromText = fromText;
    if (fromText)
        setImplicitSize(m_contentWidth + leftPadding() + rightPadding(),
                        m_contentHeight + topPadding() + bottomPadding());
}

void OvSornTextInput::laidOut(double width, double height) {
    if (m_sizeFromText) OvSornText::laidOut(width, height);
    if (width == m_contentWidth && height == m_contentHeight) return;
    m_contentWidth = width;
    m_contentHeight = height;
    notifyInput(ContentSizeChanged);
}

void OvSornTextInput::insert(int position, const OvString& inserted) {
    position = std::clamp(position, 0, length());
    const OvString t = text();
    setText(t.left(position) + inserted + t.mid(position));
    if (m_cursor >= position)
        setCursorAndAnchor(m_cursor + int(inserted.size()),
                           m_anchor >= position ? m_anchor + int(inserted.size()) : m_anchor);
}

void OvSornTextInput::remove(int start, int end) {
    start = std::clamp(start, 0, length());
    end = std::clamp(end, 0, length());
    if (start > end) std::swap(start, end);
    if (start == end) return;
    const OvString t = text();
    auto moved = [start, end](int p) {
        return p <= start ? p : p >= end ? p - (end - start) : start;
    };
    const int cursor = moved(m_cursor), anchor = moved(m_anchor);
    setText(t.left(start) + t.mid(end));
    setCursorAndAnchor(cursor, anchor);
}

void OvSornTextInput::select(int start, int end) {
    setCursorAndAnchor(std::clamp(end, 0, length()), std::clamp(start, 0, length()));
}

void OvSornTextInput::setCursorAndAnchor(int cursor, int anchor) {
    const bool cursorMoved = cursor != m_cursor;
    const bool selectionMoved =
        std::min(cursor, anchor) != selectionStart() || std::max(cursor, anchor) != selectionEnd();
    m_cursor = cursor;
    m_anchor = anchor;
    if (cursorMoved) notifyInput(CursorPositionChanged);
    if (selectionMoved) notifyInput(SelectionChanged);
}

void OvSornTextInput::clampCursor() {
    setCursorAndAnchor(std::min(m_cursor, length()), std::min(m_anchor, length()));
}

bool OvSornTextInput::replaceSelection(const OvString& inserted) {
    const OvString t = text();
    const int start = selectionStart(), end = selectionEnd();
    const OvString result = t.left(start) + inserted + t.mid(end);
    if (m_validator && m_validator->validate(result) == OvSornValidator::Invalid) return false;
    // The cursor is placed before the text changes, so that it stays inside it.
    const int cursor = start + int(inserted.size());
    m_cursor = m_anchor = std::min(m_cursor, start);
    setText(result);
    setCursorAndAnchor(cursor, cursor);
    return true;
}

void OvSornTextInput::typeKeys(const OvString& keys) {
    if (m_readOnly) return;
    for (ovsizetype i = 0; i < keys.size(); ++i) {
        const char16_t c = keys.at(i);
        if (c == u'\b' || c == u'\x7f') {
            if (selectionStart() == selectionEnd()) {
                const OvString t = text();
                int from = m_cursor, to = m_cursor;
                if (c == u'\b' && from > 0)
                    from -= from > 1 && isSurrogateTail(t.at(from - 1)) ? 2 : 1;
                if (c == u'\x7f' && to < length())
                    to += to + 1 < length() && isSurrogateTail(t.at(to + 1)) ? 2 : 1;
                if (from == to) continue;
                m_anchor = from;
                m_cursor = to;
            }
            replaceSelection(OvString(""));
            continue;
        }
        if ((c == u'\n' || c == u'\r') && !m_multiLine) continue;
        ovsizetype n = 1;
        if (c >= 0xd800 && c <= 0xdbff && i + 1 < keys.size()) n = 2;
        replaceSelection(keys.mid(i, n));
        i += n - 1;
    }
}

void OvSornTextInput::setAutoScroll(bool autoScroll) {
    if (autoScroll == m_autoScroll) return;
    m_autoScroll = autoScroll;
    notifyInput(AutoScrollChanged);
}

void OvSornTextInput::setSelectByMouse(bool select) {
    if (select == m_selectByMouse) return;
    m_selectByMouse = select;
    notifyInput(SelectByMouseChanged);
}

double OvSornTextInput::scrollX(PangoLayout* layout, double innerWidth) const {
    if (m_multiLine || wrapMode() != NoWrap) return -1;
    PangoRectangle logical;
    pango_layout_get_extents(layout, nullptr, &logical);
    const double textW = logical.width / double(PANGO_SCALE);
    if (textW <= innerWidth) return -1;
    PangoRectangle cursor;
    pango_layout_index_to_pos(layout, byteIndex(text(), m_cursor), &cursor);
    if (!m_autoScroll) return 0;
    const double cx = cursor.x / double(PANGO_SCALE);
    // Scrolled just far enough that the cursor shows, never past the text's end.
    return std::clamp(cx - innerWidth + 1, 0.0, textW - innerWidth);
}

void OvSornTextInput::paint(OvSornPainter& painter) const {
    if (!text().isEmpty()) {
        OvSornText::paint(painter);
        return;
    }
    if (!m_focus || m_readOnly) return;
    // An empty input shows only its cursor.
    cairo_t* cr = painter.context();
    Layout layout = makeLayout(-1);
    PangoRectangle logical;
    pango_layout_get_extents(layout.get(), nullptr, &logical);
    const double h = logical.height / double(PANGO_SCALE);
    const double innerW = std::max(width() - leftPadding() - rightPadding(), 0.0);
    const double innerH = std::max(height() - topPadding() - bottomPadding(), 0.0);
    double x = leftPadding(), y = topPadding();
    if (horizontalAlignment() == AlignRight) x += innerW;
    if (horizontalAlignment() == AlignHCenter) x += innerW / 2;
    if (verticalAlignment() == AlignVCenter) y += (innerH - h) / 2;
    if (verticalAlignment() == AlignBottom) y += innerH - h;
    cairo_save(cr);
    setSource(cr, ovSornRgbaOf(color(), 0x000000ff));
    cairo_rectangle(cr, std::floor(x), y, 1, h);
    cairo_fill(cr);
    cairo_restore(cr);
}

void OvSornTextInput::paintLayout(cairo_t* cr, PangoLayout* layout, double x, double y,
                                  double innerWidth, std::uint32_t rgba) const {
    const double scroll = scrollX(layout, innerWidth);
    if (scroll >= 0) {
        cairo_rectangle(cr, leftPadding(), 0, innerWidth, height());
        cairo_clip(cr);
        // Text wider than its room starts at the inner box's left edge whatever its alignment.
        x = leftPadding() - scroll;
    }
    const OvString t = text();
    const int start = byteIndex(t, selectionStart()), end = byteIndex(t, selectionEnd());
    if (start == end) {
        OvSornText::paintLayout(cr, layout, x, y, innerWidth, rgba);
    } else {
        // The selection's boxes, line by line; the text inside them is drawn again over them.
        PangoLayoutIter* it = pango_layout_get_iter(layout);
        do {
            PangoLayoutLine* line = pango_layout_iter_get_line_readonly(it);
            PangoRectangle extents;
            pango_layout_iter_get_line_extents(it, nullptr, &extents);
            int* ranges = nullptr;
            int n = 0;
            pango_layout_line_get_x_ranges(line, start, end, &ranges, &n);
            for (int k = 0; k < n; ++k)
                cairo_rectangle(cr, x + ranges[2 * k] / double(PANGO_SCALE),
                                y + extents.y / double(PANGO_SCALE),
                                (ranges[2 * k + 1] - ranges[2 * k]) / double(PANGO_SCALE),
                                extents.height / double(PANGO_SCALE));
            g_free(ranges);
        } while (pango_layout_iter_next_line(it));
        pango_layout_iter_free(it);
        cairo_path_t* boxes = cairo_copy_path(cr);
        setSource(cr, ovSornRgbaOf(m_selectionColor, 0x3399ffff));
        cairo_fill(cr);
        OvSornText::paintLayout(cr, layout, x, y, innerWidth, rgba);
        cairo_save(cr);
        cairo_new_path(cr);
        cairo_append_path(cr, boxes);
        cairo_clip(cr);
        OvSornText::paintLayout(cr, layout, x, y, innerWidth,
                                ovSornRgbaOf(m_selectedTextColor, 0xffffffff));
        cairo_restore(cr);
        cairo_path_destroy(boxes);
    }
    if (!m_focus || m_readOnly) return;
    PangoRectangle strong;
    pango_layout_get_cursor_pos(layout, byteIndex(t, m_cursor), &strong, nullptr);
    cairo_new_path(cr);
    setSource(cr, rgba);
    cairo_rectangle(cr, std::floor(x + strong.x / double(PANGO_SCALE)),
                    y + strong.y / double(PANGO_SCALE), 1, strong.height / double(PANGO_SCALE));
    cairo_fill(cr);
}
