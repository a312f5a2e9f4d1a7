#pragma once
// The PC card set's 16-bit colour: five bits each of red (10-14), green (5-9) and blue
// (0-4). Converting drops the three low bits of every 8-bit channel.
#include <cstdint>

namespace converter {

inline constexpr std::uint16_t kWhiteWord = 0x7FFF;
inline constexpr std::uint16_t kBlackWord = 0x0000;
inline constexpr std::uint16_t kSymbolRedWord = 0x6422;  // red 25, green 1, blue 2

constexpr std::uint16_t colourWordOf(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    return static_cast<std::uint16_t>((red >> 3) << 10 | (green >> 3) << 5 | (blue >> 3));
}

constexpr int redOf(std::uint16_t word) {
    return (word >> 10) & 31;
}
constexpr int greenOf(std::uint16_t word) {
    return (word >> 5) & 31;
}
constexpr int blueOf(std::uint16_t word) {
    return word & 31;
}

}  // namespace converter
