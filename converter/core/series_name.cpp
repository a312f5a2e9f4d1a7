/*
 * Splits the first picture's path around its two digits and puts another number in their place to
 * name the other pictures.
 */
#include "converter/core/series_name.h"

namespace converter {
namespace {

constexpr std::size_t kLongestTail = 4;  // "." and up to three characters

}  // namespace

std::optional<PictureSeries> SeriesOf(const std::string& firstPicturePath) {
    const std::size_t dot = firstPicturePath.find('.');
    const std::string stem = firstPicturePath.substr(0, dot);
    const std::string tail = dot == std::string::npos ? std::string() : firstPicturePath.substr(dot);
    // "deck00.bmp" gives "deck" and ".bmp"; "deck00.jpeg" has a tail of five characters and names
    // no series.
    if (stem.size() < 2 || !stem.ends_with("00") || tail.size() > kLongestTail) return std::nullopt;
    return PictureSeries{stem.substr(0, stem.size() - 2), tail};
}

std::string PicturePath(const PictureSeries& series, int k) {
    // The remainders keep each place to one digit: 7 gives "07" and 56 gives "56".
    const char digits[] = {static_cast<char>('0' + k / 10 % 10), static_cast<char>('0' + k % 10), '\0'};
    return series.stem + digits + series.tail;
}

}  // namespace converter
