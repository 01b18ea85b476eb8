#pragma once
// A decoded picture: 8-bit straight (not premultiplied) RGBA, rows top to bottom, no padding.
// Copies share the pixels until one of them writes (bits(), scanLine(), setPixel()).

#include <orva/core/ovglobal.h>

#include <cstdint>
#include <memory>
#include <vector>

class OvImage {
public:
    OvImage() = default;
    // A transparent picture of the given size; a null picture for a non-positive size.
    OvImage(int width, int height);
    // Takes over `rgba`, which must hold width * height * 4 bytes (else a null picture).
    OvImage(int width, int height, std::vector<std::uint8_t> rgba);

    bool isNull() const { return m_width <= 0 || m_height <= 0; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    int bytesPerLine() const { return m_width * 4; }
    const std::uint8_t* constBits() const { return m_pixels ? m_pixels->bytes.data() : nullptr; }
    std::uint8_t* bits();
    const std::uint8_t* scanLine(int y) const {
        return constBits() + std::size_t(y) * std::size_t(bytesPerLine());
    }
    std::uint8_t* scanLine(int y) { return bits() + std::size_t(y) * std::size_t(bytesPerLine()); }

    // The pixel as 0xRRGGBBAA; 0 outside the picture.
    std::uint32_t pixel(int x, int y) const;
    void setPixel(int x, int y, std::uint32_t rrggbbaa);

    // The picture's pixels per logical pixel (the "@2x" of its file name); at least 1.
    double devicePixelRatio() const { return m_dpr; }
    void setDevicePixelRatio(double ratio) { m_dpr = ratio > 0 ? ratio : 1; }

    // Hands the pixel buffer out (the picture becomes null) and back, without copying unless
    // another picture shares it.
    std::vector<std::uint8_t> takePixels();

    // An identity of the pixels: equal for pictures that share them, new whenever pixels are
    // made or may have been written. 0 for a null picture.
    std::uint64_t cacheKey() const { return m_pixels ? m_pixels->serial : 0; }

    OvImage copy(int x, int y, int width, int height) const;

    friend bool operator==(const OvImage& a, const OvImage& b) {
        return a.m_width == b.m_width && a.m_height == b.m_height &&
               (a.m_pixels == b.m_pixels ||
                (a.m_pixels && b.m_pixels && a.m_pixels->bytes == b.m_pixels->bytes));
    }

private:
    struct Pixels {
        std::vector<std::uint8_t> bytes;
        std::uint64_t serial;
    };
    static std::shared_ptr<Pixels> makePixels(std::vector<std::uint8_t> bytes);

    int m_width = 0;
    int m_height = 0;
    double m_dpr = 1;
    std::shared_ptr<Pixels> m_pixels; // null for a null picture
};
