#include <orva/gui/ovimage.h>

#include <algorithm>
#include <atomic>
#include <cstring>

namespace {
std::atomic<std::uint64_t> lastSerial{0};
}

std::shared_ptr<OvImage::Pixels> OvImage::makePixels(std::vector<std::uint8_t> bytes) {
    return std::make_shared<Pixels>(Pixels{std::move(bytes), ++lastSerial});
}

std::uint8_t* OvImage::bits() {
    if (!m_pixels) return nullptr;
    if (m_pixels.use_count() > 1)
        m_pixels = makePixels(m_pixels->bytes);
    else
        m_pixels->serial = ++lastSerial;
    return m_pixels->bytes.data();
}

OvImage::OvImage(int width, int height) {
    if (width <= 0 || height <= 0) return;
    m_width = width;
    m_height = height;
    m_pixels =
        makePixels(std::vector<std::uint8_t>(std::size_t(width) * std::size_t(height) * 4, 0));
}

OvImage::OvImage(int width, int height, std::vector<std::uint8_t> rgba) {
    if (width <= 0 || height <= 0 || rgba.size() != std::size_t(width) * std::size_t(height) * 4)
        return;
    m_width = width;
    m_height = height;
    m_pixels = makePixels(std::move(rgba));
}

std::uint32_t OvImage::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return 0;
    const std::uint8_t* p = scanLine(y) + std::size_t(x) * 4;
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}

void OvImage::setPixel(int x, int y, std::uint32_t rrggbbaa) {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return;
    std::uint8_t* p = scanLine(y) + std::size_t(x) * 4;
    p[0] = std::uint8_t(rrggbbaa >> 24);
    p[1] = std::uint8_t(rrggbbaa >> 16);
    p[2] = std::uint8_t(rrggbbaa >> 8);
    p[3] = std::uint8_t(rrggbbaa);
}

std::vector<std::uint8_t> OvImage::takePixels() {
    m_width = m_height = 0;
    std::shared_ptr<Pixels> pixels = std::move(m_pixels);
    if (!pixels) return {};
    if (pixels.use_count() > 1) return pixels->bytes;
    return std::move(pixels->bytes);
}

OvImage OvImage::copy(int x, int y, int width, int height) const {
    OvImage out(width, height);
    if (out.isNull()) return out;
    out.m_dpr = m_dpr;
    const int x0 = std::max(x, 0), y0 = std::max(y, 0);
    const int x1 = std::min(x + width, m_width), y1 = std::min(y + height, m_height);
    for (int row = y0; row < y1; ++row) {
        if (x1 <= x0) break;
        std::memcpy(out.scanLine(row - y) + std::size_t(x0 - x) * 4,
                    scanLine(row) + std::size_t(x0) * 4, std::size_t(x1 - x0) * 4);
    }
    return out;
}
