#pragma once
// Conversions between straight RGBA pictures and cairo's premultiplied ARGB32 surfaces.

#include <orva/gui/ovimage.h>

#include <cairo.h>

namespace OvSornPrivate {
// A new surface holding the picture (null for a null picture); the caller destroys it.
cairo_surface_t* surfaceFromImage(const OvImage& image);
// The surface's pixels as a straight RGBA picture.
OvImage imageFromSurface(cairo_surface_t* surface);
} // namespace OvSornPrivate
