#pragma once
// Card-set names as the viewer compares them. Names are the file system's bytes; only
// ASCII letters change case, so a name that is not UTF-8 keeps its other bytes.
#include <string>

namespace viewer {

std::string lowerCased(std::string name);

// What follows the path's last separator, or all of it when it has none.
std::string fileNamePart(const std::string& path);

}  // namespace viewer
