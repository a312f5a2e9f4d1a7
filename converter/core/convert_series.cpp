/*
 * Builds the complete card set in memory, then saves it in one step. BuildCardSet gives
 * ConvertPicture one record's slice at a time and stops at the first picture that does not
 * convert; ConvertSeries passes whatever was built to writeCardSet, which reports its own
 * failures. pairSlots_ goes into every picture's conversion and lives as long as the Converter, so
 * the order of pictures and series can matter.
 */
#include "converter/core/convert_series.h"

#include <unistd.h>

#include <filesystem>
#include <span>
#include <vector>

#include "converter/core/card_set_layout.h"
#include "converter/core/messages.h"
#include "platform/message.h"
#include "platform/save_file.h"

namespace converter {
namespace {

std::string cardSetPathIn(const std::string& folder) {
    return (std::filesystem::path(folder) / kCardSetFileName).string();
}

// The atomic save cannot say which step failed, so whether the file can be created at
// all is asked first, to tell the artist which of the two went wrong.
bool canCreate(const std::string& folder, const std::string& path) {
    // With an error code, is_directory returns false on failure instead of throwing.
    std::error_code error;
    // Adding a file to a folder needs both write and search permission. A folder already bearing
    // the file's name also rules it out.
    return std::filesystem::is_directory(folder, error) && ::access(folder.c_str(), W_OK | X_OK) == 0 &&
           !std::filesystem::is_directory(path, error);
}

bool writeCardSet(const std::string& folder, std::span<const std::uint8_t> bytes) {
    const std::string path = cardSetPathIn(folder);
    if (!canCreate(folder, path)) {
        platform::showMessage(kErrorOpeningVxc, kSystemErrorCaption);
        return false;
    }
    if (!platform::saveFileAtomically(path, bytes)) {
        platform::showMessage(kErrorWritingVxc, kSystemErrorCaption);
        return false;
    }
    return true;
}

}  // namespace

CardSetBytes Converter::BuildCardSet(const PictureSeries& series, WriterKind kind, const ConversionOptions& options,
                                     const ProgressCallback& progress) {
    CardSetBytes built{std::vector<std::uint8_t>(cardSetLengthOf(kind), 0), 0};
    for (int k = 0; k < kSeriesLength; ++k) {
        if (progress) progress(k + 1);
        // Built from a raw pointer without a bounds check, so kSeriesLength must not exceed the
        // number of records allocated.
        const std::span<std::uint8_t> record(built.bytes.data() + recordOffsetOf(kind, k), recordSizeOf(kind));
        const PictureOutcome outcome = ConvertPicture(kind, PicturePath(series, k), k, options, pairSlots_, record);
        if (outcome == PictureOutcome::Refused) break;
        // Placed between the two exits: a refused picture 0 leaves the header zeroed, while one
        // whose read failed still gets a header but is not counted.
        if (k == 0) writeCardSetHeader(built.bytes, kind);
        if (outcome == PictureOutcome::ReadFailed) break;
        ++built.picturesConverted;
    }
    return built;
}

ConversionResult Converter::ConvertSeries(const PictureSeries& series, WriterKind kind,
                                          const ConversionOptions& options, const std::string& outputFolder,
                                          const ProgressCallback& progress) {
    const CardSetBytes built = BuildCardSet(series, kind, options, progress);
    // Saves even when no picture converted, so callers need to look at both fields.
    ConversionResult result{built.picturesConverted, writeCardSet(outputFolder, built.bytes)};
    if (progress) progress(0);
    return result;
}

}  // namespace converter
