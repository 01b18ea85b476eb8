#include <orva/gui/ovanimatedimage.h>

#include "animatedimagedata.h"
#include "picturecache.h"

#include <limits>

int OvAnimatedImage::width() const {
    return m_data ? m_data->width : 0;
}

int OvAnimatedImage::height() const {
    return m_data ? m_data->height : 0;
}

int OvAnimatedImage::frameCount() const {
    return m_data ? m_data->frameCount() : 0;
}

int OvAnimatedImage::frameDuration(int index) const {
    if (!m_data || index < 0 || index >= m_data->frameCount()) return 0;
    return m_data->durations[std::size_t(index)];
}

OvImage OvAnimatedImage::frameImage(int index) const {
    return m_data ? OvAnimatedImageDetail::frame(*m_data, index) : OvImage();
}

int OvAnimatedImage::decodedFrameCount() const {
    return m_data ? OvPictureCacheDetail::heldFrameCount(*m_data) : 0;
}

int OvAnimatedImage::loopCount() const {
    return m_data ? m_data->loopCount : 0;
}

long long OvAnimatedImage::cycleDuration() const {
    return m_data ? m_data->cycle : 0;
}

double OvAnimatedImage::devicePixelRatio() const {
    return m_data ? m_data->dpr : 1;
}

int OvAnimatedImage::frameAt(long long elapsed, bool* running) const {
    if (running) *running = false;
    if (!m_data) return -1;
    const long long cycle = m_data->cycle;
    if (elapsed < 0) elapsed = 0;
    if (cycle <= 0) return 0;
    if (m_data->loopCount > 0 && elapsed / cycle >= m_data->loopCount) return frameCount() - 1;
    if (running) *running = true;
    long long t = elapsed % cycle;
    for (int i = 0; i < frameCount(); ++i) {
        const int duration = m_data->durations[std::size_t(i)];
        if (t < duration) return i;
        t -= duration;
    }
    return frameCount() - 1;
}

OvAnimatedImage::Result OvAnimatedImage::decodeWebP(const void* data, std::size_t size,
                                                    OvAnimatedImage& out) {
    out = OvAnimatedImage();
    auto animation = std::make_shared<OvAnimatedImageData>();
    if (data) animation->bytes.assign(static_cast<const char*>(data), size);
    Result result = OvAnimatedImageDetail::readWebPHeader(animation->bytes.data(),
                                                          animation->bytes.size(), *animation);
    if (!result.ok()) return result;
    const std::uint64_t frames = std::uint64_t(animation->frameCount());
    const std::uint64_t frameBytes = animation->frameBytes();
    // Every frame is kept: refuse before decoding what would not fit the limit.
    if (frames * frameBytes > std::uint64_t(maxDecodedBytes)) {
        result.error = OvImageReader::TooLarge;
        result.message = std::to_string(frames) + " frames of " + std::to_string(animation->width) +
                         " x " + std::to_string(animation->height) + " pixels need " +
                         std::to_string(frames * frameBytes >> 20) +
                         " MiB decoded, more than the limit of " +
                         std::to_string(maxDecodedBytes >> 20) + " MiB";
        return result;
    }
    animation->budget = std::numeric_limits<std::size_t>::max();
    for (int i = 0; i < animation->frameCount(); ++i) {
        if (OvAnimatedImageDetail::frame(*animation, i).isNull()) {
            result.error = OvImageReader::Corrupt;
            result.message = "cannot decode a WebP frame";
            return result;
        }
    }
    out.m_data = std::move(animation);
    return result;
}

OvAnimatedImage::Result OvAnimatedImage::read(const OvUrl& url, OvAnimatedImage& out) {
    out = OvAnimatedImage();
    Result result;
    const OvPictureCacheDetail::Source source = OvPictureCacheDetail::sourceOf(url);
    if (source.stamp) {
        if (auto cached =
                OvPictureCacheDetail::findAnimation(source.key, source.hash, *source.stamp)) {
            out.m_data = std::move(cached);
            return result;
        }
    }
    auto animation = std::make_shared<OvAnimatedImageData>();
    if (OvImageReader::Check read = OvImageReader::readBytes(url, animation->bytes); !read.ok()) {
        result.error = read.error;
        result.message = std::move(read.message);
        return result;
    }
    result = OvAnimatedImageDetail::readWebPHeader(animation->bytes.data(), animation->bytes.size(),
                                                   *animation);
    if (!result.ok()) return result;
    animation->source = url.toString().toStdString();
    animation->dpr = OvImageReader::scaleOfFileName(url.path().view());
    animation->budget = std::size_t(maxDecodedBytes);
    if (source.stamp) {
        animation->key = source.key;
        animation->hash = source.hash;
        OvPictureCacheDetail::insertAnimation(source.key, source.hash, *source.stamp, animation);
    }
    out.m_data = std::move(animation);
    return result;
}
