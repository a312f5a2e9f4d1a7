#pragma once
// Data files were named on a file system that ignores case ("Vadi.ini" and "vadi.ini"
// are one file there), so they are looked up the same way here.
#include <optional>
#include <string>

namespace platform {

// The path of the entry of `folder` whose name equals `name` without regard to ASCII case.
// An exact match wins; among several others the first in byte order is taken.
std::optional<std::string> findFileIgnoringCase(const std::string& folder, const std::string& name);

bool equalIgnoringCase(const std::string& a, const std::string& b);

// Only ASCII letters change: a name that is not text keeps its other bytes.
std::string lowerCasedAscii(std::string name);

}  // namespace platform
