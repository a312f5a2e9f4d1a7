/*
 * Remembers the current folder before switching to another, so that the destructor can switch
 * back.
 */
#include "tests/support/current_folder.h"

#include <system_error>

namespace fixture {

CurrentFolder::CurrentFolder(const std::filesystem::path& folder) : previous_(std::filesystem::current_path()) {
    std::filesystem::current_path(folder);
}

// The error_code form reports failure without throwing, since an exception leaving a destructor
// would end the process.
CurrentFolder::~CurrentFolder() {
    std::error_code ignored;
    std::filesystem::current_path(previous_, ignored);
}

}  // namespace fixture
