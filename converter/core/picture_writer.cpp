/*
 * Turns one BMP file into one card-set record: the card's dimensions with either a palette and a
 * byte per pixel, or a 16-bit word per pixel. ConvertPicture makes the checks that can refuse
 * before it writes, then takes the paletted or the direct path. Both fill a zeroed local pixel
 * array through one PictureReader, draw frame and symbols over it when the writer is framed, and
 * copy it into the record last. The reader remembers its first failure, so later steps run on and
 * the outcome is decided once, at the end.
 */
#include "converter/core/picture_writer.h"

#include <algorithm>
#include <array>
#include <vector>

#include "converter/core/bmp_file.h"
#include "converter/core/card_set_layout.h"
#include "converter/core/colour_word.h"
#include "converter/core/messages.h"
#include "converter/core/picture_check.h"
#include "converter/core/rle8.h"
#include "platform/message.h"

namespace converter {
namespace {

constexpr int kCardWidth = cardset::kCardWidth;
constexpr int kCardHeight = cardset::kCardHeight;
// With 130 rows this is row 128, the lowest row inside the frame; row 129 is the frame itself.
constexpr int kFramedBottomRow = kCardHeight - 2;

// What one writer demands of a picture, and the messages for a picture that fails it. The frame
// width is derived here so that plain rows and RLE8 data are placed alike.
struct WriterRules {
    int width;
    int height;
    int bitsPerPixel;
    const char* sizeMessage;
    const char* depthMessage;

    int bytesPerPixel() const { return bitsPerPixel / 8; }
    // BMP rows are padded to a multiple of four bytes. A framed 24-bit row has 86 * 3 = 258 bytes,
    // and (258 + 3) / 4 * 4 gives 260; a framed 8-bit row of 86 bytes gives 88.
    std::size_t rowBytes() const { return static_cast<std::size_t>(width * bytesPerPixel() + 3) / 4 * 4; }
    int frameWidth() const { return width == kCardWidth ? 0 : 1; }
};

constexpr WriterRules rulesOf(WriterKind kind) {
    switch (kind) {
        case WriterKind::PalettedCopy: return {kCardWidth, kCardHeight, 8, kNotSize88x130, kNot8Bits};
        case WriterKind::PalettedFramed:
            return {kFramedPictureWidth, kFramedPictureHeight, 8, kNotSize86x128, kNot8Bits};
        case WriterKind::DirectCopy: return {kCardWidth, kCardHeight, 24, kNotSize88x130, kNot24Bits};
        case WriterKind::DirectFramed:
            return {kFramedPictureWidth, kFramedPictureHeight, 24, kNotSize86x128Direct, kNot24Bits};
    }
    return {};
}

// Reading stops at the first failure; what arrived until then is used.
class PictureReader {
public:
    explicit PictureReader(const BmpFile& file) : file_(file) {}
    bool read(std::uint64_t offset, std::span<std::uint8_t> destination) {
        if (!failed_) failed_ = !file_.copyInto(offset, destination);
        return !failed_;
    }
    // Row bytes straight from the file while it holds them whole. From the first row it
    // does not, rows go through `buffer`, which starts as the row before (zeros before the
    // first row) and keeps its bytes wherever the file has none.
    const std::uint8_t* row(std::uint64_t offset, bool first, std::span<std::uint8_t> buffer) {
        const std::uint8_t* whole = file_.held(offset, buffer.size());
        if (whole && !buffering_) return whole;
        if (!buffering_) {
            // The row before lies exactly one buffer length back. The first row has none: the
            // bytes in front of it belong to the header or the colour table, so the buffer keeps
            // its zeros.
            const std::uint8_t* previous = first ? nullptr : file_.held(offset - buffer.size(), buffer.size());
            if (previous) std::copy_n(previous, buffer.size(), buffer.begin());
            buffering_ = true;
        }
        read(offset, buffer);
        return buffer.data();
    }
    // The file's bytes from `offset` to its end, or to the read limit if that comes first.
    std::vector<std::uint8_t> rest(std::uint64_t offset) {
        const std::uint64_t end = std::min<std::uint64_t>(file_.length(), kBmpReadLimit);
        std::vector<std::uint8_t> bytes(offset < end ? static_cast<std::size_t>(end - offset) : 0);
        read(offset, bytes);
        return bytes;
    }
    bool failed() const { return failed_; }

private:
    const BmpFile& file_;
    bool failed_ = false;
    bool buffering_ = false;
};

// Colours past `entries`, or from a failed read on, stay 0. `entries` must not exceed
// kPaletteEntries, since the index into the palette is not checked here.
Palette readColourTable(PictureReader& reader, int entries) {
    Palette palette{};
    std::array<std::uint8_t, 4> entry{};  // blue, green, red, reserved
    for (int i = 0; i < entries; ++i) {
        if (!reader.read(kColourTableOffset + 4 * static_cast<std::uint64_t>(i), entry)) break;
        palette[i] = colourWordOf(entry[2], entry[1], entry[0]);
    }
    return palette;
}

// Source row j (0 = the bottom row) lands on the record row counted up from the bottom
// of the picture area; `toPixel` turns the bytes of one source pixel into a record pixel.
template <class Pixel, class ToPixel>
void readRows(PictureReader& reader, std::uint64_t firstRow, const WriterRules& rules, CardPixels<Pixel> pixels,
              ToPixel toPixel) {
    if (reader.failed()) return;
    std::array<std::uint8_t, kLargestRowBytes> buffer{};
    const std::size_t rowBytes = rules.rowBytes();
    const int bytesPerPixel = rules.bytesPerPixel();
    const int width = rules.width;
    const int left = rules.frameWidth();
    // Framed, this is 1 + 128 - 1 = 128, so source row 0 lands on record row 128 and source row
    // 127 on row 1. Unframed it is 129, and the rows fill 129 down to 0.
    const int bottomRow = left + rules.height - 1;
    for (int j = 0; j < rules.height; ++j) {
        const std::uint64_t offset = firstRow + static_cast<std::uint64_t>(j) * rowBytes;
        const std::uint8_t* source = reader.row(offset, j == 0, std::span<std::uint8_t>(buffer.data(), rowBytes));
        Pixel* target = pixels.data() + (bottomRow - j) * kCardWidth + left;
        for (int x = 0; x < width; ++x, source += bytesPerPixel) target[x] = toPixel(source);
        // Tested after the row is converted, so the row in which reading failed still goes into
        // the picture with the bytes the buffer holds.
        if (reader.failed()) break;
    }
}

// Decodes into a closely packed array first, because the decoder knows no frame, then copies each
// row to its place inside the frame. Rows are not turned over here, as the decoder already gives
// the top row first.
void readRle8(PictureReader& reader, std::uint64_t streamOffset, const WriterRules& rules,
              CardPixels<std::uint8_t> pixels, const RemapTable& remap) {
    if (reader.failed()) return;
    std::array<std::uint8_t, cardset::kCardPixels> indices{};
    DecodeRle8(reader.rest(streamOffset), rules.width, rules.height, indices);
    const int left = rules.frameWidth();
    for (int y = 0; y < rules.height; ++y) {
        const std::uint8_t* source = indices.data() + y * rules.width;
        std::uint8_t* target = pixels.data() + (left + y) * kCardWidth + left;
        for (int x = 0; x < rules.width; ++x) target[x] = remap[source[x]];
    }
}

// `bytes` holds exactly two bytes per word.
void storeWords(std::span<const std::uint16_t> words, std::span<std::uint8_t> bytes) {
    // Low byte first, whatever the machine's own byte order: 0x1234 is stored as 0x34, 0x12.
    std::uint8_t* out = bytes.data();
    for (const std::uint16_t word : words) {
        *out++ = static_cast<std::uint8_t>(word);
        *out++ = static_cast<std::uint8_t>(word >> 8);
    }
}

// Also cuts the picture's own corners by one pixel each.
template <class Pixel>
void drawFrame(CardPixels<Pixel> pixels, Pixel border) {
    const auto set = [&](int x, int y) { pixels[y * kCardWidth + x] = border; };
    for (int x = 0; x < kCardWidth; ++x) {
        set(x, 0);
        set(x, kCardHeight - 1);
    }
    for (int y = 0; y < kCardHeight; ++y) {
        set(0, y);
        set(kCardWidth - 1, y);
    }
    // These are the points (1, 1), (86, 1), (1, 128) and (86, 128), just inside the frame lines.
    for (const int y : {1, kFramedBottomRow}) {
        set(1, y);
        set(kCardWidth - 2, y);
    }
}

// The order matters. The analysis may overwrite palette entries, so it comes before the palette is
// stored, and it makes the remap table that the pixels are read through. Frame and symbols come
// after the pixels, or the picture would cover them. Their colours are already stored indices and
// must not be remapped again.
void writePaletted(PictureReader& reader, const BmpHeader& header, WriterKind kind, int k,
                   const ConversionOptions& options, PairSlots& pairSlots, std::span<std::uint8_t> record) {
    const WriterRules rules = rulesOf(kind);
    const int entries = colourTableEntries(header);
    Palette palette = readColourTable(reader, entries);
    PaletteAnalysis analysis;
    if (isFramed(kind)) {
        analysis = AnalysePalette(palette, options.borderWhite, pairSlots);
    } else {
        // A copied picture keeps its palette, so each index maps to itself.
        for (int i = 0; i < kPaletteEntries; ++i) analysis.Remap[i] = static_cast<std::uint8_t>(i);
    }
    storeWords(palette, record.subspan(kRecordPaletteOffset, 2 * palette.size()));

    std::array<std::uint8_t, cardset::kCardPixels> pixels{};
    if (header.compression == kRle8Compression) {
        readRle8(reader, header.pixelDataOffset, rules, pixels, analysis.Remap);
    } else {
        const std::uint64_t firstRow = kColourTableOffset + 4 * static_cast<std::uint64_t>(entries);
        readRows<std::uint8_t>(reader, firstRow, rules, pixels,
                               [&](const std::uint8_t* source) { return analysis.Remap[*source]; });
    }
    if (isFramed(kind)) {
        const auto indexOf = [](int index) { return static_cast<std::uint8_t>(index); };
        drawFrame<std::uint8_t>(pixels, indexOf(analysis.BorderIndex));
        const SymbolColours<std::uint8_t> colours{indexOf(analysis.BorderIndex), indexOf(analysis.WhiteIndex),
                                                  indexOf(analysis.BlackIndex), indexOf(analysis.RedIndex)};
        DrawCardSymbols<std::uint8_t>(pixels, k, options.symbolMode, colours);
    }
    std::copy(pixels.begin(), pixels.end(), record.begin() + kRecordIndicesOffset);
}

// Rows start where a paletted picture has its colour table. The blue, green and red bytes of a
// pixel become one colour word, so frame and symbols can use fixed words instead of indices looked
// up in a palette.
void writeDirect(PictureReader& reader, WriterKind kind, int k, const ConversionOptions& options,
                 std::span<std::uint8_t> record) {
    const WriterRules rules = rulesOf(kind);
    std::array<std::uint16_t, cardset::kCardPixels> pixels{};
    readRows<std::uint16_t>(reader, kColourTableOffset, rules, pixels,
                            [](const std::uint8_t* source) { return colourWordOf(source[2], source[1], source[0]); });
    if (isFramed(kind)) {
        const std::uint16_t border = options.borderWhite ? kWhiteWord : kBlackWord;
        drawFrame<std::uint16_t>(pixels, border);
        const SymbolColours<std::uint16_t> colours{border, kWhiteWord, kBlackWord, kSymbolRedWord};
        DrawCardSymbols<std::uint16_t>(pixels, k, options.symbolMode, colours);
    }
    storeWords(pixels, record.subspan(kRecordDirectPixelsOffset, 2 * pixels.size()));
}

}  // namespace

PictureOutcome ConvertPicture(WriterKind kind, const std::string& picturePath, int k, const ConversionOptions& options,
                              PairSlots& pairSlots, std::span<std::uint8_t> record) {
    const auto refuse = [&](const char* text) {
        platform::showMessage(text, picturePath);
        return PictureOutcome::Refused;
    };
    if (record.size() != recordSizeOf(kind)) return PictureOutcome::Refused;
    const auto file = BmpFile::open(picturePath);
    if (!file) return refuse(kErrorOpeningBmp);
    const auto header = file->header();
    if (!header) return refuse(kErrorReadingBmp);
    if (!header->signature) return refuse(kNotABmpFile);
    const WriterRules rules = rulesOf(kind);
    if (header->width16 != rules.width || header->height16 != rules.height) return refuse(rules.sizeMessage);
    if (header->bitsPerPixel != rules.bitsPerPixel) return refuse(rules.depthMessage);

    // The record stores the highest column and row rather than the counts: 87 and 129. From here
    // on the record is no longer untouched, so a check that refuses belongs above.
    platform::writeU16LE(record, 0, cardset::kCardWidth - 1);
    platform::writeU16LE(record, 2, cardset::kCardHeight - 1);
    PictureReader reader(*file);
    if (isPaletted(kind)) {
        writePaletted(reader, *header, kind, k, options, pairSlots, record);
    } else {
        writeDirect(reader, kind, k, options, record);
    }
    // Asked once the record is filled, since a failed read does not stop the frame, the symbols or
    // the copy into the record.
    if (!reader.failed()) return PictureOutcome::Converted;
    platform::showMessage(kErrorReadingBmp, picturePath);
    return PictureOutcome::ReadFailed;
}

}  // namespace converter
