#pragma once
// T.ApplicationWindow: a window with a `background` behind everything, an optional `menuBar`,
// `header` and `footer`, and the content between them. The menu bar and the header lie at the
// top and the footer at the bottom, each as wide as the window and as high as its implicit
// height unless it sets its own; the content item fills what is left. The background covers
// the window in each part of its geometry that it does not set itself. A tool bar taken as
// header or footer gets that position.

#include <orva/sorn/ovsornwindow.h>

#include <vector>

class OvSornApplicationWindow : public OvSornWindow {
    OV_OBJECT
public:
    enum Signal { BackgroundChanged, MenuBarChanged, HeaderChanged, FooterChanged, SignalCount };

    explicit OvSornApplicationWindow(OvSornItem* parent = nullptr);
    ~OvSornApplicationWindow() override;

    OvSornItem* background() const { return m_parts[Background].data(); }
    void setBackground(OvSornItem* item) { setPart(Background, item); }
    OvSornItem* menuBar() const { return m_parts[MenuBar].data(); }
    void setMenuBar(OvSornItem* item) { setPart(MenuBar, item); }
    OvSornItem* header() const { return m_parts[Header].data(); }
    void setHeader(OvSornItem* item) { setPart(Header, item); }
    OvSornItem* footer() const { return m_parts[Footer].data(); }
    void setFooter(OvSornItem* item) { setPart(Footer, item); }

private:
    enum Part { Background, MenuBar, Header, Footer, PartCount };
    void setPart(Part part, OvSornItem* item);
    void layOut();

    OvPointer<OvSornItem> m_parts[PartCount];
    std::vector<OvConnection> m_watch[PartCount];
    bool m_layingOut = false;
};
