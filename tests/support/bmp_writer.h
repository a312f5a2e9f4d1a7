#pragma once
// Writes BMP pictures and whole series for the converter's tests and benchmark: files
// with the 40-byte information header, rows bottom first, uncompressed and padded to 4 or
// as RLE8 data.
#include <cstdint>
#include <string>
#include <vector>

namespace bmp_fixture {

using Bytes = std::vector<std::uint8_t>;

struct PalettedPicture {
    int width = 88;
    int height = 130;
    std::vector<std::uint32_t> colourTable;  // 0xRRGGBB, all written
    std::uint32_t coloursUsed = 0;           // the header field
    std::vector<std::uint8_t> indices;       // width x height, top row first
    int bitsPerPixel = 8;                    // only the header says otherwise
};

struct DirectPicture {
    int width = 88;
    int height = 130;
    std::vector<std::uint32_t> pixels;  // 0xRRGGBB, top row first
};

Bytes bmpBytes(const PalettedPicture& picture);
Bytes bmpBytes(const DirectPicture& picture);

// RLE8 data of the picture: runs of equal indices, every row ended, then the end of the
// bitmap.
Bytes rle8Stream(const PalettedPicture& picture);
// The picture's headers and colour table marked RLE8, then `gap` filler bytes, then
// `stream`, where the pixel-data offset points.
Bytes rle8BmpBytes(const PalettedPicture& picture, const Bytes& stream, std::size_t gap = 0);

// A picture for series position n that differs for every n, with black, white and a
// red of (200, 8, 16) among its 200 colours, so no palette entry needs to be freed.
PalettedPicture testPalettedPicture(int n, int width, int height);
DirectPicture testDirectPicture(int n, int width, int height);

// The colour the picture holds at (x, y) as 0xRRGGBB.
std::uint32_t colourAt(const PalettedPicture& picture, int x, int y);
std::uint32_t colourAt(const DirectPicture& picture, int x, int y);

// Writes `pictures` as <folder>/<name>00.bmp, <name>01.bmp ... and returns the first path.
std::string writeSeries(const std::string& folder, const std::string& name, const std::vector<Bytes>& pictures);

void writeFile(const std::string& path, const Bytes& bytes);
Bytes readFile(const std::string& path);

}  // namespace bmp_fixture
