#pragma once
// The harrow pictures as the converter reads them: uncompressed 24-bit BMP files named
// harrow00.bmp to harrow56.bmp.
#include <QImage>
#include <filesystem>
#include <string>

namespace harrow {

std::string seriesPictureName(int k);

// False when the file cannot be written whole.
bool writeBmp24(const QImage& picture, const std::filesystem::path& path);

}  // namespace harrow
