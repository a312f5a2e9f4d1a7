#pragma once
// The check of the first picture of a series when the artist opens it: the series name,
// then the size and colour depth. Every refusal is shown as a message.
#include <string>
#include <string_view>

#include "cardset/format.h"

namespace converter {

// A framed picture leaves room for a one-pixel frame all round the card.
inline constexpr int kFramedPictureWidth = cardset::kCardWidth - 2;
inline constexpr int kFramedPictureHeight = cardset::kCardHeight - 2;

enum class SizeState { None, Size88x130, Size86x128 };
enum class DepthState { None, Depth8, Depth24 };

struct PictureCheck {
    SizeState size = SizeState::None;
    DepthState depth = DepthState::None;
    bool accepted() const { return size != SizeState::None && depth != DepthState::None; }
};

PictureCheck CheckFirstPicture(const std::string& sourcePath);

// What the status fields show: "88x130" or "86x128", "8 bit" or "24 bit"; empty for none.
std::string_view sizeText(SizeState size);
std::string_view depthText(DepthState depth);

}  // namespace converter
