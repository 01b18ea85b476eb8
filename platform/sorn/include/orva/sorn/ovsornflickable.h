#pragma once
// An item that shows part of a larger content item: the content is `contentWidth` by
// `contentHeight` and lies shifted by the content position (`contentX`, `contentY`). Items
// written inside the flickable go into the content item. The flicking settings are kept for
// the views and controls that read them.

#include <orva/sorn/ovsornitem.h>

class OvSornFlickable : public OvSornItem {
    OV_OBJECT
public:
    enum BoundsBehaviorFlag {
        StopAtBounds = 0x0,
        DragOverBounds = 0x1,
        OvershootBounds = 0x2,
        DragAndOvershootBounds = 0x3
    };
    enum FlickableDirection {
        AutoFlickDirection = 0x0,
        HorizontalFlick = 0x1,
        VerticalFlick = 0x2,
        HorizontalAndVerticalFlick = 0x3,
        AutoFlickIfNeeded = 0xc
    };
    enum Signal {
        ContentWidthChanged,
        ContentHeightChanged,
        ContentXChanged,
        ContentYChanged,
        InteractiveChanged,
        BoundsBehaviorChanged,
        FlickableDirectionChanged,
        SignalCount
    };

    explicit OvSornFlickable(OvSornItem* parent = nullptr);

    OvSornItem* contentItem() const { return m_contentItem; }
    // -1 (the default): the content is as wide (high) as the flickable.
    double contentWidth() const { return m_contentWidth; }
    void setContentWidth(double width);
    double contentHeight() const { return m_contentHeight; }
    void setContentHeight(double height);
    double contentX() const { return m_contentX; }
    void setContentX(double x);
    double contentY() const { return m_contentY; }
    void setContentY(double y);
    bool isInteractive() const { return m_interactive; }
    void setInteractive(bool interactive);
    int boundsBehavior() const { return m_boundsBehavior; }
    void setBoundsBehavior(int behavior);
    int flickableDirection() const { return m_flickableDirection; }
    void setFlickableDirection(int direction);

    OvTevListProperty<OvObject> contentData() const { return m_contentItem->data(); }

private:
    void notifyFlickable(Signal signal) {
        OvMetaObject::activate(this, &staticMetaObject, signal, nullptr);
    }
    void placeContent();

    OvSornItem* m_contentItem;
    double m_contentWidth = -1, m_contentHeight = -1;
    double m_contentX = 0, m_contentY = 0;
    bool m_interactive = true;
    int m_boundsBehavior = DragAndOvershootBounds;
    int m_flickableDirection = AutoFlickDirection;
};
