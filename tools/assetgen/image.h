// A 24-bit picture in memory and the few operations the sheet builders need.
#pragma once

#include <cstdint>
#include <vector>

namespace assetgen {

struct Rgb {
    uint8_t R = 0, G = 0, B = 0;
    bool IsBlack() const { return R == 0 && G == 0 && B == 0; }
    bool operator==(const Rgb&) const = default;
};

inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kWhite{255, 255, 255};
// The separator lines between cells of every sheet.
inline constexpr Rgb kSeparator{255, 0, 255};

class Image {
public:
    Image() = default;
    Image(int width, int height, Rgb fill = kBlack);
    int Width() const { return width_; }
    int Height() const { return height_; }
    Rgb At(int x, int y) const;
    void Set(int x, int y, Rgb c);  // ignores pixels outside the picture
    const std::vector<uint8_t>& Bytes() const { return bytes_; }

private:
    int width_ = 0, height_ = 0;
    std::vector<uint8_t> bytes_;
};

void Paste(Image& target, const Image& source, int x, int y);
// Pastes only the non-black pixels of source.
void PasteOpaque(Image& target, const Image& source, int x, int y);
// White where the picture is black, black everywhere else.
Image MaskOf(const Image& picture);
// A picture whose colour would come out pure black but is meant to be seen is
// lifted to the darkest visible grey, so that the mask keeps it.
Rgb Visible(Rgb c);

Image FlipVertical(const Image& source);
Image MirrorHorizontal(const Image& source);
Image Transpose(const Image& source);
Image ScaleUp(const Image& source, int factor);

}  // namespace assetgen
