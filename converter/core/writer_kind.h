#pragma once
// The four writers, chosen by the size and depth of the series' first picture. The copy
// writers take 88 x 130 pictures as they are; the framed writers put 86 x 128 pictures
// into a one-pixel frame and label the faces.
#include <optional>

#include "converter/core/picture_check.h"

namespace converter {

enum class WriterKind { PalettedCopy, PalettedFramed, DirectCopy, DirectFramed };

inline constexpr WriterKind kWriterKinds[] = {WriterKind::PalettedCopy, WriterKind::PalettedFramed,
                                              WriterKind::DirectCopy, WriterKind::DirectFramed};

constexpr std::optional<WriterKind> WriterFor(DepthState depth, SizeState size) {
    const bool framed = size == SizeState::Size86x128;
    if (size == SizeState::None) return std::nullopt;
    if (depth == DepthState::Depth8) return framed ? WriterKind::PalettedFramed : WriterKind::PalettedCopy;
    if (depth == DepthState::Depth24) return framed ? WriterKind::DirectFramed : WriterKind::DirectCopy;
    return std::nullopt;
}

constexpr bool isPaletted(WriterKind kind) {
    return kind == WriterKind::PalettedCopy || kind == WriterKind::PalettedFramed;
}

constexpr bool isFramed(WriterKind kind) {
    return kind == WriterKind::PalettedFramed || kind == WriterKind::DirectFramed;
}

}  // namespace converter
