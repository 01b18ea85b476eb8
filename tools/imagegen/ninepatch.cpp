#include "ninepatch.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace imagegen {

namespace {

class Border {
public:
    Border(int width, int height, std::vector<std::uint8_t>& pixels)
        : m_width(width), m_height(height), m_pixels(pixels) {}

    int fileWidth() const { return m_width + 2; }
    int fileHeight() const { return m_height + 2; }

    void set(int x, int y, Colour c) {
        std::uint8_t* p =
            &m_pixels[(std::size_t(y) * std::size_t(fileWidth()) + std::size_t(x)) * 4];
        p[0] = c.r;
        p[1] = c.g;
        p[2] = c.b;
        p[3] = c.a;
    }

    // Marks along a border line: `horizontal` lines are the top and bottom rows (position is
    // a content column), the others the left and right columns. `line` is 0 or the last index.
    void run(bool horizontal, int line, Run r, int scale, Colour colour, bool jitter) {
        const double from = r.from * scale, to = r.to * scale;
        const int limit = horizontal ? m_width : m_height;
        const int first = std::max(0, int(std::floor(from)));
        const int last = std::min(limit, int(std::ceil(to)));
        for (int p = first; p < last; ++p) {
            const double coverage = std::min(p + 1.0, to) - std::max(double(p), from);
            Colour c = colour;
            // A run end that covers part of a pixel is drawn with alpha below the mark threshold.
            if (coverage < 1.0 - 1e-9) c.a = std::uint8_t(std::floor(coverage * 255.0));
            if (jitter) c.r = std::uint8_t(c.r - (p - first) % (scale == 4 ? 3 : 2));
            if (horizontal)
                set(1 + p, line, c);
            else
                set(line, 1 + p, c);
        }
    }

private:
    int m_width, m_height;
    std::vector<std::uint8_t>& m_pixels;
};

// Faint pixels of a drawer's shadow in the border lines across the shadow side, and in the
// two corners on that side.
void drawShadowBleed(Border& b, Side side, int width1x, int height1x, int scale) {
    static constexpr std::array<std::uint8_t, 4> shadow{25, 14, 6, 2};
    const bool acrossRows =
        side == Side::Top || side == Side::Bottom; // bleed into left/right columns
    const int length = acrossRows ? height1x : width1x;
    const int panel = length - 10;
    const int lastX = b.fileWidth() - 1, lastY = b.fileHeight() - 1;
    for (int t = panel; t < length; ++t) {
        const int index = t - panel - 1;
        const std::uint8_t alpha = t == panel                   ? 26
                                   : index < int(shadow.size()) ? shadow[std::size_t(index)]
                                                                : 0;
        if (alpha == 0) continue;
        const int pos = (side == Side::Bottom || side == Side::Right) ? t : length - 1 - t;
        for (int d = pos * scale; d < (pos + 1) * scale; ++d) {
            const Colour c = palette::black.withAlpha(alpha);
            if (acrossRows) {
                b.set(0, 1 + d, c);
                b.set(lastX, 1 + d, c);
            } else {
                b.set(1 + d, 0, c);
                b.set(1 + d, lastY, c);
            }
        }
    }
    const Colour corner = palette::black.withAlpha(1);
    const bool far = side == Side::Bottom || side == Side::Right;
    if (acrossRows) {
        b.set(0, far ? lastY : 0, corner);
        b.set(lastX, far ? lastY : 0, corner);
    } else {
        b.set(far ? lastX : 0, 0, corner);
        b.set(far ? lastX : 0, lastY, corner);
    }
}

} // namespace

std::vector<std::uint8_t> withMarkBorder(const Form& form, int scale, int width, int height,
                                         const std::vector<std::uint8_t>& picture) {
    const int fw = width + 2, fh = height + 2;
    std::vector<std::uint8_t> out(std::size_t(fw) * std::size_t(fh) * 4, 0);
    for (int y = 0; y < height; ++y)
        std::copy_n(&picture[std::size_t(y) * std::size_t(width) * 4], std::size_t(width) * 4,
                    &out[(std::size_t(y + 1) * std::size_t(fw) + 1) * 4]);

    const Marks& m = form.marks;
    const MarkStyle& style = m.style;
    Border border(width, height, out);
    if (style.shadow) drawShadowBleed(border, *style.shadow, form.width, form.height, scale);

    const Colour black = palette::black.withAlpha(style.blackAlpha);
    const Colour red = palette::markRed.withAlpha(style.redAlpha);
    for (const Run& r : m.stretchColumns)
        border.run(true, 0, r, scale, black, false);
    for (const Run& r : m.stretchRows)
        border.run(false, 0, r, scale, black, false);

    const double w = form.width, h = form.height;
    const Edges& in = m.insets;
    if (m.paddings) {
        const Edges& p = *m.paddings;
        border.run(true, fh - 1, {in.left + p.left, w - in.right - p.right}, scale, black, false);
        border.run(false, fw - 1, {in.top + p.top, h - in.bottom - p.bottom}, scale, black, false);
    }
    if (in.left > 0) border.run(true, fh - 1, {0, in.left}, scale, red, style.redJitter);
    if (in.right > 0) border.run(true, fh - 1, {w - in.right, w}, scale, red, style.redJitter);
    if (in.top > 0) border.run(false, fw - 1, {0, in.top}, scale, red, style.redJitter);
    if (in.bottom > 0) border.run(false, fw - 1, {h - in.bottom, h}, scale, red, style.redJitter);
    if (style.redCornerBottomLeft) border.set(0, fh - 1, palette::markRed);
    return out;
}

} // namespace imagegen
