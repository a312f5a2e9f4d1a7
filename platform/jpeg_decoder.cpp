#include "platform/jpeg_decoder.h"

#include <csetjmp>
#include <cstdio>
#include <memory>

#include <jpeglib.h>

namespace platform {
namespace {

// libjpeg reports a fatal error by calling error_exit, which must not return; jumping
// back to the decoder is the library's documented way to recover.
struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf recovery;
};

[[noreturn]] void jumpBack(j_common_ptr info) {
    std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->recovery, 1);
}

void stayQuiet(j_common_ptr) {}

}  // namespace

std::optional<DecodedPicture> decodeJpeg(std::span<const std::uint8_t> data, std::size_t maxPixels) {
    if (data.empty()) return std::nullopt;
    jpeg_decompress_struct info{};
    ErrorManager errors{};
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = jumpBack;
    errors.base.output_message = stayQuiet;
    // Everything that must survive a jump back lives outside this frame's locals.
    auto picture = std::make_unique<DecodedPicture>();
    auto row = std::make_unique<std::vector<std::uint8_t>>();
    if (setjmp(errors.recovery)) {
        jpeg_destroy_decompress(&info);
        return std::nullopt;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data.data(), static_cast<unsigned long>(data.size()));
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    const std::size_t width = info.output_width;
    const std::size_t height = info.output_height;
    if (info.output_components != 3 || width == 0 || height == 0 || width > maxPixels / height) {
        jpeg_destroy_decompress(&info);
        return std::nullopt;
    }
    picture->width = static_cast<int>(width);
    picture->height = static_cast<int>(height);
    picture->pixels.resize(width * height);
    row->resize(width * 3);
    while (info.output_scanline < info.output_height) {
        JSAMPROW rows[] = {row->data()};
        const std::size_t y = info.output_scanline;
        if (jpeg_read_scanlines(&info, rows, 1) != 1) {
            jpeg_destroy_decompress(&info);
            return std::nullopt;
        }
        std::uint32_t* out = picture->pixels.data() + y * width;
        for (std::size_t x = 0; x < width; ++x) {
            out[x] = 0xFF000000u | static_cast<std::uint32_t>((*row)[3 * x]) << 16 |
                     static_cast<std::uint32_t>((*row)[3 * x + 1]) << 8 | (*row)[3 * x + 2];
        }
    }
    jpeg_finish_decompress(&info);
    // A cut or damaged file only draws warnings (and grey rows); it is not our picture.
    const bool complete = errors.base.num_warnings == 0;
    jpeg_destroy_decompress(&info);
    if (!complete) return std::nullopt;
    return std::move(*picture);
}

}  // namespace platform
