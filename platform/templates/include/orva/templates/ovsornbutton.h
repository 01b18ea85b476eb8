#pragma once
// T.Button and the push buttons built on it: T.RoundButton, T.ToolButton. T.TabButton is a
// checkable, exclusive button among its sibling tabs.

#include <orva/templates/ovsornabstractbutton.h>

class OvSornButton : public OvSornAbstractButton {
    OV_OBJECT
public:
    enum Signal { HighlightedChanged, FlatChanged, SignalCount };

    explicit OvSornButton(OvSornItem* parent = nullptr);

    bool isHighlighted() const { return m_highlighted; }
    void setHighlighted(bool highlighted);
    bool isFlat() const { return m_flat; }
    void setFlat(bool flat);

protected:
    ThemeScope themeScope() const override { return ButtonScope; }

private:
    bool m_highlighted = false, m_flat = false;
};

// A round push button; its default spacing is 6, the same as the style's buttons.
class OvSornRoundButton : public OvSornButton {
    OV_OBJECT
public:
    enum Signal { RadiusChanged, SignalCount };
    explicit OvSornRoundButton(OvSornItem* parent = nullptr);

    // The corner radius: half the smaller side until set.
    double radius() const;
    void setRadius(double radius);
    void resetRadius();

private:
    double m_radius = -1;
};

class OvSornToolButton : public OvSornButton {
    OV_OBJECT
public:
    explicit OvSornToolButton(OvSornItem* parent = nullptr);

protected:
    ThemeScope themeScope() const override { return ToolBarScope; }
};

class OvSornTabButton : public OvSornAbstractButton {
    OV_OBJECT
public:
    explicit OvSornTabButton(OvSornItem* parent = nullptr);

protected:
    ThemeScope themeScope() const override { return TabBarScope; }
};
