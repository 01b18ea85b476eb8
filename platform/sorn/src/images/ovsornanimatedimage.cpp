#include <orva/sorn/ovsornanimatedimage.h>

#include <orva/core/ovwarning.h>

#include <orva/sorn/ovsornanimationclock.h>
#include <orva/sorn/ovsornpainter.h>

#include "imagefill.h"

#include <limits>

namespace {

// The whole milliseconds of a position, saturated at the largest a long long holds.
long long wholeMilliseconds(double position) {
    if (!(position > 0)) return 0;
    if (position >= 9223372036854775807.0) return std::numeric_limits<long long>::max();
    return static_cast<long long>(position);
}

} // namespace

const OvMetaObject OvSornAnimatedImage::staticMetaObject = [] {
    OvMetaObjectBuilder b("OvSornAnimatedImage", &OvSornItem::staticMetaObject);
    b.classInfo("TEV.Element", "AnimatedImage");
    for (const char* s : {"sourceChanged", "playingChanged", "currentFrameChanged",
                          "frameCountChanged", "statusChanged", "fillModeChanged"})
        b.signal(s);
    using A = OvSornAnimatedImage;
    b.property<A, OvUrl, &A::source>("source", &A::setSource, "sourceChanged");
    b.property<A, bool, &A::isPlaying>("playing", &A::setPlaying, "playingChanged");
    b.property<A, int, &A::currentFrame>("currentFrame", &A::setCurrentFrame,
                                         "currentFrameChanged");
    b.property<A, int, &A::frameCount>("frameCount", nullptr, "frameCountChanged");
    OvMetaObject::PropertyData status;
    status.name = "status";
    status.type = &OvMetaType::fromType<int>;
    status.flags |= OvMetaObject::EnumOrFlag;
    status.notifySignal = StatusChanged;
    status.read = [](const OvObject* o, void* v) {
        *static_cast<int*>(v) = static_cast<const A*>(o)->status();
    };
    b.property(std::move(status));
    OvMetaObject::PropertyData fill;
    fill.name = "fillMode";
    fill.type = &OvMetaType::fromType<int>;
    fill.flags |= OvMetaObject::Writable | OvMetaObject::EnumOrFlag;
    fill.notifySignal = FillModeChanged;
    fill.read = [](const OvObject* o, void* v) {
        *static_cast<int*>(v) = static_cast<const A*>(o)->fillMode();
    };
    fill.write = [](OvObject* o, const void* v) {
        static_cast<A*>(o)->setFillMode(
            static_cast<OvSornImage::FillMode>(*static_cast<const int*>(v)));
    };
    b.property(std::move(fill));
    return b.build();
}();
OV_OBJECT_IMPL(OvSornAnimatedImage, OvSornItem)

OvSornAnimatedImage::OvSornAnimatedImage(OvSornItem* parent, OvSornAnimationClock* clock)
    : OvSornItem(parent) {
    if (!clock) clock = OvSornAnimationClock::instance();
    OvObject::connect(clock, clock->metaObject()->indexOfSignal("advanced"), this,
                      [this](void** argv) { advance(*static_cast<double*>(argv[1])); });
}

void OvSornAnimatedImage::setSource(const OvUrl& source) {
    if (source == m_source) return;
    m_source = source;
    notifyAnimated(SourceChanged);
    const int oldCount = frameCount();
    OvSornImage::Status status = OvSornImage::Null;
    m_animation = OvAnimatedImage();
    if (!source.isEmpty()) {
        const OvAnimatedImage::Result r = OvAnimatedImage::read(source, m_animation);
        status = r.ok() ? OvSornImage::Ready : OvSornImage::Error;
        if (!r.ok()) {
            const std::string where = source.toString().toStdString();
            ovWarningOnce("picture:" + where, "cannot load animation " + where + ": " + r.message);
        }
    }
    m_position = 0;
    if (m_animation.isNull())
        setImplicitSize(0, 0);
    else
        setImplicitSize(m_animation.width() / m_animation.devicePixelRatio(),
                        m_animation.height() / m_animation.devicePixelRatio());
    if (oldCount != frameCount()) notifyAnimated(FrameCountChanged);
    setFrame(0);
    if (status != m_status) {
        m_status = status;
        notifyAnimated(StatusChanged);
    }
}

void OvSornAnimatedImage::setPlaying(bool playing) {
    if (playing == m_playing) return;
    m_playing = playing;
    notifyAnimated(PlayingChanged);
}

void OvSornAnimatedImage::setCurrentFrame(int frame) {
    if (m_animation.isNull() || frame < 0 || frame >= frameCount()) return;
    long long start = 0;
    for (int i = 0; i < frame; ++i)
        start += m_animation.frameDuration(i);
    m_position = double(start);
    setFrame(frame);
}

void OvSornAnimatedImage::setFillMode(OvSornImage::FillMode mode) {
    if (mode == m_fillMode) return;
    m_fillMode = mode;
    notifyAnimated(FillModeChanged);
}

void OvSornAnimatedImage::advance(double milliseconds) {
    if (!m_playing || m_animation.isNull()) return;
    m_position += milliseconds;
    bool running = true;
    setFrame(m_animation.frameAt(wholeMilliseconds(m_position), &running));
    if (!running) setPlaying(false);
}

void OvSornAnimatedImage::setFrame(int frame) {
    if (frame < 0) frame = 0;
    if (frame == m_frame) return;
    m_frame = frame;
    notifyAnimated(CurrentFrameChanged);
}

void OvSornAnimatedImage::paint(OvSornPainter& painter) const {
    // The frame is decoded when it is first drawn.
    const OvImage picture = m_animation.frameImage(m_frame);
    if (picture.isNull()) return;
    OvSornPrivate::paintFilled(painter, picture, m_fillMode, width(), height());
}
