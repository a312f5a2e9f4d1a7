// Draws the 57 harrow pictures and converts them into the default card set.
// Usage: make_harrow <output card set> <work folder>
#include <filesystem>
#include <iostream>
#include <system_error>

#include "bmp_series.h"
#include "card_picture.h"
#include "converter/core/card_symbols.h"
#include "converter/core/convert_series.h"
#include "converter/core/series_name.h"
#include "converter/core/writer_kind.h"
#include "harrow_pictures.h"
#include "platform/message.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kConvertedName = "cardset.vxc";

bool writeSeries() {
    for (int k = 0; k < harrow::kPictureCount; ++k) {
        const std::string name = harrow::seriesPictureName(k);
        if (!harrow::writeBmp24(harrow::drawHarrowPicture(k), name)) {
            std::cerr << "make_harrow: cannot write " << name << '\n';
            return false;
        }
    }
    return true;
}

bool convertSeries() {
    const auto series = converter::SeriesOf(harrow::seriesPictureName(0));
    if (!series) {
        std::cerr << "make_harrow: " << harrow::seriesPictureName(0) << " names no series\n";
        return false;
    }
    platform::MessageRecorder recorder;
    converter::Converter converter;
    const converter::ConversionResult result =
        converter.ConvertSeries(*series, converter::WriterKind::DirectFramed,
                                converter::ConversionOptions{false, converter::SymbolMode::BigRight}, ".");
    for (const platform::Message& message : recorder.messages())
        std::cerr << "make_harrow: " << message.caption << ": " << message.text << '\n';
    if (result.picturesConverted != harrow::kPictureCount || !result.fileWritten || !recorder.messages().empty()) {
        std::cerr << "make_harrow: converted " << result.picturesConverted << " of " << harrow::kPictureCount
                  << " pictures\n";
        return false;
    }
    return true;
}

// A rename cannot cross file systems; a copy can.
bool moveInto(const fs::path& from, const fs::path& to) {
    std::error_code error;
    fs::rename(from, to, error);
    if (!error) return true;
    error.clear();
    fs::copy_file(from, to, fs::copy_options::overwrite_existing, error);
    if (error) {
        std::cerr << "make_harrow: cannot write " << to << ": " << error.message() << '\n';
        return false;
    }
    fs::remove(from, error);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: make_harrow <output card set> <work folder>\n";
        return 2;
    }
    std::error_code error;
    const fs::path output = fs::absolute(argv[1], error);
    const fs::path work = fs::absolute(argv[2], error);
    fs::create_directories(work, error);
    fs::create_directories(output.parent_path(), error);
    // The converter cuts a series name at its first ".", folders included, so the series
    // is named relative to the work folder.
    fs::current_path(work, error);
    if (error) {
        std::cerr << "make_harrow: cannot work in " << work << ": " << error.message() << '\n';
        return 1;
    }
    if (!writeSeries() || !convertSeries() || !moveInto(work / kConvertedName, output)) return 1;
    return 0;
}
