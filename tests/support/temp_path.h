#pragma once
#include <string>

#include "temp_folder.h"

namespace fixture {

// A file path of its own for the running test, in a folder removed when it goes out of scope.
class TempPath {
public:
    explicit TempPath(const std::string& name) : path_(folder_.file(name)) {}
    const std::string& str() const { return path_; }
    const std::string& folder() const { return folder_.str(); }

private:
    TempFolder folder_;
    std::string path_;
};

}  // namespace fixture
