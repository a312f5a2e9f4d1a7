#pragma once
// File names are bytes; Qt holds text and cannot keep a name that is not UTF-8. Names
// and paths are therefore kept as their bytes from the listing to the open call and
// turned into text only to be shown.
#include <QString>
#include <string>

namespace game {

// The text a name or path shows: decoded as well as the locale allows, with a replacement
// character for every byte it cannot decode.
QString shownPath(const std::string& path);

}  // namespace game
