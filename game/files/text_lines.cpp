/*
 * Cuts bytes into lines and joins lines into bytes again. readTextFile takes in no more than its
 * byte bound, hands the bytes to textLines and then drops the line a bound left over or
 * incomplete; readTextLines uses one number for both bounds. crLfLines goes the other way, for
 * writing.
 */
#include "game/files/text_lines.h"

#include <algorithm>

#include "platform/input_file.h"

namespace game {

std::vector<std::string> textLines(const std::vector<std::uint8_t>& bytes, std::size_t mostLines) {
    std::vector<std::string> lines;
    auto at = bytes.begin();
    while (at != bytes.end() && lines.size() < mostLines) {
        const auto end = std::find_if(at, bytes.end(), [](std::uint8_t c) { return c == '\r' || c == '\n'; });
        lines.emplace_back(at, end);
        if (end == bytes.end()) break;
        at = end + 1;
        // CR LF is one line end, so "a\r\n\nb" gives "a", "" and "b". Bytes that end with a line
        // end add no empty line after it.
        if (*end == '\r' && at != bytes.end() && *at == '\n') ++at;
    }
    return lines;
}

std::vector<std::uint8_t> crLfLines(const std::vector<std::string>& lines) {
    std::vector<std::uint8_t> bytes;
    for (const std::string& line : lines) {
        bytes.insert(bytes.end(), line.begin(), line.end());
        bytes.push_back('\r');
        bytes.push_back('\n');
    }
    return bytes;
}

std::optional<TextFile> readTextFile(const std::string& path, std::size_t byteLimit, std::size_t lineLimit) {
    const auto file = platform::InputFile::open(path);
    if (!file) return std::nullopt;
    const bool cutBytes = file->length() > byteLimit;
    std::vector<std::uint8_t> bytes(cutBytes ? byteLimit : static_cast<std::size_t>(file->length()));
    // A read that comes up short leaves just the bytes it got, so the unfilled zeros do not become
    // text.
    bytes.resize(file->readAt(0, bytes.size(), bytes.data()));
    // One line more than the bound tells whether the file went on.
    auto lines = textLines(bytes, lineLimit + 1);
    if (lines.size() > lineLimit) {
        lines.pop_back();
        return TextFile{std::move(lines), true};
    }
    // The line the byte bound cut through is dropped rather than kept in part.
    if (cutBytes && !lines.empty() && bytes.back() != '\n' && bytes.back() != '\r') lines.pop_back();
    // With a byte limit of 4, "ab\ncd" is read as "ab\nc" and comes back as "ab", marked as cut.
    return TextFile{std::move(lines), cutBytes};
}

std::optional<std::vector<std::string>> readTextLines(const std::string& path, std::size_t limit) {
    // No file holds more lines than bytes.
    auto read = readTextFile(path, limit, limit);
    if (!read) return std::nullopt;
    return std::move(read->lines);
}

}  // namespace game
