#pragma once
// The game's text files (high scores, playlist) as lists of lines, read with any of the
// usual line ends and written with CR LF after every line.
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace game {

// A line ends at CR, LF or CR LF; empty lines count, a last line without its end too. At most
// `mostLines` lines are taken.
std::vector<std::string> textLines(const std::vector<std::uint8_t>& bytes,
                                   std::size_t mostLines = std::numeric_limits<std::size_t>::max());

std::vector<std::uint8_t> crLfLines(const std::vector<std::string>& lines);

// The lines of a file as far as its bounds, and whether the file held more.
struct TextFile {
    std::vector<std::string> lines;
    bool cut = false;
};

// Every line within the file's first `byteLimit` bytes, at most `lineLimit` of them; none
// when it cannot be opened. A damaged or hostile file could otherwise cost any amount of time
// and memory; what lies past a bound, with the line the byte bound cuts, is not kept.
std::optional<TextFile> readTextFile(const std::string& path, std::size_t byteLimit, std::size_t lineLimit);

// The lines of readTextFile within `limit` bytes, whether cut or not.
std::optional<std::vector<std::string>> readTextLines(const std::string& path, std::size_t limit);

}  // namespace game
