/*
 * Makes a folder named after the process id and the running test and puts the wanted file name in
 * it. Only the folder is created; writing the file is left to the test.
 */
#include "temp_path.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

namespace fixture {

TempPath::TempPath(const std::string& name) {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string id = std::to_string(::getpid());
    if (test) id += std::string("_") + test->test_suite_name() + "_" + test->name();
    for (char& c : id) {
        // Parameterised tests have '/' in their names, which would nest folders.
        if (c == '/') c = '_';
    }
    const auto folder = std::filesystem::temp_directory_path() / ("vadi_" + id);
    std::filesystem::create_directories(folder);
    folder_ = folder.string();
    path_ = (folder / name).string();
}

TempPath::~TempPath() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

}  // namespace fixture
