#include "fuzz_folder.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fuzz {

const std::string& fuzzFolder() {
    static const std::string folder = [] {
        // In memory where the system offers it: a disk makes every input wait for its write.
        const std::filesystem::path base =
            std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
        const auto path = base / ("vadi_fuzz_" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
        return path.string();
    }();
    return folder;
}

void writeInput(const std::string& name, const std::uint8_t* data, std::size_t size) {
    std::ofstream file(fuzzFolder() + "/" + name, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (!file) std::abort();
}

}  // namespace fuzz
