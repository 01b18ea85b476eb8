#pragma once
// T.DialogButtonBox: a row of dialog buttons. `standardButtons` (flags) makes one button per
// flag from `delegate`, in flag order, each with its standard text; buttons written inside the
// box (`contentData`) come first, those a Repeater written there makes in its place. `contentModel`
// lists the buttons for the box's content item (a view that shows items as themselves), `count`
// counts them. The content width is the buttons' implicit widths side by side, `spacing` apart, and
// the content height the tallest button's implicit height: neither depends on the widths the box
// gives its buttons. Clicking a button of the accept role emits `accepted`, of the reject role
// `rejected`.

#include <orva/templates/ovsorncontrol.h>

#include <limits>
#include <vector>

class OvSornRepeater;
class OvTevComponent;

class OvSornDialogButtonBox : public OvSornControl {
    OV_OBJECT
public:
    enum StandardButton {
        NoButton = 0,
        Ok = 0x00000400,
        Save = 0x00000800,
        SaveAll = 0x00001000,
        Open = 0x00002000,
        Yes = 0x00004000,
        YesToAll = 0x00008000,
        No = 0x00010000,
        NoToAll = 0x00020000,
        Abort = 0x00040000,
        Retry = 0x00080000,
        Ignore = 0x00100000,
        Close = 0x00200000,
        Cancel = 0x00400000,
        Discard = 0x00800000,
        Help = 0x01000000,
        Apply = 0x02000000,
        Reset = 0x04000000,
        RestoreDefaults = 0x08000000
    };
    enum Position { Header, Footer };
    enum Signal {
        StandardButtonsChanged,
        PositionChanged,
        AlignmentChanged,
        DelegateChanged,
        ButtonsChanged,
        ContentSizeChanged,
        Accepted,
        Rejected,
        SignalCount
    };

    explicit OvSornDialogButtonBox(OvSornItem* parent = nullptr);
    ~OvSornDialogButtonBox() override;

    int standardButtons() const { return m_standardButtons; }
    void setStandardButtons(int buttons);
    int position() const { return m_position; }
    void setPosition(int position);
    int alignment() const { return m_alignment; }
    void setAlignment(int alignment);
    OvTevComponent* delegate() const { return m_delegate.data(); }
    void setDelegate(OvTevComponent* delegate);

    int count() const { return int(m_buttons.size()); }
    // The buttons, those written inside the box first.
    std::vector<OvSornItem*> buttons() const;
    OvList<OvVariant> contentModel() const;
    OvTevListProperty<OvObject> contentData() const;
    double contentWidth() const;
    double contentHeight() const;
    // The button made for a standard button, or null.
    OvSornItem* standardButton(int which) const;

    // The names and values of the standard buttons, for the enumerations of box and dialog.
    static std::vector<std::pair<std::string, int>> standardButtonKeys();
    // The standard text of a standard button.
    static OvString textOf(int which);

protected:
    void notifyBox(Signal s) { OvMetaObject::activate(this, &staticMetaObject, s, nullptr); }

private:
    void rebuild();
    void addButton(OvSornItem* button, int which);
    void follow(OvSornRepeater* repeater);
    // Puts `made` in the place of the written buttons that came from `place` before.
    void replaceWritten(int place, const std::vector<OvSornItem*>& made);
    void clicked(int which);

    int m_standardButtons = NoButton;
    int m_position = Footer;
    int m_alignment = 0;
    OvPointer<OvTevComponent> m_delegate;
    struct Entry {
        OvPointer<OvSornItem> item;
        int which; // the standard button, NoButton for one written inside the box
        std::vector<OvConnection> watch;
        // The order written buttons were written in (a repeater's share its place); standard
        // buttons come after them all.
        int place = std::numeric_limits<int>::max();
    };
    std::vector<Entry> m_buttons; // in order of places
    std::vector<OvConnection> m_repeaterWatch;
    int m_nextPlace = 0;
};
