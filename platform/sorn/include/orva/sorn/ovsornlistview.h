#pragma once
// A model view that lays its items out in one line, top to bottom or left to right, `spacing`
// apart. Its content size is that of the line: along it the extents and gaps added up, across
// it the largest extent. Each item can reach the view through the attached `ListView.view`.
// The view takes `focus` from whoever sets it; with no focus chain in the scene it holds
// `activeFocus` while it has focus and is enabled.

#include <orva/sorn/ovsornitemview.h>

class OvSornListView : public OvSornItemView {
    OV_OBJECT
public:
    enum Orientation { Horizontal = 0x1, Vertical = 0x2 };
    enum SnapMode { NoSnap, SnapToItem, SnapOneItem };
    enum Signal {
        OrientationChanged,
        SpacingChanged,
        SnapModeChanged,
        FocusChanged,
        ActiveFocusChanged,
        SignalCount
    };

    explicit OvSornListView(OvSornItem* parent = nullptr);

    int orientation() const { return m_orientation; }
    void setOrientation(int orientation);
    double spacing() const { return m_spacing; }
    void setSpacing(double spacing);
    // Where a flick comes to rest; kept for the controls, the view is not flicked by hand.
    int snapMode() const { return m_snapMode; }
    void setSnapMode(int mode);
    bool hasFocus() const { return m_focus; }
    void setFocus(bool focus);
    bool hasActiveFocus() const { return m_activeFocus; }

    // The view that shows `item` as one of its items, or null.
    static OvSornListView* viewOf(const OvSornItem* item);

protected:
    void layoutItems() override;
    double viewPosition() const override;
    void setViewPosition(double position) override;
    double viewExtent() const override;
    double contentExtent() const override;
    double itemStart(const OvSornItem* item) const override;
    double itemExtent(const OvSornItem* item) const override;

private:
    bool vertical() const { return m_orientation != Horizontal; }
    void notifyList(Signal signal) {
        OvMetaObject::activate(this, &staticMetaObject, signal, nullptr);
    }

    int m_orientation = Vertical;
    double m_spacing = 0;
    int m_snapMode = NoSnap;
    bool m_focus = false, m_activeFocus = false;
    void updateActiveFocus();
};

// The attached `ListView` object of an item: `view` is the list view that shows the item.
class OvSornListViewAttached : public OvObject {
    OV_OBJECT
public:
    enum Signal { ViewChanged, SignalCount };

    explicit OvSornListViewAttached(OvObject* owner);

    OvSornListView* view() const { return m_view; }

    static OvObject* attachedProperties(OvObject* owner);

private:
    void update();

    OvPointer<OvSornItem> m_owner;
    OvPointer<OvSornListView> m_view;
};
