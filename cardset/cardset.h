#pragma once
// Turns card-set files into pictures: the game's sheet of every card, the viewer's strip,
// one preview card and a few header facts. Pure C++; callers wrap the returned pixels
// (0xFFRRGGBB, row-major, top row first: QImage::Format_RGB32) without copying.
// Colours passed in and out are packed as red + 256 * green + 65536 * blue.
// No operation reports an error: an unreadable file or one with neither magic gives no
// picture, and bytes missing from a short file read as 0.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cardset/card_identity.h"
#include "cardset/file_bytes.h"
#include "cardset/format.h"

namespace cardset {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

using CardImage = Image;  // one card
using CardSheet = Image;  // 8 x 8 cells of one card each, cell k at column k % 8, row k / 8
using CardStrip = Image;  // columns fitted to a work area

struct SheetLoadResult {
    std::optional<Image> sheet;
    Variant kind = Variant::None;
    std::uint32_t paletteColour0 = 0;  // Amiga sets only: the set's table colour
    std::uint32_t paletteColour2 = 0;  // Amiga sets only: the set's selection colour
};

// What the catalog tells of a set; the values are the ones the viewer has always used.
enum class InfoKind : int { None = -1, Amiga = 0, Pc = 1, AmigaHam = 2 };

struct CardSetInfo {
    InfoKind kind = InfoKind::None;
    int cardCount = 0;
    // 2^pixelFormat for PC sets (saturated at the largest 64-bit value), P for Amiga sets.
    std::uint64_t colourCount = 0;
    std::uint32_t cardLengthLow = 0;
    std::uint32_t cardSetLengthLow = 0;
};

CardImage DecodePcCard(const FileBytes& bytes, int picture, bool paletted);
CardImage DecodeAmigaCard(const FileBytes& bytes, int picture, int paletteSize, int planes, bool ham,
                          std::uint64_t cardLength);

// `reuse` is a sheet the caller is done with: when it has the sheet's size the set is
// decoded into it, into pages the program already has, and it comes back as the new sheet.
SheetLoadResult LoadCardSheet(const std::string& path, CardSheet reuse = {});
SheetLoadResult LoadCardStrip(const std::string& path, int workAreaWidth, std::uint32_t fillColour, bool useSetColour);
std::optional<CardImage> LoadCardPreview(const std::string& path);
CardSetInfo ReadCardSetInfo(const std::string& path);

// The sheet's shape; card_identity.h says what each cell holds.
inline constexpr int kSheetColumns = 8;
inline constexpr int kSheetRows = 8;

}  // namespace cardset
