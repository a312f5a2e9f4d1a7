#pragma once
// Readers that look for their file by name in a folder get a folder of their own, made once
// for the whole run; each input is written into it as that file.
#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {

// The folder, made at the first call.
const std::string& fuzzFolder();
void writeInput(const std::string& name, const std::uint8_t* data, std::size_t size);

}  // namespace fuzz
