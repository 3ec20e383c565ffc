/*
 * Converts between a platform::Surface and an 8-bit RGB PNG file with libpng: WritePng streams
 * rows through the low-level write API, and ReadPng decodes a whole file at once through the
 * simplified png_image API. Both treat a pixel as 0x00BBGGRR, with red in the low byte, so a page
 * written and read back keeps its colours; bits above the 24th are dropped on writing and read
 * back as zero.
 */
#include "tools/png/png_file.h"

#include <png.h>

#include <cstdio>
#include <vector>

namespace tools {

bool WritePng(const std::string& path, const platform::Surface& page) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // libpng reports errors by a longjmp back to this setjmp; that path and a failed create both
    // release what was made and close the file.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(file);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, page.Width, page.Height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // One reusable row of Width * 3 bytes: the pixel 0x00332211 becomes the bytes 11 22 33, that
    // is red 0x11, green 0x22 and blue 0x33.
    std::vector<png_byte> row(static_cast<size_t>(page.Width) * 3);
    for (int32_t y = 0; y < page.Height; ++y) {
        for (int32_t x = 0; x < page.Width; ++x) {
            const uint32_t c = page.Pixel(x, y);
            row[3 * x] = c & 0xFF;
            row[3 * x + 1] = (c >> 8) & 0xFF;
            row[3 * x + 2] = (c >> 16) & 0xFF;
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Buffered bytes may only fail on fclose, so its result is the answer.
    return std::fclose(file) == 0;
}

bool ReadPng(const std::string& path, platform::Surface& page) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
    image.format = PNG_FORMAT_RGB;
    // PNG_IMAGE_SIZE uses the format set above, giving width * height * 3 bytes for the default
    // row stride.
    std::vector<png_byte> bytes(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, bytes.data(), 0, nullptr)) return false;
    // page is only changed once decoding has succeeded, so a false return leaves it as it was.
    page.Width = static_cast<int32_t>(image.width);
    page.Height = static_cast<int32_t>(image.height);
    page.Pixels.resize(static_cast<size_t>(page.Width) * page.Height);
    for (size_t i = 0; i < page.Pixels.size(); ++i)
        page.Pixels[i] = bytes[3 * i] | (uint32_t{bytes[3 * i + 1]} << 8) | (uint32_t{bytes[3 * i + 2]} << 16);
    return true;
}

}  // namespace tools
