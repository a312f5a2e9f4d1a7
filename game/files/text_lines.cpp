#include "game/files/text_lines.h"

#include "platform/input_file.h"

namespace game {

std::vector<std::string> textLines(const std::vector<std::uint8_t>& bytes) {
    std::vector<std::string> lines;
    std::string current;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char c = static_cast<char>(bytes[i]);
        if (c != '\r' && c != '\n') {
            current += c;
            continue;
        }
        if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
        lines.push_back(std::move(current));
        current.clear();
    }
    if (!current.empty()) lines.push_back(std::move(current));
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

std::optional<std::vector<std::string>> readTextLines(const std::string& path, std::size_t limit) {
    const auto file = platform::InputFile::open(path);
    if (!file) return std::nullopt;
    const bool cut = file->length() > limit;
    std::vector<std::uint8_t> bytes(cut ? limit : static_cast<std::size_t>(file->length()));
    bytes.resize(file->readAt(0, bytes.size(), bytes.data()));
    auto lines = textLines(bytes);
    // The line the limit cut through is dropped rather than kept in part.
    if (cut && !lines.empty() && bytes.back() != '\n' && bytes.back() != '\r') lines.pop_back();
    return lines;
}

}  // namespace game
