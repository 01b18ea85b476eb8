#include "table.h"

namespace imagegen {

namespace {

using namespace palette;
using namespace pictures;

Run runs1(int from, int to) {
    return {double(from), double(to) + 1};
} // inclusive 1x positions

std::vector<Run> runs(std::initializer_list<std::pair<int, int>> list) {
    std::vector<Run> out;
    for (auto [from, to] : list)
        out.push_back(runs1(from, to));
    return out;
}

Marks marks(std::vector<Run> columns, std::vector<Run> rows, std::optional<Edges> paddings,
            Edges insets = {}, MarkStyle style = {}) {
    return {std::move(columns), std::move(rows), paddings, insets, style};
}

Edges edges(double l, double t, double r, double b) {
    return {l, t, r, b};
}
Edges all(double v) {
    return {v, v, v, v};
}

Form nine(std::string base, int w, int h, Marks m, std::vector<Variant> variants) {
    return {std::move(base), Kind::NinePatch, w, h, std::move(m), std::move(variants), {}};
}

Form plain(std::string base, int w, int h, std::vector<Variant> variants) {
    return {std::move(base), Kind::Plain, w, h, {}, std::move(variants), {}};
}

Form animation(std::string base, int w, int h, Animation anim) {
    return {std::move(base), Kind::Animation, w, h, {}, {{"", empty()}}, std::move(anim)};
}

// The fills of indicators and switch tracks, by state suffix.
std::vector<Variant> indicatorSet(const std::function<Picture(Colour, bool checked)>& shape,
                                  bool partiallyChecked) {
    std::vector<Variant> v{
        {"", shape(indicator, false)},
        {"checked", shape(accent, true)},
        {"checked-focused", shape(accentLight, true)},
        {"checked-hovered", shape(accentLight, true)},
        {"checked-pressed", shape(accentDark, true)},
        {"disabled", shape(pale, false)},
        {"focused", shape(indicatorLight, false)},
        {"hovered", shape(indicatorLight, false)},
        {"pressed", shape(neutral, false)},
    };
    if (partiallyChecked) {
        auto bar = [](Colour c) { return checkIndicator(c, Glyph::Bar); };
        v.push_back({"partially-checked", bar(accent)});
        v.push_back({"partially-checked-focused", bar(accentLight)});
        v.push_back({"partially-checked-hovered", bar(accentLight)});
        v.push_back({"partially-checked-pressed", bar(accentDark)});
    }
    return v;
}

std::vector<Variant> checkSet(bool partiallyChecked) {
    return indicatorSet(
        [](Colour c, bool checked) {
            return checkIndicator(c, checked ? Glyph::Check : Glyph::None);
        },
        partiallyChecked);
}

std::vector<Variant> radioSet() {
    return indicatorSet([](Colour c, bool checked) { return radioIndicator(c, checked); }, false);
}

std::vector<Variant> switchSet() {
    return indicatorSet([](Colour c, bool) { return switchIndicator(c); }, false);
}

std::vector<Variant> handleSet() {
    return {{"", switchHandle(white)},
            {"disabled", switchHandle(faint)},
            {"pressed", switchHandle(faint)}};
}

std::vector<Variant> sliderHandleSet() {
    return {
        {"", sliderHandle(white, rim)},
        {"disabled", sliderHandle(faint, rim)},
        {"focused", sliderHandle(white, accent)},
        {"focused-hovered", sliderHandle(faint, accent)},
        {"focused-pressed", sliderHandle(faint, accent)},
        {"hovered", sliderHandle(faint, rim)},
        {"pressed", sliderHandle(faint, rim)},
    };
}

std::vector<Variant> delegateSet(bool highlighted) {
    std::vector<Variant> v{
        {"", fill(white)},        {"disabled", fill(faint)}, {"focused", fill(pale)},
        {"hovered", fill(white)}, {"pressed", fill(pale)},
    };
    if (highlighted) v.push_back({"highlighted", fill(indicator)});
    return v;
}

std::vector<Variant> overlaySet() {
    return {{"", fill(overlay)}, {"modal", fill(modalOverlay)}};
}

Marks delegateMarks() {
    return marks(runs({{0, 20}}), runs({{0, 12}}), edges(10, 6, 10, 6));
}
Marks buttonMarks() {
    return marks(runs({{4, 39}}), runs({{4, 27}}), edges(12, 6, 12, 6));
}
Marks popupMarks(double horizontal, double vertical) {
    return marks(runs({{10, 32}}), runs({{11, 23}}),
                 edges(horizontal, vertical, horizontal, vertical), all(6));
}
Picture popupPanel() {
    return shadowedPanel(31, 21, 4, white, pale, 17, 3);
}

Marks drawerMarks(std::vector<Run> columns, std::vector<Run> rows, Edges paddings, Edges insets,
                  Side shadow, bool translucent) {
    MarkStyle style;
    style.shadow = shadow;
    if (translucent) {
        style.blackAlpha = 232;
        style.redAlpha = 230;
        style.redJitter = true;
    }
    return marks(std::move(columns), std::move(rows), paddings, insets, style);
}

Marks trackMarks(bool vertical) {
    auto along = runs({{3, 196}}), across = runs({{0, 7}, {14, 21}});
    return vertical ? marks(across, along, std::nullopt) : marks(along, across, std::nullopt);
}

Marks trackFillMarks(bool vertical) {
    auto along = runs({{3, 3}}), across = runs({{0, 0}, {7, 7}});
    return vertical ? marks(across, along, std::nullopt) : marks(along, across, std::nullopt);
}

std::vector<Form> sliderForms(const std::string& control) {
    std::vector<Form> forms;
    for (bool vertical : {false, true}) {
        const std::string dir = vertical ? "vertical" : "horizontal";
        forms.push_back(nine(control + "-background", vertical ? 22 : 200, vertical ? 200 : 22,
                             trackMarks(vertical), {{dir, track(vertical, pale)}}));
        forms.push_back(nine(control + "-progress", vertical ? 8 : 7, vertical ? 7 : 8,
                             trackFillMarks(vertical),
                             {{dir, trackFill(vertical, accent)},
                              {dir + "-disabled", trackFill(vertical, neutral)}}));
    }
    forms.push_back(plain(control + "-handle", 22, 22, sliderHandleSet()));
    return forms;
}

std::vector<Form> spinIndicatorForms() {
    std::vector<Form> forms;
    for (bool up : {true, false}) {
        for (bool mirrored : {false, true}) {
            const bool fixedRight = up != mirrored; // the rounded corners keep their size
            auto columns = fixedRight ? runs({{0, 27}}) : runs({{2, 29}});
            auto rows = up ? runs({{2, 9}, {20, 27}}) : runs({{2, 13}, {16, 27}});
            std::vector<Variant> variants;
            for (bool editable : {false, true}) {
                const Colour fills[4] = {
                    editable ? accent : neutral, editable ? accentLight : neutralLight,
                    editable ? accentLight : neutralLight, editable ? accentDark : neutralDark};
                const char* states[4] = {"", "-focused", "-hovered", "-pressed"};
                for (int i = 0; i < 4; ++i) {
                    std::string name = std::string(up ? "up" : "down") +
                                       (editable ? "-editable" : "") +
                                       (mirrored ? "-mirrored" : "") + states[i];
                    variants.push_back({name, spinIndicator(fills[i], up, mirrored)});
                }
            }
            variants.push_back(
                {std::string(up ? "up" : "down") + (mirrored ? "-mirrored" : "") + "-disabled",
                 spinIndicator(pale, up, mirrored)});
            forms.push_back(nine("spinbox-indicator", 30, 30, marks(columns, rows, std::nullopt),
                                 std::move(variants)));
        }
    }
    return forms;
}

std::vector<Form> buildTable() {
    std::vector<Form> t;
    auto add = [&t](std::vector<Form> forms) {
        for (auto& f : forms)
            t.push_back(std::move(f));
    };

    // Buttons.
    auto r4 = [](Colour c) { return rounded(4, c); };
    t.push_back(nine("button-background", 44, 32, buttonMarks(),
                     {
                         {"", r4(neutral)},
                         {"checked", r4(neutralDark)},
                         {"checked-disabled", r4(pale)},
                         {"checked-focused", r4(neutralMid)},
                         {"checked-hovered", r4(neutralMid)},
                         {"disabled", r4(pale)},
                         {"flat", empty()},
                         {"flat-checked", r4(pale)},
                         {"flat-checked-pressed", r4(pale)},
                         {"flat-disabled", empty()},
                         {"flat-highlighted", empty()},
                         {"flat-highlighted-checked", r4(pale)},
                         {"flat-highlighted-pressed", r4(pale)},
                         {"flat-hovered", r4(pale)},
                         {"flat-pressed", r4(pale)},
                         {"focused", r4(neutralLight)},
                         {"highlighted", r4(accent)},
                         {"highlighted-checked", r4(accentDark)},
                         {"highlighted-disabled", r4(pale)},
                         {"highlighted-focused", r4(accentLight)},
                         {"highlighted-hovered", r4(accentLight)},
                         {"highlighted-pressed", r4(accentDark)},
                         {"hovered", r4(neutralLight)},
                         {"pressed", r4(neutralDark)},
                     }));
    t.push_back(nine("delaybutton-background", 44, 32, buttonMarks(),
                     {
                         {"", r4(neutral)},
                         {"checked", r4(neutralDark)},
                         {"checked-focused", r4(neutralMid)},
                         {"checked-hovered", r4(neutralMid)},
                         {"disabled", r4(pale)},
                         {"disabled-checked", r4(pale)},
                         {"focused", r4(indicator)},
                         {"hovered", r4(neutralLight)},
                         {"pressed", r4(neutralDark)},
                     }));
    t.push_back(nine("delaybutton-mask", 44, 32, buttonMarks(), {{"", r4(mask)}}));
    t.push_back(nine(
        "delaybutton-progress", 44, 32, marks(runs({{4, 39}}), runs({{4, 27}}), edges(0, 0, 0, 0)),
        {{"", area(0, 28, 44, 4, accentDark)}, {"disabled", area(0, 28, 44, 4, neutral)}}));
    t.push_back(plain("roundbutton-background", 40, 40,
                      {
                          {"", disc(neutral)},
                          {"checked", disc(neutralDark)},
                          {"checked-focused", disc(neutralMid)},
                          {"checked-hovered", disc(neutralMid)},
                          {"disabled", disc(pale)},
                          {"disabled-checked", disc(pale)},
                          {"focused", disc(neutralLight)},
                          {"highlighted", disc(accent)},
                          {"highlighted-focused", disc(accentLight)},
                          {"highlighted-hovered", disc(accentLight)},
                          {"highlighted-pressed", disc(accentDark)},
                          {"hovered", disc(neutralLight)},
                          {"pressed", disc(neutralDark)},
                      }));
    t.push_back(nine("toolbutton-background", 25, 32,
                     marks(runs({{0, 24}}), runs({{0, 31}}), edges(12, 6, 12, 6)),
                     {
                         {"", fill(accent)},
                         {"checked", fill(accentDark)},
                         {"checked-focused", fill(accentDark)},
                         {"checked-hovered", fill(accentDark)},
                         {"disabled-checked", fill(accentDark)},
                         {"focused", fill(accentDark)},
                         {"hovered", fill(accentDark)},
                         {"pressed", fill(accentDark)},
                     }));
    t.push_back(nine("tabbutton-background", 40, 32,
                     marks(runs({{1, 38}}), runs({{1, 30}}), edges(19, 10, 19, 10)),
                     {
                         {"", fill(neutral)},
                         {"checked", fill(accent)},
                         {"disabled", fill(pale)},
                         {"disabled-checked", fill(pale)},
                         {"hovered", fill(neutralLight)},
                         {"pressed", fill(neutralDark)},
                     }));

    // Indicators, switches and delegates.
    t.push_back(plain("checkbox-indicator", 20, 20, checkSet(true)));
    t.push_back(plain("checkdelegate-indicator", 20, 20, checkSet(true)));
    t.push_back(plain("menuitem-indicator", 20, 20, checkSet(false)));
    t.push_back(plain("radiobutton-indicator", 20, 20, radioSet()));
    t.push_back(plain("radiodelegate-indicator", 20, 20, radioSet()));
    t.push_back(plain("switch-indicator", 52, 26, switchSet()));
    t.push_back(plain("switchdelegate-indicator", 52, 26, switchSet()));
    t.push_back(plain("switch-handle", 26, 26, handleSet()));
    t.push_back(plain("switchdelegate-handle", 26, 26, handleSet()));
    for (const char* base : {"checkdelegate-background", "itemdelegate-background",
                             "radiodelegate-background", "swipedelegate-background"})
        t.push_back(nine(base, 21, 13, delegateMarks(), delegateSet(true)));
    t.push_back(nine("switchdelegate-background", 21, 13, delegateMarks(), delegateSet(false)));
    t.push_back(nine("menuitem-background", 41, 11,
                     marks(runs({{0, 40}}), runs({{0, 10}}), edges(20, 5, 20, 5)),
                     {{"", empty()}, {"highlighted", fill(pale)}}));
    t.push_back(plain("menuitem-arrow", 6, 11,
                      {
                          {"", menuArrow(neutralDark, false)},
                          {"disabled", menuArrow(pale, false)},
                          {"mirrored", menuArrow(neutralDark, true)},
                          {"mirrored-disabled", menuArrow(pale, true)},
                      }));

    // Input controls.
    t.push_back(nine("combobox-background", 120, 32,
                     marks(runs({{4, 115}}), runs({{5, 27}}), edges(12, 6, 12, 6)),
                     {
                         {"", r4(neutral)},
                         {"disabled", r4(pale)},
                         {"editable", framed(4, neutral, white)},
                         {"editable-disabled", r4(faint)},
                         {"editable-focused", framed(4, accentLight, white)},
                         {"focused", r4(neutralLight)},
                         {"hovered", r4(neutralLight)},
                         {"open", r4(neutralDark)},
                         {"pressed", r4(neutralDark)},
                     }));
    t.push_back(plain("combobox-indicator", 32, 32,
                      {
                          {"", comboArrow(white)},
                          {"disabled", comboArrow(white.withAlpha(179))},
                          {"editable", comboBlock(accent, false)},
                          {"editable-disabled", comboBlock(pale, false)},
                          {"editable-mirrored", comboBlock(accent, true)},
                          {"editable-mirrored-disabled", comboBlock(pale, true)},
                      }));
    t.push_back(nine("combobox-popup", 43, 33, popupMarks(1, 1), {{"", popupPanel()}}));
    t.push_back(nine("spinbox-background", 120, 30,
                     marks(runs({{4, 115}}), runs({{4, 25}}), edges(14.5, 8, 14.5, 8)),
                     {
                         {"", framed(4, pale, white)},
                         {"disabled", r4(faint)},
                         {"editable", framed(4, neutral, white)},
                         {"focused", framed(4, accentLight, white)},
                     }));
    add(spinIndicatorForms());
    for (auto [base, width, columns] : {std::tuple{"textarea-background", 28, 23},
                                        std::tuple{"textfield-background", 120, 115}}) {
        t.push_back(nine(base, width, 22,
                         marks(runs({{4, columns}}), runs({{4, 17}}), edges(12, 8, 12, 8)),
                         {
                             {"", framed(4, neutral, white)},
                             {"disabled", r4(pale)},
                             {"focused", framed(4, accentLight, white)},
                         }));
    }

    // Range and indicator controls.
    add(sliderForms("slider"));
    add(sliderForms("rangeslider"));
    t.push_back(plain("dial-background", 160, 160,
                      {
                          {"", dialRing(neutral)},
                          {"disabled", dialRing(pale)},
                          {"focused", dialRing(accent)},
                      }));
    t.push_back(plain("dial-handle", 10, 5,
                      {
                          {"", dialHandle(neutral)},
                          {"disabled", dialHandle(pale)},
                          {"focused", dialHandle(accent)},
                          {"focused-hovered", dialHandle(accentLight)},
                          {"focused-pressed", dialHandle(accentDark)},
                          {"hovered", dialHandle(neutralLight)},
                          {"pressed", dialHandle(neutralDark)},
                      }));
    t.push_back(nine("progressbar-background", 200, 20,
                     marks(runs({{6, 193}}), runs({{6, 14}}), edges(0, 0, 0, 0)),
                     {{"", r4(pale)}}));
    t.push_back(nine("progressbar-mask", 9, 20,
                     marks(runs({{4, 4}}), runs({{4, 15}}), edges(0, 0, 0, 0)), {{"", r4(mask)}}));
    t.push_back(plain("progressbar-progress", 1, 20, {{"", fill(accent)}}));
    t.push_back(animation("progressbar-animation", 200, 20, {30, 32, stripesFrame}));
    t.push_back(animation("busyindicator-animation", 40, 40, {30, 16, busyFrame}));
    t.push_back(plain("pageindicator-delegate", 20, 20,
                      {
                          {"", pageDot(pale)},
                          {"current", pageDot(neutral)},
                          {"disabled", pageDot(faint)},
                          {"disabled-current", pageDot(faint)},
                          {"pressed", pageDot(neutral)},
                      }));
    t.push_back(plain("scrollbar-handle", 3, 3, {{"", fill(indicator)}, {"disabled", fill(pale)}}));
    t.push_back(plain("scrollbar-handle", 8, 8,
                      {
                          {"interactive", fill(indicator)},
                          {"interactive-disabled", fill(pale)},
                          {"interactive-hovered", fill(neutral)},
                          {"interactive-pressed", fill(neutralMid)},
                      }));
    t.push_back(plain("scrollindicator-handle", 3, 3, {{"", fill(indicator)}}));
    t.push_back(plain("splitview-handle", 6, 6,
                      {
                          {"", fill(indicator)},
                          {"disabled", fill(pale)},
                          {"hovered", fill(neutral)},
                          {"pressed", fill(neutralMid)},
                      }));

    // Containers, popups and views.
    for (const char* base : {"applicationwindow-background", "page-background"})
        t.push_back(plain(base, 1, 1, {{"", fill(white)}}));
    for (const char* base :
         {"applicationwindow-overlay", "dialog-overlay", "drawer-overlay", "popup-overlay"})
        t.push_back(plain(base, 1, 1, overlaySet()));
    for (const char* base : {"frame-background", "groupbox-background"})
        t.push_back(nine(base, 21, 21, marks(runs({{4, 16}}), runs({{4, 16}}), all(10)),
                         {{"", framed(4, pale, white)}}));
    t.push_back(nine("groupbox-title", 21, 21, marks(runs({{1, 19}}), runs({{1, 19}}), all(10)),
                     {{"", empty()}}));
    t.push_back(nine("pane-background", 21, 21, marks(runs({{0, 20}}), runs({{0, 20}}), all(10)),
                     {{"", fill(white)}}));
    for (const char* base : {"popup-background", "dialog-background"})
        t.push_back(nine(base, 43, 33, popupMarks(15, 10), {{"", popupPanel()}}));
    {
        MarkStyle translucent;
        translucent.blackAlpha = 230;
        t.push_back(nine("dialogbuttonbox-background", 13, 13,
                         marks(runs({{0, 12}}), runs({{0, 12}}), all(6), {}, translucent),
                         {{"", empty()}}));
    }
    t.push_back(nine("drawer-background", 56, 46,
                     drawerMarks(runs({{0, 55}}), runs({{0, 35}}), edges(0, 0, 0, 1),
                                 edges(0, 0, 0, 9), Side::Bottom, false),
                     {{"top", drawer(Side::Bottom)}}));
    t.push_back(nine("drawer-background", 56, 46,
                     drawerMarks(runs({{0, 45}}), runs({{0, 45}}), edges(0, 0, 1, 0),
                                 edges(0, 0, 9, 0), Side::Right, false),
                     {{"left", drawer(Side::Right)}}));
    t.push_back(nine("drawer-background", 56, 46,
                     drawerMarks(runs({{10, 55}}), runs({{0, 45}}), edges(1, 0, 0, 0),
                                 edges(9, 0, 0, 0), Side::Left, true),
                     {{"right", drawer(Side::Left)}}));
    t.push_back(nine("drawer-background", 56, 46,
                     drawerMarks(runs({{0, 55}}), runs({{10, 45}}), edges(0, 1, 0, 0),
                                 edges(0, 9, 0, 0), Side::Top, true),
                     {{"bottom", drawer(Side::Top)}}));
    {
        MarkStyle corner;
        corner.redCornerBottomLeft = true;
        t.push_back(nine("menu-background", 224, 56,
                         marks(runs({{20, 203}}), runs({{17, 38}}), edges(0, 5, 0, 4),
                               edges(16, 13, 16, 13), corner),
                         {{"", shadowedPanel(192, 30, 4, white, transparent, 21, 6)}}));
    }
    t.push_back(nine("menuseparator-separator", 1, 19,
                     marks(runs({{0, 0}}), runs({{0, 8}, {10, 18}}), std::nullopt),
                     {{"", area(0, 9, 1, 1, pale)}}));
    t.push_back(
        nine("toolseparator-separator", 32, 19,
             marks(runs({{0, 3}, {6, 25}, {28, 31}}), runs({{0, 8}, {10, 18}}), std::nullopt),
             {{"horizontal", toolSeparator(false)}}));
    t.push_back(
        nine("toolseparator-separator", 19, 32,
             marks(runs({{0, 8}, {10, 18}}), runs({{0, 3}, {6, 25}, {28, 31}}), std::nullopt),
             {{"vertical", toolSeparator(true)}}));
    t.push_back(nine("tooltip-background", 25, 31,
                     marks(runs({{8, 16}}), runs({{8, 22}}), all(8), all(4)),
                     {{"", shadowedPanel(17, 23, 4, tooltip, transparent, 0, 0)}}));
    t.push_back(plain("tabbar-background", 1, 32, {{"", fill(white)}}));
    t.push_back(plain("toolbar-background", 1, 32, {{"", fill(accent)}}));
    return t;
}

} // namespace

const std::vector<Form>& imageTable() {
    static const std::vector<Form> table = buildTable();
    return table;
}

std::string fileName(const Form& form, const Variant& variant, int scale) {
    std::string name = form.base;
    if (!variant.states.empty()) name += "-" + variant.states;
    if (scale != 1) name += "@" + std::to_string(scale) + "x";
    switch (form.kind) {
    case Kind::NinePatch:
        name += ".9.png";
        break;
    case Kind::Plain:
        name += ".png";
        break;
    case Kind::Animation:
        name += ".webp";
        break;
    }
    return name;
}

} // namespace imagegen
