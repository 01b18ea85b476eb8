#include <orva/ostrelimpl/ovsornninepatchimage.h>

#include <orva/core/ovwarning.h>
#include <orva/ostrel/ninepatchmarks.h>
#include <orva/sorn/ovsornpainter.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>
#include <unordered_map>

const OvMetaObject OvSornNinePatchImage::staticMetaObject = [] {
    OvMetaObjectBuilder b("OvSornNinePatchImage", &OvSornImage::staticMetaObject);
    b.classInfo("TEV.Element", "NinePatchImage");
    b.signal("metricsChanged");
    using N = OvSornNinePatchImage;
    b.property<N, double, &N::topPadding>("topPadding", nullptr, "metricsChanged");
    b.property<N, double, &N::leftPadding>("leftPadding", nullptr, "metricsChanged");
    b.property<N, double, &N::rightPadding>("rightPadding", nullptr, "metricsChanged");
    b.property<N, double, &N::bottomPadding>("bottomPadding", nullptr, "metricsChanged");
    b.property<N, double, &N::topInset>("topInset", nullptr, "metricsChanged");
    b.property<N, double, &N::leftInset>("leftInset", nullptr, "metricsChanged");
    b.property<N, double, &N::rightInset>("rightInset", nullptr, "metricsChanged");
    b.property<N, double, &N::bottomInset>("bottomInset", nullptr, "metricsChanged");
    return b.build();
}();
OV_OBJECT_IMPL(OvSornNinePatchImage, OvSornImage)

OvSornNinePatchImage::OvSornNinePatchImage(OvSornItem* parent) : OvSornImage(parent) {}

namespace {

// Fills `runs` in place: an item switching between pictures keeps its vectors' storage.
void toPicturePixels(const std::vector<orva::ostrel::MarkSpan>& spans, int scale,
                     std::vector<OvSornStretchRun>& runs) {
    runs.clear();
    for (const auto& s : spans)
        runs.push_back({std::round(s.start * scale), std::round(s.length * scale)});
}

// The marks of each picture by its pixels: every item showing the same file shares the decoded
// picture, so its marks are read once. Safe from any thread.
std::shared_ptr<const orva::ostrel::NinePatchMarks> marksOf(const OvImage& picture, int scale) {
    static std::mutex lock;
    static std::unordered_map<std::uint64_t, std::shared_ptr<const orva::ostrel::NinePatchMarks>>
        known[4];
    constexpr std::size_t mostKnown = 4096; // marks are small; past this the table starts over
    const std::size_t table =
        std::size_t(scale >= 1 && scale <= 4 ? scale - 1 : 0); // as the reader counts it
    {
        std::lock_guard guard(lock);
        auto it = known[table].find(picture.cacheKey());
        if (it != known[table].end()) return it->second;
    }
    const orva::ostrel::RgbaImage rgba{
        picture.width(), picture.height(),
        std::vector<std::uint8_t>(picture.constBits(),
                                  picture.constBits() + std::size_t(picture.bytesPerLine()) *
                                                            std::size_t(picture.height()))};
    auto marks = std::make_shared<const orva::ostrel::NinePatchMarks>(
        orva::ostrel::readNinePatchMarks(rgba, scale));
    std::lock_guard guard(lock);
    if (known[table].size() >= mostKnown) known[table].clear();
    known[table][picture.cacheKey()] = marks;
    return marks;
}

bool isNinePatchFile(const OvUrl& source) {
    return source.path().view().ends_with(u".9.png");
}

} // namespace

void OvSornNinePatchImage::pictureChanged() {
    double paddings[4] = {0, 0, 0, 0}, insets[4] = {0, 0, 0, 0};
    m_ninePatch = false;
    m_columns.clear();
    m_rows.clear();
    const OvImage& picture = this->picture();
    double implicitW = 0, implicitH = 0;
    if (!picture.isNull()) {
        const double dpr = picture.devicePixelRatio();
        implicitW = picture.width() / dpr;
        implicitH = picture.height() / dpr;
        if (isNinePatchFile(source())) {
            const int scale = int(dpr);
            const orva::ostrel::NinePatchMarks& marks = *marksOf(picture, scale);
            if (!marks.problems.empty()) {
                const std::string where = source().toString().toStdString();
                std::string text = "nine-patch image " + where + ": ";
                for (std::size_t i = 0; i < marks.problems.size(); ++i)
                    text += (i ? "; " : "") + marks.problems[i];
                ovWarningOnce("marks:" + where, text);
            }
            m_ninePatch = marks.width > 0 && marks.height > 0;
            implicitW = marks.width;
            implicitH = marks.height;
            if (m_ninePatch) {
                const auto& p = marks.paddings;
                const auto& i = marks.insets;
                paddings[0] = p.left, paddings[1] = p.top, paddings[2] = p.right,
                paddings[3] = p.bottom;
                insets[0] = i.left, insets[1] = i.top, insets[2] = i.right, insets[3] = i.bottom;
                toPicturePixels(marks.stretchColumns, scale, m_columns);
                toPicturePixels(marks.stretchRows, scale, m_rows);
            }
        }
    }
    bool changed = false;
    for (int k = 0; k < 4; ++k) {
        changed |= paddings[k] != m_paddings[k] || insets[k] != m_insets[k];
        m_paddings[k] = paddings[k];
        m_insets[k] = insets[k];
    }
    setImplicitSize(implicitW, implicitH);
    if (changed) OvMetaObject::activate(this, &staticMetaObject, MetricsChanged, nullptr);
}

void OvSornNinePatchImage::paint(OvSornPainter& painter) const {
    const OvImage& picture = this->picture();
    if (picture.isNull()) return;
    if (!m_ninePatch) {
        if (!isNinePatchFile(source())) OvSornImage::paint(painter);
        return;
    }
    painter.drawNinePatch(picture,
                          {1, 1, double(picture.width() - 2), double(picture.height() - 2)},
                          m_columns, m_rows, {0, 0, width(), height()});
}
