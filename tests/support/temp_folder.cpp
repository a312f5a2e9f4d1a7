/*
 * Names a folder in the system's temporary directory after the process id and the running test, so
 * parallel test processes stay apart. It is emptied on construction, so two objects in one test
 * share and clear the same folder.
 */
#include "temp_folder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

namespace fixture {

TempFolder::TempFolder() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string id = std::to_string(::getpid());
    if (test) id += std::string("_") + test->test_suite_name() + "_" + test->name();
    for (char& c : id) {
        if (c == '/') c = '_';
    }
    const auto folder = std::filesystem::temp_directory_path() / ("vadi_" + id);
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    path_ = folder.string();
}

TempFolder::~TempFolder() {
    // Taking an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace fixture
