/*
 * Tries the name as written first, and reads through the folder comparing names only when that
 * fails.
 */
#include "platform/find_file.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace platform {
namespace {

// Independent of the locale, unlike std::tolower.
char lowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

bool equalIgnoringCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return lowerAscii(x) == lowerAscii(y); });
}

std::string lowerCasedAscii(std::string name) {
    std::transform(name.begin(), name.end(), name.begin(), lowerAscii);
    return name;
}

std::optional<std::string> findFileIgnoringCase(const std::string& folder, const std::string& name) {
    namespace fs = std::filesystem;
    // A name with a slash would lead out of `folder`, so it is refused like an empty one.
    if (name.empty() || name.find('/') != std::string::npos) return std::nullopt;
    const fs::path base = folder.empty() ? fs::path(".") : fs::path(folder);
    std::error_code error;
    if (fs::exists(base / name, error)) return (base / name).string();

    std::optional<std::string> best;
    // A folder that cannot be read sets `error` and ends the loop without throwing; a match found
    // before that still counts.
    for (fs::directory_iterator it(base, error), end; !error && it != end; it.increment(error)) {
        const std::string candidate = it->path().filename().string();
        // For "vadi.ini", "VADI.INI" beats "Vadi.ini" whatever order the folder lists them in,
        // since 'A' sorts before 'a'.
        if (equalIgnoringCase(candidate, name) && (!best || candidate < *best)) best = candidate;
    }
    if (!best) return std::nullopt;
    return (base / *best).string();
}

}  // namespace platform
