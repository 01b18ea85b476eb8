#include "support.h"

#include <orva/gui/ovcontroltheme.h>
#include <orva/sorn/ovsornanimationclock.h>
#include <orva/sorn/ovsornitem.h>
#include <orva/sorn/ovsornpainter.h>
#include <orva/sorn/ovsorntext.h>
#include <orva/sorn/ovsornwindow.h>
#include <orva/templates/ovsorncontrol.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

namespace {

const double scales[] = {1, 1.5, 2, 3, 4};

std::vector<std::string> galleryPages() {
    std::vector<std::string> pages;
    for (const auto& entry : std::filesystem::directory_iterator(OSTREL_GALLERY_DIR))
        if (entry.path().extension() == ".tev") pages.push_back(entry.path().stem().string());
    // A directory iterator promises no order; sorting keeps the order of the tests stable.
    std::sort(pages.begin(), pages.end());
    return pages;
}

struct Size {
    double width, height;
    bool operator==(const Size&) const = default;
};

void PrintTo(const Size& s, std::ostream* out) {
    *out << s.width << "x" << s.height;
}

class GalleryAtScales : public MessageChecked<testing::TestWithParam<std::string>> {};

// Text is laid out in logical pixels: at every scale each item of a page has the implicit size
// it has at 1, and every label shown is drawn whole.
TEST_P(GalleryAtScales, LabelsStayWholeAndImplicitSizesEqual) {
    const std::string file = std::string(OSTREL_GALLERY_DIR) + "/" + GetParam() + ".tev";
    std::vector<Size> atOne;
    for (double scale : scales) {
        SCOPED_TRACE("scale " + std::to_string(scale));
        LabelsEngine labels(scale, messageLog);
        OvSornItem* root = labels.load(file);
        ASSERT_NE(root, nullptr);
        std::vector<Size> sizes;
        int labelsSeen = 0;
        for (OvSornItem* item : itemTree(root)) {
            sizes.push_back({item->implicitWidth(), item->implicitHeight()});
            auto* text = ovobject_cast<OvSornText*>(item);
            if (!text || text->text().isEmpty() || !shown(text)) continue;
            ++labelsSeen;
            EXPECT_FALSE(drawnElided(text, scale)) << "\"" << text->text().toStdString() << "\"";
        }
        EXPECT_GT(labelsSeen, 0);
        if (scale == 1)
            atOne = sizes;
        else
            EXPECT_EQ(sizes, atOne);
    }
}

struct Box {
    double left, top, right, bottom;
    bool isEmpty() const { return !(left < right && top < bottom); }
    bool contains(const Box& b, double slack) const {
        return b.left >= left - slack && b.top >= top - slack && b.right <= right + slack &&
               b.bottom <= bottom + slack;
    }
    Box intersected(const Box& b) const {
        return {std::max(left, b.left), std::max(top, b.top), std::min(right, b.right),
                std::min(bottom, b.bottom)};
    }
};

std::ostream& operator<<(std::ostream& out, const Box& b) {
    return out << "[" << b.left << "," << b.top << " " << b.right << "," << b.bottom << "]";
}

// The item's bounds in the window's coordinates (the pages place items without transforms).
Box boxInWindow(const OvSornItem* item) {
    double x = 0, y = 0;
    for (const OvSornItem* i = item; i; i = i->parentItem()) {
        x += i->x();
        y += i->y();
    }
    return {x, y, x + item->width(), y + item->height()};
}

// What the text draws, in the window: its pixels at the scale, looked for well beyond its bounds.
std::optional<Box> inkInWindow(const OvSornText* text, double scale) {
    const double mx = text->implicitWidth() + 8, my = text->implicitHeight() + 8;
    const OvRectF area{-mx, -my, text->width() + 2 * mx, text->height() + 2 * my};
    const OvImage picture = OvSornPainter(nullptr, scale).renderItem(text, area);
    int left = picture.width(), top = picture.height(), right = -1, bottom = -1;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixel(x, y) & 0xffu) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    if (right < 0) return std::nullopt;
    const Box at = boxInWindow(text);
    return Box{at.left - mx + left / scale, at.top - my + top / scale,
               at.left - mx + (right + 1) / scale, at.top - my + (bottom + 1) / scale};
}

bool drawnTransparent(const OvSornItem* item) {
    double opacity = 1;
    for (; item; item = item->parentItem())
        opacity *= item->isVisible() ? item->opacity() : 0;
    return opacity < 1.0 / 255;
}

// The items below and including `item` in the order they are drawn.
void inDrawingOrder(OvSornItem* item, std::vector<OvSornItem*>& out) {
    const std::vector<OvSornItem*> children = item->paintOrderChildItems();
    auto above = std::find_if(children.begin(), children.end(),
                              [](const OvSornItem* c) { return c->z() >= 0; });
    std::for_each(children.begin(), above, [&](OvSornItem* c) { inDrawingOrder(c, out); });
    out.push_back(item);
    std::for_each(above, children.end(), [&](OvSornItem* c) { inDrawingOrder(c, out); });
}

bool isAncestor(const OvSornItem* ancestor, const OvSornItem* item) {
    for (item = item->parentItem(); item; item = item->parentItem())
        if (item == ancestor) return true;
    return false;
}

// A page's header lines, as scripts/gallery reads them: "// size: WxH" first, then
// "// advance: MS" and "// pointer: press|move|release X,Y ...".
struct PageHeader {
    struct PointerStep {
        std::string kind;
        double x, y;
    };
    double width = 0, height = 0, advance = 0;
    std::vector<PointerStep> pointer;
};

PageHeader readHeader(const std::string& file) {
    PageHeader header;
    std::ifstream in(file);
    std::string line;
    for (int n = 1; n <= 3 && std::getline(in, line); ++n) {
        std::istringstream words(line);
        std::string slashes, key;
        char separator = 0;
        words >> slashes >> key;
        if (slashes != "//") continue;
        if (n == 1 && key == "size:") {
            words >> header.width >> separator >> header.height;
        } else if (n == 2 && key == "advance:") {
            words >> header.advance;
        } else if (key == "pointer:") {
            PageHeader::PointerStep step;
            while (words >> step.kind >> step.x >> separator >> step.y)
                header.pointer.push_back(step);
        }
    }
    return header;
}

// Each text drawn on a page, as the gallery draws it, is in the theme's font, as the controls'
// texts are; it lies within its own bounds, within every control and clipping item it lies in
// (or is clipped away whole), and within the page; no control drawn above a text covers it, and
// a text of the page itself (a caption) is clear of every control.
TEST_P(GalleryAtScales, TextsStayWithinTheirBoxesAndThePage) {
    const std::string file = std::string(OSTREL_GALLERY_DIR) + "/" + GetParam() + ".tev";
    const PageHeader header = readHeader(file);
    ASSERT_GT(header.width * header.height, 0) << file << ": no \"// size: WxH\" line";
    const Box page{0, 0, header.width, header.height};
    constexpr double slack = 1; // antialiasing and overhanging glyphs
    for (double scale : {1.0, 2.0}) {
        SCOPED_TRACE("scale " + std::to_string(scale));
        LabelsEngine labels(scale, messageLog);
        OvSornItem* root = labels.load(file);
        ASSERT_NE(root, nullptr);
        OvSornWindow window;
        window.setWidth(header.width);
        window.setHeight(header.height);
        root->setParentItem(window.contentItem());
        window.setActive(true);
        OvSornAnimationClock::instance()->advance(header.advance);
        for (const PageHeader::PointerStep& step : header.pointer) {
            if (step.kind == "press") window.pointerPress(step.x, step.y);
            if (step.kind == "move") window.pointerMove(step.x, step.y);
            if (step.kind == "release") window.pointerRelease(step.x, step.y);
        }

        const std::optional<OvFont> themeFont =
            OvControlTheme::forScope(OvSornControl::SystemScope).font;

        std::vector<OvSornItem*> drawn;
        inDrawingOrder(&window, drawn);
        std::vector<std::size_t> controls;
        for (std::size_t i = 0; i < drawn.size(); ++i)
            if (ovobject_cast<OvSornControl*>(drawn[i]) && !drawnTransparent(drawn[i]))
                controls.push_back(i);
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            auto* text = ovobject_cast<OvSornText*>(drawn[i]);
            if (!text || text->text().isEmpty() || drawnTransparent(text)) continue;
            const std::optional<Box> ink = inkInWindow(text, scale);
            if (!ink) continue;
            Box shownInk = *ink;
            std::vector<const OvSornItem*> boxes;
            bool caption = true;
            for (const OvSornItem* a = text->parentItem(); a; a = a->parentItem()) {
                const bool control = ovobject_cast<const OvSornControl*>(a) != nullptr;
                caption = caption && !control && a != window.overlay();
                if (a->clip()) shownInk = shownInk.intersected(boxInWindow(a));
                if (control || a->clip()) boxes.push_back(a);
            }
            if (shownInk.isEmpty()) continue;
            const std::string what = "\"" + text->text().toStdString() + "\" drawn at ";
            if (themeFont) {
                EXPECT_EQ(text->font().family().toStdString(), themeFont->family().toStdString())
                    << what << *ink;
            }
            EXPECT_TRUE(boxInWindow(text).contains(*ink, slack))
                << what << *ink << ", past its bounds " << boxInWindow(text);
            EXPECT_TRUE(page.contains(*ink, 0)) << what << *ink << ", past the page " << page;
            for (const OvSornItem* box : boxes)
                EXPECT_TRUE(boxInWindow(box).contains(*ink, slack))
                    << what << *ink << ", past the " << box->metaObject()->className() << " "
                    << boxInWindow(box) << " it lies in";
            for (std::size_t c : controls) {
                if ((!caption && c < i) || isAncestor(drawn[c], text)) continue;
                EXPECT_TRUE(boxInWindow(drawn[c]).intersected(shownInk).isEmpty())
                    << what << *ink << ", under or over the " << drawn[c]->metaObject()->className()
                    << " " << boxInWindow(drawn[c]);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, GalleryAtScales, testing::ValuesIn(galleryPages()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             // Test names are letters, digits and underscores.
                             std::string name = info.param;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

} // namespace
