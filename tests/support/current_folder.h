#pragma once
// Makes a folder the process's current folder while it lives, as the programs run in their
// data folder, and the one that was current before afterwards.
#include <filesystem>

namespace fixture {

class CurrentFolder {
public:
    explicit CurrentFolder(const std::filesystem::path& folder);
    ~CurrentFolder();
    CurrentFolder(const CurrentFolder&) = delete;
    CurrentFolder& operator=(const CurrentFolder&) = delete;

private:
    std::filesystem::path previous_;
};

}  // namespace fixture
