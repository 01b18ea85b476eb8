#pragma once
// An image item for nine-patch pictures. A ".9.png" file's border marks give the stretch runs,
// the paddings and the insets; the item reports them and an implicit size without the border,
// all in logical pixels, and draws the picture with only the marked runs stretched. Any other
// picture (a plain ".png") is drawn stretched to the item, with paddings and insets 0.

#include <orva/sorn/ovsornimage.h>
#include <orva/sorn/ovsornninepatch.h>

class OvSornNinePatchImage : public OvSornImage {
    OV_OBJECT
public:
    enum Signal { MetricsChanged, SignalCount };

    explicit OvSornNinePatchImage(OvSornItem* parent = nullptr);

    double topPadding() const { return m_paddings[1]; }
    double leftPadding() const { return m_paddings[0]; }
    double rightPadding() const { return m_paddings[2]; }
    double bottomPadding() const { return m_paddings[3]; }
    double topInset() const { return m_insets[1]; }
    double leftInset() const { return m_insets[0]; }
    double rightInset() const { return m_insets[2]; }
    double bottomInset() const { return m_insets[3]; }
    // True when the picture is a nine-patch file that was read with its marks.
    bool isNinePatch() const { return m_ninePatch; }
    const std::vector<OvSornStretchRun>& stretchColumns() const { return m_columns; }
    const std::vector<OvSornStretchRun>& stretchRows() const { return m_rows; }

    void paint(OvSornPainter& painter) const override;

protected:
    void pictureChanged() override;

private:
    double m_paddings[4] = {0, 0, 0, 0}; // left, top, right, bottom
    double m_insets[4] = {0, 0, 0, 0};
    bool m_ninePatch = false;
    std::vector<OvSornStretchRun> m_columns; // in picture pixels, relative to the content
    std::vector<OvSornStretchRun> m_rows;
};
