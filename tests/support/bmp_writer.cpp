/*
 * Builds BMP files as byte vectors and moves them to and from disk. Each picture starts in
 * headers(), which returns a zeroed buffer ending exactly at the pixel offset; putColourTable()
 * then fills the room reserved for the table, and the pixel data is appended last. That order
 * matters, because table positions are fixed offsets while rows go to the buffer's end. The test
 * pictures are pure formulas of n, x and y, so colourAt() can tell a test what a converted pixel
 * should have been.
 */
#include "bmp_writer.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "platform/byte_order.h"

namespace bmp_fixture {
namespace {

using platform::writeU16LE;
using platform::writeU32LE;

// Rounds the row's bits up to whole 32-bit words, then gives them in bytes. Five 8-bit pixels are
// 40 bits: (40 + 31) / 32 = 2 words, so 8 bytes.
std::size_t rowBytes(int width, int bitsPerPixel) {
    return static_cast<std::size_t>((width * bitsPerPixel + 31) / 32 * 4);
}

constexpr std::uint32_t kRle8 = 1;

// Everything before the pixels, with unset fields left zero. The offset follows tableEntries,
// while coloursUsed goes into its own field only, so a header can state another number of colours
// than the table holds. streamBytes counts for RLE8 alone, where the data size can't be worked out
// from width and height.
Bytes headers(int width, int height, int bitsPerPixel, std::size_t tableEntries, std::uint32_t coloursUsed,
              std::uint32_t compression = 0, std::size_t gap = 0, std::size_t streamBytes = 0) {
    const std::size_t pixelOffset = 54 + 4 * tableEntries + gap;
    const std::size_t imageBytes =
        compression == kRle8 ? streamBytes : rowBytes(width, bitsPerPixel) * static_cast<std::size_t>(height);
    Bytes out(pixelOffset, 0);
    out[0] = 'B';
    out[1] = 'M';
    writeU32LE(out, 2, static_cast<std::uint32_t>(pixelOffset + imageBytes));
    writeU32LE(out, 10, static_cast<std::uint32_t>(pixelOffset));
    writeU32LE(out, 14, 40);
    writeU32LE(out, 18, static_cast<std::uint32_t>(width));
    writeU32LE(out, 22, static_cast<std::uint32_t>(height));
    writeU16LE(out, 26, 1);
    writeU16LE(out, 28, static_cast<std::uint32_t>(bitsPerPixel));
    writeU32LE(out, 30, compression);
    writeU32LE(out, 34, static_cast<std::uint32_t>(imageBytes));
    writeU32LE(out, 46, coloursUsed);
    return out;
}

// Entries are stored blue, green, red, and the fourth byte stays zero from headers(): 0xC80810
// becomes 10 08 C8 00. The buffer must already reach past the last entry.
void putColourTable(Bytes& out, const PalettedPicture& picture) {
    for (std::size_t i = 0; i < picture.colourTable.size(); ++i) {
        const std::uint32_t rgb = picture.colourTable[i];
        out[54 + 4 * i] = static_cast<std::uint8_t>(rgb);
        out[54 + 4 * i + 1] = static_cast<std::uint8_t>(rgb >> 8);
        out[54 + 4 * i + 2] = static_cast<std::uint8_t>(rgb >> 16);
    }
}

}  // namespace

// Rows take one byte per index whatever bitsPerPixel says; that value reaches only the header and
// the sizes worked out there.
Bytes bmpBytes(const PalettedPicture& picture) {
    Bytes out =
        headers(picture.width, picture.height, picture.bitsPerPixel, picture.colourTable.size(), picture.coloursUsed);
    putColourTable(out, picture);
    const std::size_t stride = rowBytes(picture.width, 8);
    // A positive height in the header means the bottom row comes first, while indices start at the
    // top.
    for (int row = picture.height - 1; row >= 0; --row) {
        Bytes line(stride, 0);
        for (int x = 0; x < picture.width; ++x) line[x] = picture.indices[row * picture.width + x];
        out.insert(out.end(), line.begin(), line.end());
    }
    return out;
}

Bytes bmpBytes(const DirectPicture& picture) {
    Bytes out = headers(picture.width, picture.height, 24, 0, 0);
    const std::size_t stride = rowBytes(picture.width, 24);
    for (int row = picture.height - 1; row >= 0; --row) {
        // Starting from a zeroed full stride leaves the padding in place: at 88 pixels the 264
        // bytes need none, at 5 pixels the 15 bytes get one more.
        Bytes line(stride, 0);
        for (int x = 0; x < picture.width; ++x) {
            const std::uint32_t rgb = picture.pixels[row * picture.width + x];
            line[3 * x] = static_cast<std::uint8_t>(rgb);
            line[3 * x + 1] = static_cast<std::uint8_t>(rgb >> 8);
            line[3 * x + 2] = static_cast<std::uint8_t>(rgb >> 16);
        }
        out.insert(out.end(), line.begin(), line.end());
    }
    return out;
}

Bytes rle8Stream(const PalettedPicture& picture) {
    Bytes stream;
    for (int row = picture.height - 1; row >= 0; --row) {
        const std::uint8_t* line = picture.indices.data() + row * picture.width;
        // Runs stay within a row and stop at 255, the most a count byte holds: 300 equal pixels
        // become 255 and 45. A run is at least 1, since a zero count would be read as an escape.
        for (int x = 0; x < picture.width;) {
            int run = 1;
            while (x + run < picture.width && run < 255 && line[x + run] == line[x]) ++run;
            stream.insert(stream.end(), {static_cast<std::uint8_t>(run), line[x]});
            x += run;
        }
        stream.insert(stream.end(), {0, 0});
    }
    stream.insert(stream.end(), {0, 1});
    return stream;
}

Bytes rle8BmpBytes(const PalettedPicture& picture, const Bytes& stream, std::size_t gap) {
    Bytes out = headers(picture.width, picture.height, 8, picture.colourTable.size(), picture.coloursUsed, kRle8, gap,
                        stream.size());
    putColourTable(out, picture);
    // The buffer still ends at the pixel offset here, so its last `gap` bytes are the gap. Once
    // the stream is appended this would overwrite pixel data instead.
    std::fill(out.end() - static_cast<std::ptrdiff_t>(gap), out.end(), 0xA5);
    out.insert(out.end(), stream.begin(), stream.end());
    return out;
}

PalettedPicture testPalettedPicture(int n, int width, int height) {
    constexpr int kColours = 200;
    PalettedPicture picture;
    picture.width = width;
    picture.height = height;
    picture.coloursUsed = kColours;
    for (std::uint32_t k = 0; k < kColours; ++k) {
        picture.colourTable.push_back(((k * 37 + 64) & 0xFF) << 16 | ((k * 91 + 40) & 0xFF) << 8 |
                                      ((k * 5 + 9) & 0xFF));
    }
    // These three replace computed entries, so the table keeps its 200 entries.
    picture.colourTable[0] = 0x000000;
    picture.colourTable[1] = 0xFFFFFF;
    picture.colourTable[2] = 0xC80810;
    // Three neighbouring pixels share an index, which gives rle8Stream() runs to find: an 88-pixel
    // row makes 29 runs of 3 and one of 1. For n = 1, the pixel at (6, 2) gets 2 + 14 + 13 = 29.
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            picture.indices.push_back(static_cast<std::uint8_t>((x / 3 + y * 7 + n * 13) % kColours));
    }
    return picture;
}

// Each channel is a gradient that wraps at 256 and shifts with n. For n = 1, the pixel at (1, 2)
// has red 7, green 5 and blue 10, so 0x07050A.
DirectPicture testDirectPicture(int n, int width, int height) {
    DirectPicture picture;
    picture.width = width;
    picture.height = height;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            picture.pixels.push_back(static_cast<std::uint32_t>((x * 3 + n * 4) & 0xFF) << 16 |
                                     static_cast<std::uint32_t>((y * 2 + n) & 0xFF) << 8 |
                                     static_cast<std::uint32_t>((x + y + n * 7) & 0xFF));
        }
    }
    return picture;
}

// Goes through the index to the table; at() throws when the index has no entry there.
std::uint32_t colourAt(const PalettedPicture& picture, int x, int y) {
    return picture.colourTable.at(picture.indices.at(static_cast<std::size_t>(y * picture.width + x)));
}

std::uint32_t colourAt(const DirectPicture& picture, int x, int y) {
    return picture.pixels.at(static_cast<std::size_t>(y * picture.width + x));
}

// The number has two digits, so a series holds at most 100 pictures: k = 7 gives "07", k = 42
// gives "42". The returned path is built the same way even when `pictures` is empty and nothing
// was written.
std::string writeSeries(const std::string& folder, const std::string& name, const std::vector<Bytes>& pictures) {
    for (std::size_t k = 0; k < pictures.size(); ++k) {
        const char digits[] = {static_cast<char>('0' + k / 10), static_cast<char>('0' + k % 10), '\0'};
        writeFile(folder + "/" + name + digits + ".bmp", pictures[k]);
    }
    return folder + "/" + name + "00.bmp";
}

void writeFile(const std::string& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A stream that failed to open stays failed through write(), so this one check covers both.
    if (!out) throw std::runtime_error("cannot write " + path);
}

// A file that cannot be opened gives an empty vector, just as an empty file does.
Bytes readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace bmp_fixture
