#include "engine/render/Bitmap.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <new>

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

// libpng allocates a chunk's declared length before it reads the chunk, so a file of a few bytes
// that declares a text chunk of 2 GB would allocate 2 GB. Every chunk up to IEND must fit in the
// bytes the file has.
bool pngChunksFit(std::string_view b) {
    for (size_t at = 8; at + 8 <= b.size();) {
        const auto* p = reinterpret_cast<const unsigned char*>(b.data() + at);
        const uint64_t length = uint64_t{p[0]} << 24 | uint64_t{p[1]} << 16 | uint64_t{p[2]} << 8 | p[3];
        if (length + 12 > b.size() - at) return false;
        if (b.substr(at + 4, 4) == "IEND") return true;
        at += 12 + static_cast<size_t>(length);
    }
    return true;
}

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
    if (!pngChunksFit(bytes)) {
        error = "damaged PNG: a chunk runs past the end of the file";
        return false;
    }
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

namespace {

// The encoder's settings, chosen for speed: snapshots are taken while a test or a run waits on them,
// and level 1 with the "up" filter alone encodes a screen several times faster than level 6 with
// every filter tried on every row, for files about half as large again.
constexpr int kPngLevel = 1;
constexpr int kPngFilters = PNG_FILTER_UP;

struct PngSink {
    std::string* out;
    char message[200];
};

void pngAppend(png_structp png, png_bytep data, png_size_t n) {
    auto* sink = static_cast<PngSink*>(png_get_io_ptr(png));
    bool stored = true;
    try {
        sink->out->append(reinterpret_cast<const char*>(data), n);
    } catch (const std::bad_alloc&) {
        stored = false;
    }
    // An exception must not cross libpng's C frames; its own error path unwinds them.
    if (!stored) png_error(png, "out of memory");
}

void pngFlush(png_structp) {}

// libpng reports a fatal error through this, which must not return: it jumps back to the setjmp
// in writePngRows. No object with a destructor lives in the frames it jumps over.
void pngError(png_structp png, png_const_charp message) {
    auto* sink = static_cast<PngSink*>(png_get_error_ptr(png));
    std::snprintf(sink->message, sizeof sink->message, "%s", message);
    png_longjmp(png, 1);
}

void pngWarning(png_structp, png_const_charp) {}

// One pass over the rows straight into `sink`; false (with the sink's message) when libpng fails.
bool writePngRows(const Bitmap& bitmap, PngSink& sink) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &sink, &pngError, &pngWarning);
    if (!png) {
        std::snprintf(sink.message, sizeof sink.message, "out of memory");
        return false;
    }
    png_infop info = png_create_info_struct(png);
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &sink, &pngAppend, &pngFlush);
    png_set_IHDR(png, info, static_cast<png_uint_32>(bitmap.width), static_cast<png_uint_32>(bitmap.height), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    // The only chunk besides the header and the pixels says the colours are sRGB.
    png_set_sRGB(png, info, PNG_sRGB_INTENT_PERCEPTUAL);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, kPngFilters);
    png_set_compression_level(png, kPngLevel);
    png_write_info(png, info);
    for (int y = 0; y < bitmap.height; ++y) png_write_row(png, bitmap.pixel(0, y));
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

bool encodePng(const Bitmap& bitmap, std::string& out, std::string& error) {
    if (bitmap.empty() || bitmap.rgba.size() != static_cast<size_t>(bitmap.width) * bitmap.height * 4) {
        error = "no picture to write";
        return false;
    }
    out.clear();
    PngSink sink{&out, {}};
    if (!writePngRows(bitmap, sink)) {
        error = std::string("PNG encoder: ") + sink.message;
        out.clear();
        return false;
    }
    return true;
}

namespace {
// Whether the file at `path` is a picture of exactly these pixels.
bool holdsThePixels(const Bitmap& bitmap, const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Bitmap old;
    std::string unused;
    return decodePng(bytes, old, unused) && old.width == bitmap.width && old.height == bitmap.height &&
           old.rgba == bitmap.rgba;
}
}  // namespace

bool writePngFile(const Bitmap& bitmap, const std::string& path, std::string& error) {
    std::string bytes;
    if (!encodePng(bitmap, bytes, error)) return false;
    // A picture that did not change leaves its file alone (a tracked picture stays unmodified).
    if (holdsThePixels(bitmap, path)) return true;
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
