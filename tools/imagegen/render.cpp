#include "render.h"

#include "ninepatch.h"
#include "pngwrite.h"
#include "webpanim.h"

namespace imagegen {

std::vector<std::uint8_t> renderFile(const Form& form, const Variant& variant, int scale) {
    if (form.kind == Kind::Animation) {
        std::vector<std::vector<std::uint8_t>> frames;
        for (int k = 0; k < form.animation.frameCount; ++k) {
            Canvas canvas(form.width, form.height, scale);
            form.animation.frame(canvas, k, form.animation.frameCount);
            frames.push_back(canvas.toRgba());
        }
        return encodeAnimation(form.width * scale, form.height * scale, frames,
                               form.animation.frameMs);
    }
    Canvas canvas(form.width, form.height, scale);
    variant.picture(canvas);
    std::vector<std::uint8_t> picture = canvas.toRgba();
    if (form.kind == Kind::Plain) return encodePng(canvas.width(), canvas.height(), picture);
    return encodePng(canvas.width() + 2, canvas.height() + 2,
                     withMarkBorder(form, scale, canvas.width(), canvas.height(), picture));
}

} // namespace imagegen
