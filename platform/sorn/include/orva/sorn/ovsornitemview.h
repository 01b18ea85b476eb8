#pragma once
// The base of the model views: one item per model entry in the content item, either an
// instance of the delegate or, without a delegate, the entry itself when it is an item. Every
// entry gets its item (no recycling). The current entry is kept in the highlight range as the
// range mode says, moving there over `highlightMoveDuration` ms of the scene clock (at once
// when it is not above 0).

#include <orva/sorn/ovsornflickable.h>
#include <orva/sorn/ovsornmodelentry.h>
#include <orva/tev/ovtevparserstatus.h>

class OvSornItemView : public OvSornFlickable, public OvTevParserStatus {
    OV_OBJECT
public:
    enum HighlightRangeMode { NoHighlightRange, ApplyRange, StrictlyEnforceRange };
    enum Signal {
        ModelChanged,
        DelegateChanged,
        CountChanged,
        CurrentIndexChanged,
        CurrentItemChanged,
        HighlightRangeChanged,
        HighlightMoveDurationChanged,
        SignalCount
    };

    explicit OvSornItemView(OvSornItem* parent = nullptr);
    ~OvSornItemView() override;

    // A count, a list or an object (see OvSornModelEntry::entriesOf).
    OvVariant model() const { return m_items.model(); }
    void setModel(const OvVariant& model);
    OvTevComponent* delegate() const { return m_items.delegate(); }
    void setDelegate(OvTevComponent* delegate);
    int count() const { return m_items.count(); }
    // The item of entry `index`, or null.
    OvSornItem* itemAt(int index) const { return m_items.at(index); }
    // -1 for none. Until one is set, the first entry becomes current when there is one.
    int currentIndex() const { return m_currentIndex; }
    void setCurrentIndex(int index);
    OvSornItem* currentItem() const { return itemAt(m_currentIndex); }

    int highlightRangeMode() const { return m_rangeMode; }
    void setHighlightRangeMode(int mode);
    double preferredHighlightBegin() const { return m_rangeBegin; }
    void setPreferredHighlightBegin(double begin);
    double preferredHighlightEnd() const { return m_rangeEnd; }
    void setPreferredHighlightEnd(double end);
    int highlightMoveDuration() const { return m_moveDuration; }
    void setHighlightMoveDuration(int milliseconds);

    void componentComplete() override;

protected:
    const std::vector<OvPointer<OvSornItem>>& items() const { return m_items.items(); }
    // Places the items and sets the content size.
    virtual void layoutItems() = 0;
    // The content position along the view's axis, and the current item's place on it.
    virtual double viewPosition() const = 0;
    virtual void setViewPosition(double position) = 0;
    virtual double viewExtent() const = 0;
    virtual double contentExtent() const = 0;
    virtual double itemStart(const OvSornItem* item) const = 0;
    virtual double itemExtent(const OvSornItem* item) const = 0;
    // Lays the items out again and keeps the current one in range.
    void relayout();

private:
    void regenerate();
    void watchItems();
    // Moves the content so that the current item lies as the range mode asks.
    void followCurrent(bool animate);
    void stepMove(double milliseconds);
    void notifyView(Signal signal) {
        OvMetaObject::activate(this, &staticMetaObject, signal, nullptr);
    }

    OvSornModelItems m_items;
    std::vector<OvConnection> m_itemConnections;
    int m_currentIndex = -1;
    bool m_currentIndexSet = false;
    int m_rangeMode = NoHighlightRange;
    double m_rangeBegin = 0, m_rangeEnd = 0;
    int m_moveDuration = -1;
    bool m_complete = false;
    bool m_layingOut = false;
    // A move in progress: from, to, elapsed and total milliseconds.
    struct Move {
        double from = 0, to = 0, elapsed = 0, duration = 0;
        OvConnection clock;
    } m_move;
};
