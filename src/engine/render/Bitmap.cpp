#include "engine/render/Bitmap.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <fstream>

#include <jpeglib.h>
#include <png.h>

namespace rpg::render {

Bitmap::Bitmap(int w, int h, ui::Color fill) : width(w), height(h) {
    rgba.resize(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    for (size_t i = 0; i < rgba.size(); i += 4) {
        rgba[i] = fill.r;
        rgba[i + 1] = fill.g;
        rgba[i + 2] = fill.b;
        rgba[i + 3] = fill.a;
    }
}

ui::Color Bitmap::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
    const uint8_t* p = pixel(x, y);
    return {p[0], p[1], p[2], p[3]};
}

namespace {

bool sizeAllowed(int64_t w, int64_t h, std::string& error) {
    if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide || w * h > kMaxPixels) {
        error = "picture of " + std::to_string(w) + " x " + std::to_string(h) + " refused";
        return false;
    }
    return true;
}

bool isPng(std::string_view b) { return b.size() >= 8 && std::memcmp(b.data(), "\x89PNG\r\n\x1a\n", 8) == 0; }
bool isJpeg(std::string_view b) { return b.size() >= 3 && std::memcmp(b.data(), "\xff\xd8\xff", 3) == 0; }

// libjpeg reports a fatal error through error_exit, which must not return: it jumps back to the
// decoder's setjmp. Nothing with a destructor lives in the frames it jumps over.
struct JpegError {
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

void jpegErrorExit(j_common_ptr info) {
    auto* err = reinterpret_cast<JpegError*>(info->err);
    (*info->err->format_message)(info, err->message);
    std::longjmp(err->jump, 1);
}

void jpegQuiet(j_common_ptr, int) {}

struct JpegState {
    jpeg_decompress_struct info;
    JpegError err;
};

// The decompression proper. Its state and `out` belong to the caller, so no object of this frame is
// changed between setjmp and a jump back to it.
bool decodeJpegInto(const unsigned char* data, unsigned long size, JpegState& state, Bitmap& out, std::string& error) {
    jpeg_decompress_struct& info = state.info;
    JpegError& err = state.err;
    info.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = jpegErrorExit;
    err.mgr.emit_message = jpegQuiet;
    err.message[0] = '\0';
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&info);
        error = std::string("damaged JPEG: ") + err.message;
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, size);
    jpeg_read_header(&info, TRUE);
    if (!sizeAllowed(info.image_width, info.image_height, error)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    if (info.output_components != 3) {
        jpeg_destroy_decompress(&info);
        error = "JPEG with " + std::to_string(info.output_components) + " components";
        return false;
    }
    out.width = static_cast<int>(info.output_width);
    out.height = static_cast<int>(info.output_height);
    out.rgba.assign(static_cast<size_t>(out.width) * static_cast<size_t>(out.height) * 4, 255);
    // Each row is read into the tail of its own RGBA row, then spread out to four channels.
    while (info.output_scanline < info.output_height) {
        uint8_t* rowStart = out.rgba.data() + static_cast<size_t>(info.output_scanline) * out.width * 4;
        uint8_t* rgb = rowStart + static_cast<size_t>(out.width);
        JSAMPROW row = rgb;
        jpeg_read_scanlines(&info, &row, 1);
        for (int x = 0; x < out.width; ++x) {
            rowStart[x * 4] = rgb[x * 3];
            rowStart[x * 4 + 1] = rgb[x * 3 + 1];
            rowStart[x * 4 + 2] = rgb[x * 3 + 2];
            rowStart[x * 4 + 3] = 255;
        }
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

}  // namespace

bool decodePng(std::string_view bytes, Bitmap& out, std::string& error) {
    out = Bitmap{};
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        error = std::string("damaged PNG: ") + image.message;
        return false;
    }
    if (!sizeAllowed(image.width, image.height, error)) {
        png_image_free(&image);
        return false;
    }
    image.format = PNG_FORMAT_RGBA;
    Bitmap bm;
    bm.width = static_cast<int>(image.width);
    bm.height = static_cast<int>(image.height);
    bm.rgba.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, bm.rgba.data(), 0, nullptr)) {
        error = std::string("damaged PNG: ") + image.message;
        png_image_free(&image);
        return false;
    }
    out = std::move(bm);
    return true;
}

bool decodeJpeg(std::string_view bytes, Bitmap& out, std::string& error) {
    out = Bitmap{};
    Bitmap bm;
    JpegState state;
    if (!decodeJpegInto(reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<unsigned long>(bytes.size()),
                        state, bm, error))
        return false;
    out = std::move(bm);
    return true;
}

bool decodeImage(std::string_view bytes, Bitmap& out, std::string& error) {
    if (isPng(bytes)) return decodePng(bytes, out, error);
    if (isJpeg(bytes)) return decodeJpeg(bytes, out, error);
    out = Bitmap{};
    error = "neither PNG nor JPEG";
    return false;
}

bool encodePng(const Bitmap& bitmap, std::string& out, std::string& error) {
    if (bitmap.empty() || bitmap.rgba.size() != static_cast<size_t>(bitmap.width) * bitmap.height * 4) {
        error = "no picture to write";
        return false;
    }
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(bitmap.width);
    image.height = static_cast<png_uint_32>(bitmap.height);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, bitmap.rgba.data(), 0, nullptr)) {
        error = std::string("PNG encoder: ") + image.message;
        return false;
    }
    out.resize(size);
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, bitmap.rgba.data(), 0, nullptr)) {
        error = std::string("PNG encoder: ") + image.message;
        out.clear();
        return false;
    }
    out.resize(size);
    return true;
}

bool writePngFile(const Bitmap& bitmap, const std::string& path, std::string& error) {
    std::string bytes;
    if (!encodePng(bitmap, bytes, error)) return false;
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) {
        error = "cannot write " + path;
        return false;
    }
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    file.close();
    if (!file) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace rpg::render
