#pragma once
// The game's text files (high scores, playlist) as lists of lines, read with any of the
// usual line ends and written with CR LF after every line.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game {

// A line ends at CR, LF or CR LF; empty lines count, a last line without its end too.
std::vector<std::string> textLines(const std::vector<std::uint8_t>& bytes);

std::vector<std::uint8_t> crLfLines(const std::vector<std::string>& lines);

// Every line of the file's first `limit` bytes; none when it cannot be opened. A damaged or
// hostile file could otherwise cost any amount of time and memory; what lies past the limit,
// with the line it cuts, is not kept.
std::optional<std::vector<std::string>> readTextLines(const std::string& path, std::size_t limit);

}  // namespace game
