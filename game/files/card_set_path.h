#pragma once
// The stored card-set name, a path or a bare name, matched to a file the way the game's
// own file names are: without regard to letter case.
#include <string>

namespace game {

std::string resolveCardSetPath(const std::string& cardSetName);

}  // namespace game
