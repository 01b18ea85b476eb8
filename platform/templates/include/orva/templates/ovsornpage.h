#pragma once
// T.Page: a pane with an optional `header` above and `footer` below its content. Both span
// the page's width at their implicit heights; the content item lies between them, `spacing`
// away from each that is shown. `implicitHeaderWidth` and `implicitHeaderHeight` are the
// header's implicit size while it is shown (0 without one or while it is hidden), and likewise
// for the footer. `title` is a text for whoever shows the page.

#include <orva/templates/ovsornpane.h>

class OvSornPage : public OvSornPane {
    OV_OBJECT
public:
    enum Signal {
        TitleChanged,
        HeaderChanged,
        FooterChanged,
        ImplicitHeaderSizeChanged,
        ImplicitFooterSizeChanged,
        SignalCount
    };

    explicit OvSornPage(OvSornItem* parent = nullptr);
    ~OvSornPage() override;

    OvString title() const { return m_title; }
    void setTitle(const OvString& title);
    OvSornItem* header() const { return m_bar[Header].item.data(); }
    void setHeader(OvSornItem* header) { setBar(Header, header); }
    OvSornItem* footer() const { return m_bar[Footer].item.data(); }
    void setFooter(OvSornItem* footer) { setBar(Footer, footer); }

    double implicitHeaderWidth() const {
        return implicitBarSize(Header, &OvSornItem::implicitWidth);
    }
    double implicitHeaderHeight() const {
        return implicitBarSize(Header, &OvSornItem::implicitHeight);
    }
    double implicitFooterWidth() const {
        return implicitBarSize(Footer, &OvSornItem::implicitWidth);
    }
    double implicitFooterHeight() const {
        return implicitBarSize(Footer, &OvSornItem::implicitHeight);
    }

protected:
    void layoutItems() override;

private:
    enum Bar { Header, Footer };
    void setBar(Bar bar, OvSornItem* item);
    double implicitBarSize(Bar bar, double (OvSornItem::*size)() const) const;
    bool shown(Bar bar) const;

    OvString m_title;
    struct {
        OvPointer<OvSornItem> item;
        std::vector<OvConnection> watch;
    } m_bar[2];
};
