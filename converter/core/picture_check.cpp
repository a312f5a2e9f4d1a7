/*
 * Judges the picture a series starts with and shows a separate message for each reason to refuse
 * it. The path is tested as a series name before the file is opened, then the header is read, and
 * after that size and depth are matched against the ones the writers take. Both results start as
 * None, so an early return already counts as not accepted. The text functions turn the same two
 * results into words for display.
 */
#include "converter/core/picture_check.h"

#include "converter/core/bmp_file.h"
#include "converter/core/messages.h"
#include "converter/core/series_name.h"
#include "platform/message.h"

namespace converter {
namespace {

void refuse(const char* text) {
    platform::showMessage(text, kSystemErrorCaption);
}

// Only positive heights match: a top-down picture is refused as of the wrong size.
SizeState sizeOf(const BmpHeader& header) {
    if (header.width == cardset::kCardWidth && header.height == cardset::kCardHeight) return SizeState::Size88x130;
    if (header.width == kFramedPictureWidth && header.height == kFramedPictureHeight) return SizeState::Size86x128;
    return SizeState::None;
}

DepthState depthOf(const BmpHeader& header) {
    if (header.bitsPerPixel == 8) return DepthState::Depth8;
    if (header.bitsPerPixel == 24) return DepthState::Depth24;
    return DepthState::None;
}

}  // namespace

PictureCheck CheckFirstPicture(const std::string& sourcePath) {
    PictureCheck check;
    if (!SeriesOf(sourcePath)) {
        refuse(kSelectSeriesFile);
        return check;
    }
    const auto file = BmpFile::open(sourcePath);
    if (!file) {
        refuse(kErrorOpeningBmp);
        return check;
    }
    const auto header = file->header();
    if (!header) {
        refuse(kErrorReadingBmp);
        return check;
    }
    // A picture without the signature is still measured; the writer refuses it later.
    if (!header->signature) refuse(kNotABmpFile);
    // Size and depth are judged apart: a 100 x 100 picture of 16 bits brings both messages, and
    // one of 88 x 130 with 16 bits keeps its size but is not accepted.
    check.size = sizeOf(*header);
    if (check.size == SizeState::None) refuse(kNotEitherSize);
    check.depth = depthOf(*header);
    if (check.depth == DepthState::None) refuse(kNotEitherDepth);
    return check;
}

std::string_view sizeText(SizeState size) {
    switch (size) {
        case SizeState::Size88x130: return "88x130";
        case SizeState::Size86x128: return "86x128";
        case SizeState::None: break;
    }
    return {};
}

std::string_view depthText(DepthState depth) {
    switch (depth) {
        case DepthState::Depth8: return "8 bit";
        case DepthState::Depth24: return "24 bit";
        case DepthState::None: break;
    }
    return {};
}

}  // namespace converter
