#pragma once
// The process-wide cache of decoded pictures that OvImageReader::read keeps: one decoded copy of
// each picture, shared by every reader of the same URL or path. Pictures from the resource system
// never change; a file's picture is read again when its modification time or size changes. The
// cache holds at most limit() bytes of pixels and drops the least recently read pictures first
// (pictures still shown stay alive with whoever shows them). Animations (OvAnimatedImage::read)
// are kept the same way, one per file, their frames counted as they are decoded; dropping one
// frees its frames even while it is shown. Safe to use from any thread.

#include <cstddef>

class OvPictureCache {
public:
    static constexpr std::size_t defaultLimit = std::size_t(256) << 20;
    static void setLimit(std::size_t bytes); // drops pictures at once when they exceed it
    static std::size_t limit();
    // The bytes of pixels and the number of pictures held now.
    static std::size_t bytes();
    static std::size_t count();
    static void clear();
};
