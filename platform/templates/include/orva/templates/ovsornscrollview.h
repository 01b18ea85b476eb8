#pragma once
// T.ScrollView: a control whose content item is a flickable, clipping. What a document writes
// inside it (`contentData`, the default property) goes into the flickable's content; the content
// size (`contentWidth`, `contentHeight`) is its own value once set (resetting returns to the
// derived one), else the implicit size of the only content item, else 0, and the flickable
// scrolls over it. Scroll bars attached to the view (`T.ScrollBar.vertical`, `.horizontal`)
// follow its flickable; the view's style places them.

#include <orva/templates/ovsorncontentsize.h>
#include <orva/templates/ovsorncontrol.h>

class OvSornFlickable;

class OvSornScrollView : public OvSornControl {
    OV_OBJECT
public:
    enum Signal { ContentWidthChanged, ContentHeightChanged, ContentChildrenChanged, SignalCount };

    explicit OvSornScrollView(OvSornItem* parent = nullptr);
    ~OvSornScrollView() override;

    OvSornFlickable* flickable() const;
    double contentWidth() const { return m_size.size(0); }
    void setContentWidth(double width) { setContentSize(0, width); }
    void resetContentWidth() { resetContentSize(0); }
    double contentHeight() const { return m_size.size(1); }
    void setContentHeight(double height) { setContentSize(1, height); }
    void resetContentHeight() { resetContentSize(1); }

    OvTevListProperty<OvObject> contentData() const;
    OvTevListProperty<OvObject> contentChildren() const;

private:
    void watchContent();
    void updateContentSize();
    void setContentSize(int axis, double size);
    void resetContentSize(int axis);
    void sizeChanged(int axis, bool changed);

    OvSornContentSize m_size;
    std::vector<OvConnection> m_watch;
};
