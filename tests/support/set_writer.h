#pragma once
// Builds card-set files from known pictures, so tests can compare decoded pixels with
// what went in, and cut or corrupt the bytes.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace fixture {

inline constexpr int kWidth = 88;
inline constexpr int kHeight = 130;
inline constexpr int kPixels = kWidth * kHeight;

// 88 x 130 colours 0xRRGGBB, top row first.
using Picture = std::vector<std::uint32_t>;
// 88 x 130 palette indices or hold-and-modify codes.
using Codes = std::vector<std::uint8_t>;
using Bytes = std::vector<std::uint8_t>;

// A picture with `colours` different colours (at most 256) that differs for every n.
Picture testPicture(int n, int colours = 200);
Picture solidPicture(std::uint32_t rgb);
// What the PC variant keeps of a colour: five bits a channel.
std::uint32_t pcPrecision(std::uint32_t rgb);

Bytes pcPalettedSet(const std::vector<Picture>& pictures, int cardCount = 57, bool magicTail = true);
Bytes pcDirectSet(const std::vector<Picture>& pictures, int cardCount = 57);
std::vector<Picture> testPictures(int count, int colours = 200);
// Picture n is all one colour, colourOf(n), so a pixel tells which picture is shown.
std::vector<Picture> solidPictures(const std::function<std::uint32_t(int)>& colourOf, int count = 57);

struct AmigaSet {
    int planes = 8;
    bool ham = false;
    int cardCount = 59;
    std::vector<std::uint32_t> palette;  // 0xRRGGBB; P entries are written, missing ones as black
    std::vector<Codes> pictures;         // cardCount pictures are written, missing ones as code 0
    std::uint32_t cardLength = 0;        // 0: 1430 * planes
};

int amigaPaletteSize(int planes, bool ham);
Bytes amigaSet(const AmigaSet& set);

// Colour at (x, y) of a decoded image in 0xRRGGBB.
std::uint32_t rgbAt(const std::vector<std::uint32_t>& pixels, int width, int x, int y);

void writeFile(const std::string& path, const Bytes& bytes);

}  // namespace fixture
