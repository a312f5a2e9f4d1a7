#include "bmp_series.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <vector>

namespace harrow {
namespace {

constexpr std::uint32_t kFileHeaderBytes = 14;
constexpr std::uint32_t kInfoHeaderBytes = 40;

void putLe(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

}  // namespace

std::string seriesPictureName(int k) {
    char name[16];
    std::snprintf(name, sizeof name, "harrow%02d.bmp", k);
    return name;
}

bool writeBmp24(const QImage& picture, const std::filesystem::path& path) {
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    const auto width = static_cast<std::uint32_t>(rgb.width());
    const auto height = static_cast<std::uint32_t>(rgb.height());
    const std::uint32_t rowBytes = (width * 3 + 3) / 4 * 4;
    const std::uint32_t pixelOffset = kFileHeaderBytes + kInfoHeaderBytes;
    const std::uint32_t fileBytes = pixelOffset + rowBytes * height;

    std::vector<std::uint8_t> out;
    out.reserve(fileBytes);
    out.push_back('B');
    out.push_back('M');
    putLe(out, fileBytes, 4);
    putLe(out, 0, 4);
    putLe(out, pixelOffset, 4);
    putLe(out, kInfoHeaderBytes, 4);
    putLe(out, width, 4);
    putLe(out, height, 4);  // positive: bottom row first
    putLe(out, 1, 2);       // planes
    putLe(out, 24, 2);
    putLe(out, 0, 4);  // uncompressed
    putLe(out, rowBytes * height, 4);
    putLe(out, 2835, 4);  // 72 dots per inch, both ways
    putLe(out, 2835, 4);
    putLe(out, 0, 4);
    putLe(out, 0, 4);
    for (int y = static_cast<int>(height) - 1; y >= 0; --y) {
        const auto* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (std::uint32_t x = 0; x < width; ++x) {
            out.push_back(static_cast<std::uint8_t>(qBlue(row[x])));
            out.push_back(static_cast<std::uint8_t>(qGreen(row[x])));
            out.push_back(static_cast<std::uint8_t>(qRed(row[x])));
        }
        out.resize(out.size() + rowBytes - width * 3, 0);
    }

    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
    file.close();
    return static_cast<bool>(file);
}

}  // namespace harrow
