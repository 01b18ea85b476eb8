#pragma once
// An item that plays an animated picture (animated WebP) from its `source` URL, following an
// animation clock. Its size and timing come from the file's header; a frame is decoded when
// the item is first drawn showing it (items of one file share the decoded frames).

#include <orva/core/ovurl.h>
#include <orva/gui/ovanimatedimage.h>
#include <orva/sorn/ovsornimage.h>

class OvSornAnimationClock;

class OvSornAnimatedImage : public OvSornItem {
    OV_OBJECT
public:
    enum Signal {
        SourceChanged,
        PlayingChanged,
        CurrentFrameChanged,
        FrameCountChanged,
        StatusChanged,
        FillModeChanged,
        SignalCount
    };

    // Follows `clock`, the process-wide clock when null.
    explicit OvSornAnimatedImage(OvSornItem* parent = nullptr,
                                 OvSornAnimationClock* clock = nullptr);

    OvUrl source() const { return m_source; }
    void setSource(const OvUrl& source); // starts again at frame 0
    bool isPlaying() const { return m_playing; }
    void setPlaying(bool playing);
    int currentFrame() const { return m_frame; }
    void setCurrentFrame(int frame); // jumps there; the animation goes on from that frame
    int frameCount() const { return m_animation.frameCount(); }
    OvSornImage::Status status() const { return m_status; }
    OvSornImage::FillMode fillMode() const { return m_fillMode; }
    void setFillMode(OvSornImage::FillMode mode);

    const OvAnimatedImage& animation() const { return m_animation; }
    void paint(OvSornPainter& painter) const override;

private:
    void advance(double milliseconds);
    void setFrame(int frame);
    void notifyAnimated(Signal s) { OvMetaObject::activate(this, &staticMetaObject, s, nullptr); }

    OvUrl m_source;
    OvAnimatedImage m_animation;
    double m_position = 0; // milliseconds since frame 0 of the first run
    int m_frame = 0;
    bool m_playing = true;
    OvSornImage::Status m_status = OvSornImage::Null;
    OvSornImage::FillMode m_fillMode = OvSornImage::Stretch;
};
