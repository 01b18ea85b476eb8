#pragma once
// T.Pane: a control that holds other items. What a document writes inside a pane
// (`contentData`, the default property) goes into its content item, a plain item unless one
// is set; `contentChildren` are the content item's child items, and they move along when the
// content item is replaced. The content size (`contentWidth`, `contentHeight`) is its own
// value once set (resetting returns to the derived one); else the content item's implicit
// size when that is not 0, else the implicit size of its only child item, else 0.

#include <orva/templates/ovsorncontrol.h>

class OvSornPane : public OvSornControl {
    OV_OBJECT
public:
    enum Signal { ContentWidthChanged, ContentHeightChanged, ContentChildrenChanged, SignalCount };

    explicit OvSornPane(OvSornItem* parent = nullptr);
    ~OvSornPane() override;

    double contentWidth() const { return m_axis[Width].size; }
    void setContentWidth(double width) { setContentSize(Width, width); }
    void resetContentWidth() { resetContentSize(Width); }
    double contentHeight() const { return m_axis[Height].size; }
    void setContentHeight(double height) { setContentSize(Height, height); }
    void resetContentHeight() { resetContentSize(Height); }

    OvTevListProperty<OvObject> contentData() const;
    OvTevListProperty<OvObject> contentChildren() const;

private:
    enum Axis { Width, Height };
    void setContentSize(Axis axis, double size);
    void resetContentSize(Axis axis);
    // Stores the axis's content size and tells when it changed.
    void store(Axis axis, double size);
    void contentItemReplaced();
    void watchOnlyChild();
    void updateContentSize();

    OvPointer<OvSornItem> m_content; // the content item the children were given to
    std::vector<OvConnection> m_contentChildrenWatch, m_onlyChildWatch;
    struct {
        double size = 0;
        bool own = false; // set, not derived
    } m_axis[2];
};
