#pragma once
// T.HorizontalHeaderView and T.VerticalHeaderView: table views of section titles that follow
// their `syncView` along one axis (its column widths and x position for the horizontal header,
// its row heights and y position for the vertical one). The model's entries are the sections
// laid along that axis: each entry is one cell, also when it is a list. Without a model of its
// own a header shows one section per column (row) of its sync view, numbered from 1. The cells
// name the role they show through `textRole` ("display" unless set).

#include <orva/sorn/ovsorntableview.h>

class OvSornHeaderView : public OvSornTableView {
    OV_OBJECT
public:
    enum Signal { TextRoleChanged, SignalCount };

    OvSornHeaderView(int orientation, OvSornItem* parent);

    OvString textRole() const { return m_textRole; }
    void setTextRole(const OvString& role);
    // Orva.Horizontal or Orva.Vertical: the axis the sections lie along.
    int orientation() const { return m_orientation; }

protected:
    std::vector<std::vector<OvVariant>> cellValues() const override;

private:
    void watchSections();

    int m_orientation;
    OvString m_textRole = OvString("display");
    OvConnection m_sections;
};

class OvSornHorizontalHeaderView : public OvSornHeaderView {
    OV_OBJECT
public:
    explicit OvSornHorizontalHeaderView(OvSornItem* parent = nullptr);
};

class OvSornVerticalHeaderView : public OvSornHeaderView {
    OV_OBJECT
public:
    explicit OvSornVerticalHeaderView(OvSornItem* parent = nullptr);
};
