/*
 * Keeps a picture as row-major bytes, three per pixel in R, G, B order. At and Set check bounds:
 * At returns black outside the picture and Set does nothing there, so pastes and transforms clip
 * without checks of their own. Black also serves as "nothing here": PasteOpaque skips it, MaskOf
 * marks it white, and Visible lifts black colours that are meant to be seen.
 */
#include "tools/assetgen/image.h"

#include <stdexcept>

namespace assetgen {

// A negative size throws, but zero width or height gives an empty picture.
Image::Image(int width, int height, Rgb fill) : width_(width), height_(height) {
    if (width < 0 || height < 0) throw std::invalid_argument("negative picture size");
    bytes_.resize(static_cast<size_t>(width) * height * 3);
    for (size_t i = 0; i < bytes_.size(); i += 3) {
        bytes_[i] = fill.R;
        bytes_[i + 1] = fill.G;
        bytes_[i + 2] = fill.B;
    }
}

Rgb Image::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return kBlack;
    // Pixel (x, y) starts at byte (y * width + x) * 3: in a 320-wide picture, (2, 1) starts at
    // 966.
    const size_t i = (static_cast<size_t>(y) * width_ + x) * 3;
    return Rgb{bytes_[i], bytes_[i + 1], bytes_[i + 2]};
}

void Image::Set(int x, int y, Rgb c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    const size_t i = (static_cast<size_t>(y) * width_ + x) * 3;
    bytes_[i] = c.R;
    bytes_[i + 1] = c.G;
    bytes_[i + 2] = c.B;
}

// Copies every pixel, black included; parts falling outside the target are dropped by Set.
void Paste(Image& target, const Image& source, int x, int y) {
    for (int sy = 0; sy < source.Height(); ++sy)
        for (int sx = 0; sx < source.Width(); ++sx) target.Set(x + sx, y + sy, source.At(sx, sy));
}

void PasteOpaque(Image& target, const Image& source, int x, int y) {
    for (int sy = 0; sy < source.Height(); ++sy)
        for (int sx = 0; sx < source.Width(); ++sx)
            if (!source.At(sx, sy).IsBlack()) target.Set(x + sx, y + sy, source.At(sx, sy));
}

Image MaskOf(const Image& picture) {
    Image mask(picture.Width(), picture.Height());
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x) mask.Set(x, y, picture.At(x, y).IsBlack() ? kWhite : kBlack);
    return mask;
}

// Rgb{1, 1, 1} is the darkest colour that IsBlack does not count as black.
Rgb Visible(Rgb c) { return c.IsBlack() ? Rgb{1, 1, 1} : c; }

Image FlipVertical(const Image& s) {
    Image r(s.Width(), s.Height());
    for (int y = 0; y < s.Height(); ++y)
        for (int x = 0; x < s.Width(); ++x) r.Set(x, s.Height() - 1 - y, s.At(x, y));
    return r;
}

Image MirrorHorizontal(const Image& s) {
    Image r(s.Width(), s.Height());
    for (int y = 0; y < s.Height(); ++y)
        for (int x = 0; x < s.Width(); ++x) r.Set(s.Width() - 1 - x, y, s.At(x, y));
    return r;
}

// The result is Height wide and Width high, with pixel (x, y) moved to (y, x).
Image Transpose(const Image& s) {
    Image r(s.Height(), s.Width());
    for (int y = 0; y < s.Height(); ++y)
        for (int x = 0; x < s.Width(); ++x) r.Set(y, x, s.At(x, y));
    return r;
}

// Nearest-neighbour scaling: with a factor of 3, output pixel (5, 7) repeats source pixel (1, 2).
Image ScaleUp(const Image& s, int factor) {
    Image r(s.Width() * factor, s.Height() * factor);
    for (int y = 0; y < r.Height(); ++y)
        for (int x = 0; x < r.Width(); ++x) r.Set(x, y, s.At(x / factor, y / factor));
    return r;
}

}  // namespace assetgen
