/*
 * Writes an Image as an 8-bit RGB PNG through libpng, one row at a time, after opening the file
 * with stdio.
 */
#include "tools/assetgen/png_file.h"

#include <png.h>

#include <cstdio>
#include <stdexcept>

namespace assetgen {

void WritePng(const std::string& path, const Image& image) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) throw std::runtime_error(path + ": cannot write");
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // libpng reports errors by jumping back to this setjmp. That path, like a failed struct
    // creation, frees the structs, closes the file and throws.
    if (!png || !info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(file);
        throw std::runtime_error(path + ": PNG write failed");
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, image.Width(), image.Height(), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < image.Height(); ++y) {
        // Rows are packed RGB triples, so each row starts width*3 bytes after the one before.
        png_const_bytep row = image.Bytes().data() + static_cast<size_t>(y) * image.Width() * 3;
        png_write_row(png, row);
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
}

}  // namespace assetgen
