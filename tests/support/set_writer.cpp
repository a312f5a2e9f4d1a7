/*
 * Builds card set files in memory in two layouts, and makes the pictures to fill them. The PCVEXA
 * sets are little-endian with 57 fixed-size records, holding either palette indices or 15-bit
 * colours; the VEXA set is big-endian, with one shared palette and its pictures split into bit
 * planes. Every builder starts from a zeroed buffer of the final size and writes at computed
 * offsets, so pictures that are not supplied stay zero.
 */
#include "set_writer.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <stdexcept>

#include "platform/byte_order.h"

namespace fixture {
namespace {

using platform::writeU16LE;
using platform::writeU32BE;
using platform::writeU32LE;

// Packs the top five bits of each channel, red highest: 0xC80810 gives 25, 1 and 2, so 0x6422. The
// lower three bits are lost.
std::uint32_t colourWord(std::uint32_t rgb) {
    return ((rgb >> 19) & 31) << 10 | ((rgb >> 11) & 31) << 5 | ((rgb >> 3) & 31);
}

// Room is made for 57 records whatever cardCount says; that number goes into byte 21 only. Without
// magicTail, bytes 6 and 7 stay zero.
Bytes pcHeader(int pixelFormat, int cardCount, std::uint32_t recordSize, bool magicTail) {
    Bytes out(22 + 57 * recordSize, 0);
    std::copy_n("PCVEXA", 6, out.begin());
    if (magicTail) {
        out[6] = 'D';
        out[7] = ' ';
    }
    writeU32LE(out, 8, 57 * recordSize);
    writeU32LE(out, 12, pixelFormat == 16 ? 22880 : 11440);
    writeU16LE(out, 16, 88);
    writeU16LE(out, 18, 130);
    out[20] = static_cast<std::uint8_t>(pixelFormat);
    out[21] = static_cast<std::uint8_t>(cardCount);
    return out;
}

}  // namespace

// Gives at most `colours` different colours, which must be above zero because the pattern is taken
// modulo it.
Picture testPicture(int n, int colours) {
    Picture picture(kPixels);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const std::uint32_t k = static_cast<std::uint32_t>((x / 4 + y * 7 + n * 13) % colours);
            picture[y * kWidth + x] =
                ((k * 37 + n * 11) & 0xFF) << 16 | ((k * 91 + 40) & 0xFF) << 8 | ((k * 5 + n) & 0xFF);
        }
    }
    return picture;
}

Picture solidPicture(std::uint32_t rgb) {
    return Picture(kPixels, rgb);
}

// What is left of a colour after colourWord(): the top five bits of each channel, so 0xFFFFFF
// becomes 0xF8F8F8. Tests can compare against this instead of the original colour.
std::uint32_t pcPrecision(std::uint32_t rgb) {
    return rgb & 0xF8F8F8;
}

std::vector<Picture> testPictures(int count, int colours) {
    std::vector<Picture> pictures;
    for (int n = 0; n < count; ++n) pictures.push_back(testPicture(n, colours));
    return pictures;
}

std::vector<Picture> solidPictures(const std::function<std::uint32_t(int)>& colourOf, int count) {
    std::vector<Picture> pictures;
    for (int n = 0; n < count; ++n) pictures.push_back(solidPicture(colourOf(n)));
    return pictures;
}

Bytes pcPalettedSet(const std::vector<Picture>& pictures, int cardCount, bool magicTail) {
    // 4 bytes of dimensions, 256 two-byte palette entries and 11440 index bytes; the indices
    // therefore start at 516.
    constexpr std::uint32_t record = 11956;
    Bytes out = pcHeader(8, cardCount, record, magicTail);
    for (std::size_t n = 0; n < pictures.size() && n < 57; ++n) {
        const std::size_t start = 22 + n * record;
        writeU16LE(out, start, 87);
        writeU16LE(out, start + 2, 129);
        // Keyed by the packed word, so colours that differ only in their lost bits share one
        // entry. Entries are numbered in order of first appearance.
        std::map<std::uint32_t, int> indexOf;
        for (int i = 0; i < kPixels; ++i) {
            const std::uint32_t word = colourWord(pictures[n][i]);
            auto [it, added] = indexOf.try_emplace(word, static_cast<int>(indexOf.size()));
            // Must come before the write: entry 256 would land at 4 + 512 = 516, on the first
            // pixel.
            if (it->second > 255) throw std::runtime_error("more than 256 colours in a paletted picture");
            if (added) writeU16LE(out, start + 4 + 2 * it->second, word);
            out[start + 516 + i] = static_cast<std::uint8_t>(it->second);
        }
    }
    return out;
}

Bytes pcDirectSet(const std::vector<Picture>& pictures, int cardCount) {
    // 4 bytes of dimensions and 22880 bytes of pixels, with no palette between them.
    constexpr std::uint32_t record = 22884;
    Bytes out = pcHeader(16, cardCount, record, false);
    for (std::size_t n = 0; n < pictures.size() && n < 57; ++n) {
        const std::size_t start = 22 + n * record;
        writeU16LE(out, start, 87);
        writeU16LE(out, start + 2, 129);
        for (int i = 0; i < kPixels; ++i) writeU16LE(out, start + 4 + 2 * i, colourWord(pictures[n][i]));
    }
    return out;
}

// With ham, two planes do not count towards the palette: 6 planes give 16 colours, against 64
// without it. The size stops at 256.
int amigaPaletteSize(int planes, bool ham) {
    const int exponent = ham ? std::max(planes - 2, 0) : planes;
    return exponent >= 8 ? 256 : 1 << exponent;
}

Bytes amigaSet(const AmigaSet& set) {
    const int paletteSize = amigaPaletteSize(set.planes, set.ham);
    // The picture data stops at 8 planes, while the header byte below gets the number as given.
    const int planes = std::min(set.planes, 8);
    // One plane is 130 rows of 11 bytes, 8 pixels to a byte.
    const std::uint32_t pictureBytes = 1430u * static_cast<std::uint32_t>(planes);
    // Zero means tightly packed pictures; a larger length leaves zero bytes after each one.
    const std::uint32_t cardLength = set.cardLength ? set.cardLength : pictureBytes;
    const std::size_t first = 22 + 3 * static_cast<std::size_t>(paletteSize);
    Bytes out(first + static_cast<std::size_t>(set.cardCount) * cardLength, 0);
    std::copy_n("VEXA", 4, out.begin());
    writeU32BE(out, 4, static_cast<std::uint32_t>(out.size() - 22));
    writeU32BE(out, 8, cardLength);
    writeU32BE(out, 16, set.ham ? 0x800 : 0);
    out[20] = static_cast<std::uint8_t>(set.planes);
    out[21] = static_cast<std::uint8_t>(set.cardCount);
    for (int i = 0; i < paletteSize && i < static_cast<int>(set.palette.size()); ++i) {
        out[22 + 3 * i] = static_cast<std::uint8_t>(set.palette[i] >> 16);
        out[23 + 3 * i] = static_cast<std::uint8_t>(set.palette[i] >> 8);
        out[24 + 3 * i] = static_cast<std::uint8_t>(set.palette[i]);
    }
    for (int n = 0; n < set.cardCount && n < static_cast<int>(set.pictures.size()); ++n) {
        const Codes& codes = set.pictures[n];
        const std::size_t start = first + static_cast<std::size_t>(n) * cardLength;
        for (int y = 0; y < kHeight; ++y) {
            for (int p = 0; p < planes; ++p) {
                for (int x = 0; x < kWidth; ++x) {
                    if ((codes[y * kWidth + x] >> p) & 1) {
                        // The planes of a row lie one after another before the next row starts,
                        // and the leftmost pixel is the highest bit. With 5 planes, x = 10, y = 2
                        // and p = 1 give byte (10 + 1) * 11 + 1 = 122 and bit 0x20. The OR keeps
                        // the pixels already set in that byte.
                        out[start + (y * planes + p) * 11 + x / 8] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
                    }
                }
            }
        }
    }
    return out;
}

// Drops the top byte, so pixels that carry something there still compare equal to a plain
// 0xRRGGBB.
std::uint32_t rgbAt(const std::vector<std::uint32_t>& pixels, int width, int x, int y) {
    return pixels[static_cast<std::size_t>(y) * width + x] & 0xFFFFFF;
}

void writeFile(const std::string& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace fixture
