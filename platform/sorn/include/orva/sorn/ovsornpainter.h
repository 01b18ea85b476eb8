#pragma once
// The drawing operations items use to paint themselves, in the item's logical coordinates.
// The software renderer hands one to every item; it draws with cairo at a device scale.

#include <orva/gui/ovimage.h>
#include <orva/gui/ovrect.h>
#include <orva/sorn/ovsorncolor.h>
#include <orva/sorn/ovsornninepatch.h>

class OvSornItem;
typedef struct _cairo cairo_t;

class OvSornPainter {
public:
    // Draws on `context`, whose device pixels are `devicePixelRatio` times logical pixels.
    OvSornPainter(cairo_t* context, double devicePixelRatio);

    double devicePixelRatio() const { return m_dpr; }
    cairo_t* context() const { return m_cairo; }

    void fillRect(const OvRectF& rect, OvSornRgba color);
    void fillRoundedRect(const OvRectF& rect, double radius, OvSornRgba color);
    // A border of `width` drawn inside `rect`.
    void strokeRect(const OvRectF& rect, double radius, double width, OvSornRgba color);

    // Draws the `source` rectangle of the picture (in its pixels) into `target`.
    void drawImage(const OvImage& image, const OvRectF& source, const OvRectF& target);
    // Fills `target` with copies of the picture at its logical size along the repeated axes;
    // along the others it is stretched to the target.
    void drawImageTiled(const OvImage& image, const OvRectF& target, bool repeatX, bool repeatY);
    // Draws the `content` rectangle of the picture (in its pixels) into `target`: the stretch
    // runs (relative to the content's origin) grow or shrink, the rest keeps its size in
    // device pixels when the picture's scale equals the painter's.
    void drawNinePatch(const OvImage& image, const OvRectF& content,
                       const std::vector<OvSornStretchRun>& columns,
                       const std::vector<OvSornStretchRun>& rows, const OvRectF& target);
    // Draws `source` where `mask` is opaque: both pictures are stretched onto `target` and the
    // source's alpha is multiplied by the mask's.
    void drawMasked(const OvImage& source, const OvImage& mask, const OvRectF& target);

    // Renders the `area` of an item (in its coordinates) with its children into a picture at
    // this painter's scale. The item's own `visible`, position and opacity are not applied; its
    // children's are. Null for an empty area.
    OvImage renderItem(const OvSornItem* item, const OvRectF& area) const;

private:
    cairo_t* m_cairo;
    double m_dpr;
};
