#pragma once
// T.Container: a control that holds a row of items (pages, tabs) for its content item to show.
// What a document writes inside it (`contentData`, the default property) joins the items when
// it is an item; a Repeater written there is not an item of its own, its instances are, in its
// place among what was written, as many as it makes at any time. `contentModel` lists the
// items for a view to show, `contentChildren` too.
// `currentIndex` names the current one (the first item added becomes current). The content
// size (`contentWidth`, `contentHeight`) is its own value once set (resetting returns to the
// derived one), else what the derived class makes of the items' implicit sizes. The derived
// class also sizes the items (layoutContent).

#include <orva/templates/ovsorncontentsize.h>
#include <orva/templates/ovsorncontrol.h>

#include <vector>

class OvSornRepeater;

class OvSornContainer : public OvSornControl {
    OV_OBJECT
public:
    enum Signal {
        CountChanged,
        CurrentIndexChanged,
        CurrentItemChanged,
        ContentModelChanged,
        ContentChildrenChanged,
        ContentWidthChanged,
        ContentHeightChanged,
        SignalCount
    };

    explicit OvSornContainer(OvSornItem* parent = nullptr);
    ~OvSornContainer() override;

    int count() const { return static_cast<int>(m_items.size()); }
    OvSornItem* itemAt(int index) const;
    int currentIndex() const { return m_currentIndex; }
    void setCurrentIndex(int index);
    OvSornItem* currentItem() const { return itemAt(m_currentIndex); }
    // The items, as a list of objects.
    OvVariant contentModel() const;
    // Appends an item after everything written so far.
    void addItem(OvSornItem* item);

    double contentWidth() const { return m_size.size(0); }
    void setContentWidth(double width) { setContentSize(0, width); }
    void resetContentWidth() { resetContentSize(0); }
    double contentHeight() const { return m_size.size(1); }
    void setContentHeight(double height) { setContentSize(1, height); }
    void resetContentHeight() { resetContentSize(1); }

    OvTevListProperty<OvObject> contentData() const;
    OvTevListProperty<OvObject> contentChildren() const;

protected:
    const std::vector<OvPointer<OvSornItem>>& items() const { return m_items; }
    // The content size the items give, across both axes.
    virtual double derivedContentWidth() const = 0;
    virtual double derivedContentHeight() const = 0;
    // Sizes the items for the available size.
    virtual void layoutContent() = 0;
    virtual void itemAdded(OvSornItem*) {}
    void layoutItems() override;
    void updateContentSize();

private:
    // What an item came from: its place in the order things were written inside the container
    // (the items of one repeater share its place), and the connections that follow it.
    struct Origin {
        int place;
        std::vector<OvConnection> watch;
    };
    void follow(OvSornRepeater* repeater);
    // Puts `made` in the place of the items that came from `place` before.
    void replaceItems(int place, const std::vector<OvSornItem*>& made);
    void setContentSize(int axis, double size);
    void resetContentSize(int axis);
    void sizeChanged(int axis, bool changed);
    void notify(Signal s) { OvMetaObject::activate(this, &staticMetaObject, s, nullptr); }

    std::vector<OvPointer<OvSornItem>> m_items;
    std::vector<Origin> m_origins; // one per item, in order of places
    std::vector<OvConnection> m_repeaterWatch;
    int m_nextPlace = 0;
    int m_currentIndex = -1;
    OvSornContentSize m_size;
};

// T.SwipeView: pages side by side along `orientation`, each the size of the view's available
// area; `horizontal` and `vertical` tell the orientation apart, `interactive` whether the
// pointer may swipe. Its content size is the largest page's implicit size.
class OvSornSwipeView : public OvSornContainer {
    OV_OBJECT
public:
    enum Signal { InteractiveChanged, OrientationChanged, SignalCount };

    explicit OvSornSwipeView(OvSornItem* parent = nullptr);

    bool isInteractive() const { return m_interactive; }
    void setInteractive(bool interactive);
    int orientation() const { return m_orientation; }
    void setOrientation(int orientation);
    bool isHorizontal() const { return m_orientation == 0x1; }
    bool isVertical() const { return m_orientation == 0x2; }

protected:
    double derivedContentWidth() const override;
    double derivedContentHeight() const override;
    void layoutContent() override;

private:
    bool m_interactive = true;
    int m_orientation = 0x1; // Orva.Horizontal
};

// T.TabBar: tab buttons in a row, sharing the available width equally (none narrower than its
// implicit width, so that a narrow bar scrolls) and each as high as the available height; its place
// in a window is `position` (`Header`, the default, or `Footer`). Its content size is the tabs'
// implicit widths and spacings added up, and the highest tab.
class OvSornTabBar : public OvSornContainer {
    OV_OBJECT
public:
    enum Position { Header = 0, Footer = 1 };
    enum Signal { PositionChanged, SignalCount };

    explicit OvSornTabBar(OvSornItem* parent = nullptr);

    int position() const { return m_position; }
    void setPosition(int position);

protected:
    ThemeScope themeScope() const override { return TabBarScope; }
    double derivedContentWidth() const override;
    double derivedContentHeight() const override;
    void layoutContent() override;
    void itemAdded(OvSornItem* item) override;

private:
    void checkCurrent();

    int m_position = Header;
};
