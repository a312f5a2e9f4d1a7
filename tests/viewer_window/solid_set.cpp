#include "tests/support/set_writer.h"
#include "viewer_window_tests.h"

void writeSolidSet(const QString& path, std::uint32_t blue) {
    writeSolidSet(path.toStdString(), blue);
}

void writeSolidSet(const std::string& path, std::uint32_t blue) {
    const auto colourOf = [blue](int picture) { return solidColourOf(blue, picture); };
    fixture::writeFile(path, fixture::pcPalettedSet(fixture::solidPictures(colourOf)));
}

std::uint32_t solidColourOf(std::uint32_t blue, int picture) {
    // Green stays above the strip's fill colour (green 64), so no picture looks like it.
    const auto n = static_cast<std::uint32_t>(picture);
    return (n % 32 * 8) << 16 | (0x80 + n / 32 * 8) << 8 | blue;
}
