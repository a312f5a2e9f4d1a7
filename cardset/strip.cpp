#include <algorithm>

#include "cardset/card_file.h"
#include "cardset/image_cells.h"

namespace cardset {
namespace {

struct StripPlan {
    int columns;
    int rows;
    int fittedRows;     // rows for 59 pictures; the strip may need one more, see planFor
    int count;          // pictures decoded
    int firstMark;      // F: the picture of the first foundation mark
    int gap;            // slots skipped so the four marks start a row of their own
    int endOfPictures;  // E: where the final fill starts, before the gap
};

int slotOf(const StripPlan& plan, int picture) {
    return picture < plan.firstMark ? picture : picture + plan.gap;
}

StripPlan planFor(const PictureDecoder& decoder, const FileBytes& bytes, int workAreaWidth) {
    StripPlan plan{};
    // A work area too narrow for one card still shows the set, one card a row.
    plan.columns = std::max((workAreaWidth - 20) / kCardWidth, 1);
    plan.fittedRows = kAmigaPictureCount / plan.columns + 1;
    plan.rows = plan.fittedRows;
    if (decoder.variant() == Variant::Pc) {
        const std::uint64_t complete =
            bytes.fileLength() < kHeaderSize ? 0 : (bytes.fileLength() - kHeaderSize) / decoder.pc().recordSize;
        const std::uint64_t count = std::min<std::uint64_t>({bytes.at(kCardCountOffset), complete, kPcPictureCount});
        plan.count = static_cast<int>(count);
        plan.firstMark = kPcFirstFoundationMarkPicture;
        plan.endOfPictures = kPcPictureCount;
    } else {
        plan.count = std::min(decoder.amiga().storedCardCount, kAmigaPictureCount);
        plan.firstMark = kFirstFoundationMarkCell;
        plan.endOfPictures = plan.count;
    }
    plan.gap = plan.columns - plan.firstMark % plan.columns;
    if (plan.gap > 3) plan.gap = 0;
    // With three columns the gap pushes the last mark of a full Amiga set past the last
    // row; the strip grows by a row rather than lose it.
    const int lastPicture = std::min(plan.count, plan.firstMark + kSuitCount) - 1;
    if (lastPicture >= 0) plan.rows = std::max(plan.rows, slotOf(plan, lastPicture) / plan.columns + 1);
    return plan;
}

}  // namespace

SheetLoadResult LoadCardStrip(const std::string& path, int workAreaWidth, std::uint32_t fillColour, bool useSetColour) {
    const FileBytes bytes = readForPictures(path);
    const PictureDecoder decoder(bytes);
    SheetLoadResult result = resultHeaderOf(decoder, bytes);
    if (decoder.variant() == Variant::None) return result;

    const StripPlan plan = planFor(decoder, bytes, workAreaWidth);
    const bool setColour = useSetColour && decoder.variant() == Variant::Amiga;
    const std::uint32_t fill = pixelOfPacked(setColour ? result.paletteColour0 : fillColour);

    CellCanvas strip(plan.columns, plan.rows);
    for (int picture = 0; picture < plan.count && picture < plan.firstMark + kSuitCount; ++picture) {
        strip.decode(decoder, picture, slotOf(plan, picture));
    }
    if (plan.gap > 0) {
        const int row = plan.firstMark / plan.columns;
        strip.fill(plan.firstMark % plan.columns, row, plan.columns - 1, row, fill);
    }
    // Everything from the slot after the pictures to the bottom right is filled; a start
    // that the gap pushes past the right edge carries on at the next row.
    const int end = plan.endOfPictures;
    const int endColumn = end % plan.columns + plan.gap;
    const int endRow = end / plan.columns + endColumn / plan.columns;
    strip.fill(endColumn % plan.columns, endRow, plan.columns - 1, plan.rows - 1, fill);
    const int lastFittedRow = plan.fittedRows - 1;
    if (decoder.variant() == Variant::Amiga && plan.count / plan.columns != lastFittedRow) {
        strip.fill(0, lastFittedRow, plan.columns - 1, lastFittedRow, fill);
    }
    result.sheet = strip.finish();
    return result;
}

}  // namespace cardset
