/*
 * Lower-cases ASCII letters without consulting the locale and cuts a path down to its file name.
 */
#include "viewer/core/set_names.h"

#include <algorithm>

namespace viewer {

std::string lowerCased(std::string name) {
    std::transform(name.begin(), name.end(), name.begin(),
                   [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; });
    return name;
}

std::string fileNamePart(const std::string& path) {
    const std::size_t separator = path.rfind('/');
    // "sets/a.vxc" gives "a.vxc"; a path ending in a separator gives an empty name.
    return separator == std::string::npos ? path : path.substr(separator + 1);
}

}  // namespace viewer
