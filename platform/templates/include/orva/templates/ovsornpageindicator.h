#pragma once
// T.PageIndicator: `count` pages, of which `currentIndex` is shown; `delegate` is the
// component a style repeats once per page in its content item. While `interactive`, pressing
// a page's item (press(), driven from outside as other input is) marks that item's model
// entry `pressed`, and releasing it makes its page current.

#include <orva/templates/ovsorncontrol.h>

class OvTevComponent;

class OvSornPageIndicator : public OvSornControl {
    OV_OBJECT
public:
    enum Signal {
        CountChanged,
        CurrentIndexChanged,
        InteractiveChanged,
        DelegateChanged,
        SignalCount
    };

    explicit OvSornPageIndicator(OvSornItem* parent = nullptr);

    int count() const { return m_count; }
    void setCount(int count);
    int currentIndex() const { return m_currentIndex; }
    void setCurrentIndex(int index);
    bool isInteractive() const { return m_interactive; }
    void setInteractive(bool interactive);
    OvTevComponent* delegate() const { return m_delegate.data(); }
    void setDelegate(OvTevComponent* delegate);

    // Presses the item of page `index` (none when -1); release() lets go, making the pressed
    // page current.
    void press(int index);
    void release();
    int pressedIndex() const { return m_pressed; }

private:
    void notifyIndicator(Signal s) { OvMetaObject::activate(this, &staticMetaObject, s, nullptr); }
    // Marks the entry of each item in the content item pressed or not.
    void markPressed();

    int m_count = 0, m_currentIndex = 0, m_pressed = -1;
    bool m_interactive = false;
    OvPointer<OvTevComponent> m_delegate;
};
