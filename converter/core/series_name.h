#pragma once
// A series is named by its first picture, whose name ends in "00" before the extension:
// deck00.bmp, deck01.bmp ... deck56.bmp. The extension starts at the first "." of the
// whole path, folders included, so "my.cards/deck00.bmp" names no series.
#include <optional>
#include <string>

namespace converter {

inline constexpr int kSeriesLength = 57;

struct PictureSeries {
    std::string stem;  // everything before the two digits
    std::string tail;  // the first "." and all after it; empty without a "."
};

std::optional<PictureSeries> SeriesOf(const std::string& firstPicturePath);

// Picture k (0-56) of the series.
std::string PicturePath(const PictureSeries& series, int k);

}  // namespace converter
