/*
 * Expands RLE8 data into one byte per pixel, turning the stream's bottom-up rows into top-down
 * ones on the way. The decoding loop keeps its place in the stream, while Canvas keeps the drawing
 * position and clips it. The loop asks whether the canvas is full before each pair of bytes,
 * because drawing is valid only while a row is left.
 */
#include "converter/core/rle8.h"

#include <algorithm>
#include <cstddef>

namespace converter {
namespace {

constexpr std::uint8_t kEscape = 0;
constexpr std::uint8_t kEndOfLine = 0;
constexpr std::uint8_t kEndOfBitmap = 1;
constexpr std::uint8_t kDelta = 2;

// Where the stream draws next, counted in the stream's own order: row 0 is the bottom row.
class Canvas {
public:
    Canvas(int width, int height, std::span<std::uint8_t> indices)
        : width_(width), height_(height), indices_(indices) {}

    // Pixels past the row's end are dropped.
    void put(std::span<const std::uint8_t> run) {
        // x_ never passes width_, so the room left is never negative; at the end of a row it is 0
        // and nothing is copied.
        const int count = std::min(static_cast<int>(run.size()), width_ - x_);
        std::copy_n(run.begin(), count, rowStart() + x_);
        x_ += count;
    }
    void fill(int count, std::uint8_t index) {
        count = std::min(count, width_ - x_);
        std::fill_n(rowStart() + x_, count, index);
        x_ += count;
    }
    void endLine() {
        x_ = 0;
        ++row_;
    }
    // Kept at the picture's edges, so repeated jumps cannot overflow.
    void jump(int dx, int dy) {
        x_ = std::min(x_ + dx, width_);
        row_ = std::min(row_ + dy, height_);
    }
    bool full() const { return row_ >= height_; }

private:
    // Only called while the canvas is not full.
    std::span<std::uint8_t>::iterator rowStart() const {
        return indices_.begin() + static_cast<std::ptrdiff_t>(height_ - 1 - row_) * width_;
    }

    int width_;
    int height_;
    std::span<std::uint8_t> indices_;
    int x_ = 0;
    int row_ = 0;
};

}  // namespace

void DecodeRle8(std::span<const std::uint8_t> stream, int width, int height, std::span<std::uint8_t> indices) {
    // Dividing instead of multiplying keeps a huge width and height from overflowing the test.
    if (width <= 0 || height <= 0 ||
        indices.size() / static_cast<std::size_t>(width) < static_cast<std::size_t>(height))
        return;
    std::fill_n(indices.begin(), static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
    Canvas canvas(width, height, indices);
    std::size_t at = 0;
    const auto has = [&](std::size_t count) { return stream.size() - at >= count; };
    while (!canvas.full() && has(2)) {
        const std::uint8_t count = stream[at++];
        const std::uint8_t value = stream[at++];
        if (count != kEscape) {
            canvas.fill(count, value);
        } else if (value == kEndOfLine) {
            canvas.endLine();
        } else if (value == kEndOfBitmap) {
            break;
        } else if (value == kDelta) {
            if (!has(2)) break;
            canvas.jump(stream[at], stream[at + 1]);
            at += 2;
        } else {
            const std::size_t literal = std::min<std::size_t>(value, stream.size() - at);
            canvas.put(stream.subspan(at, literal));
            // A literal run of 3 indices is followed by one padding byte, so 4 bytes are passed; a
            // run of 4 has none. The limit keeps `at` within the stream, which the subtraction in
            // `has` relies on.
            at += std::min<std::size_t>(literal + value % 2, stream.size() - at);
        }
    }
}

}  // namespace converter
