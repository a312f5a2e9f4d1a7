// Draws the 57 harrow pictures and converts them into the default card set, then draws the
// set again for scaled desktops beside it.
// Usage: make_harrow <output card set> <work folder>
#include <QString>
#include <filesystem>
#include <iostream>
#include <system_error>

#include "bmp_series.h"
#include "card_picture.h"
#include "cardset/cardset.h"
#include "converter/core/card_symbols.h"
#include "converter/core/convert_series.h"
#include "converter/core/series_name.h"
#include "converter/core/writer_kind.h"
#include "harrow_hidpi.h"
#include "harrow_pictures.h"
#include "hidpi_sheet.h"
#include "platform/message.h"

namespace fs = std::filesystem;

namespace {

// The name under which main looks for the converter's result in the work folder before moving it
// to the output path.
constexpr const char* kConvertedName = "cardset.vxc";

// Writes to relative names, so main has to enter the work folder first. The first failure ends the
// run and leaves the bitmaps already written.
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

// Needs the bitmaps of writeSeries in the current folder. The series is derived from the name of
// picture 0, so naming stays in seriesPictureName alone.
bool convertSeries() {
    const auto series = converter::SeriesOf(harrow::seriesPictureName(0));
    if (!series) {
        std::cerr << "make_harrow: " << harrow::seriesPictureName(0) << " names no series\n";
        return false;
    }
    platform::MessageRecorder recorder;
    converter::Converter converter;
    // drawHidpiSheet asks for the same kCornerLabels when it works out which pixels are labels.
    // With another choice here, the larger sheets would enlarge the wrong pixels.
    const converter::ConversionResult result = converter.ConvertSeries(
        *series, converter::WriterKind::DirectFramed, converter::ConversionOptions{false, harrow::kCornerLabels}, ".");
    for (const platform::Message& message : recorder.messages())
        std::cerr << "make_harrow: " << message.caption << ": " << message.text << '\n';
    // A single recorded message fails the build, even when all the pictures were converted and the
    // file was written.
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
    // Any failed rename leads to the copy, whatever the reason; only a failed copy is reported.
    fs::rename(from, to, error);
    if (!error) return true;
    error.clear();
    fs::copy_file(from, to, fs::copy_options::overwrite_existing, error);
    if (error) {
        std::cerr << "make_harrow: cannot write " << to << ": " << error.message() << '\n';
        return false;
    }
    // The set is already in place, so a leftover in the work folder does not count as a failure.
    fs::remove(from, error);
    return true;
}

// Drawn over the set as converted, so that they carry its very frame and labels.
bool writeHidpiSheets(const fs::path& cardSet) {
    const cardset::SheetLoadResult converted = cardset::LoadCardSheet(cardSet.string());
    if (!converted.sheet) {
        std::cerr << "make_harrow: cannot read back " << cardSet << '\n';
        return false;
    }
    // Lower-case hexadecimal without prefix or padding: a hash of 0x0a1 would be stored as "a1".
    // One value serves both sheets, since both are drawn from the same converted set.
    const QString fingerprint =
        QString::number(harrow::sheetFingerprint(converted.sheet->pixels, converted.sheet->width), 16);
    for (const harrow::HidpiSheet& hidpi : harrow::kHidpiSheets) {
        QImage sheet = harrow::drawHidpiSheet(*converted.sheet, hidpi.scale);
        // The text belongs to the image and goes out with save, so it has to be set before that.
        sheet.setText(harrow::kFingerprintKey, fingerprint);
        const fs::path path = cardSet.parent_path() / hidpi.fileName;
        if (!sheet.save(QString::fromStdString(path.string()), "PNG")) {
            std::cerr << "make_harrow: cannot write " << path << '\n';
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: make_harrow <output card set> <work folder>\n";
        return 2;
    }
    std::error_code error;
    // Both paths are made absolute before the current folder changes, or relative arguments would
    // then point elsewhere.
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
    // Each step reads what the one before it left, and || stops at the first failure. The larger
    // sheets come last because they are drawn from the set at its final place.
    if (!writeSeries() || !convertSeries() || !moveInto(work / kConvertedName, output) || !writeHidpiSheets(output))
        return 1;
    return 0;
}
