#pragma once
// File names are bytes; Qt holds text and cannot keep a name that is not UTF-8. Names and
// paths are therefore kept as their bytes from the file system to the open call and turned
// into text only to be shown.
#include <QString>
#include <string>

namespace platform {

// The text a name or path shows, decoded as Qt decodes file names everywhere, its file
// dialogs included: a byte that is not UTF-8 shows as a replacement character.
QString shownText(const std::string& bytes);

}  // namespace platform
