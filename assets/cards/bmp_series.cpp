/*
 * Names the pictures of the series and writes one as a BMP. The whole file is built in memory, a
 * 14-byte file header, a 40-byte info header and then the padded pixel rows, and goes to disk in
 * one write. The sizes in the headers are worked out before any pixel is added, so the row loop
 * must produce exactly rowBytes for each row.
 */
#include "bmp_series.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <vector>

#include "platform/byte_order.h"

namespace harrow {
namespace {

constexpr std::uint32_t kFileHeaderBytes = 14;
constexpr std::uint32_t kInfoHeaderBytes = 40;

}  // namespace

// 7 gives harrow07.bmp. The buffer has room for a number of up to five characters; snprintf cuts a
// longer name short.
std::string seriesPictureName(int k) {
    char name[16];
    std::snprintf(name, sizeof name, "harrow%02d.bmp", k);
    return name;
}

bool writeBmp24(const QImage& picture, const std::filesystem::path& path) {
    // The row loop reads scan lines as QRgb, which needs 32-bit pixels whatever format came in.
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    const auto width = static_cast<std::uint32_t>(rgb.width());
    const auto height = static_cast<std::uint32_t>(rgb.height());
    // BMP rows end on a four-byte boundary: a width of 5 needs 15 bytes and takes 16.
    const std::uint32_t rowBytes = (width * 3 + 3) / 4 * 4;
    const std::uint32_t pixelOffset = kFileHeaderBytes + kInfoHeaderBytes;
    const std::uint32_t fileBytes = pixelOffset + rowBytes * height;

    std::vector<std::uint8_t> out;
    out.reserve(fileBytes);
    out.push_back('B');
    out.push_back('M');
    platform::appendU32LE(out, fileBytes);
    platform::appendU32LE(out, 0);
    platform::appendU32LE(out, pixelOffset);
    platform::appendU32LE(out, kInfoHeaderBytes);
    platform::appendU32LE(out, width);
    platform::appendU32LE(out, height);  // positive: bottom row first
    platform::appendU16LE(out, 1);       // planes
    platform::appendU16LE(out, 24);
    platform::appendU32LE(out, 0);  // uncompressed
    platform::appendU32LE(out, rowBytes * height);
    platform::appendU32LE(out, 2835);  // 72 dots per inch, both ways
    platform::appendU32LE(out, 2835);
    platform::appendU32LE(out, 0);
    platform::appendU32LE(out, 0);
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
    // Closing flushes what is still buffered, so the state is tested only afterwards; a failed
    // open or write shows up here too.
    file.close();
    return static_cast<bool>(file);
}

}  // namespace harrow
