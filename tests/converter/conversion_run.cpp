/*
 * Builds the picture series that suits a writer, runs a conversion while collecting its messages,
 * progress and output file, and cuts single records out of that file.
 */
#include "conversion_run.h"

#include <filesystem>

#include "converter/core/card_set_layout.h"

namespace bmp_fixture {

std::vector<Bytes> testSeries(converter::WriterKind kind) {
    const bool framed = converter::isFramed(kind);
    const int width = framed ? 86 : 88;
    const int height = framed ? 128 : 130;
    std::vector<Bytes> pictures;
    for (int k = 0; k < converter::kSeriesLength; ++k) {
        pictures.push_back(converter::isPaletted(kind) ? bmpBytes(testPalettedPicture(k, width, height))
                                                       : bmpBytes(testDirectPicture(k, width, height)));
    }
    return pictures;
}

ConversionRun runConversion(converter::Converter& converter, const std::string& firstPicture,
                            converter::WriterKind kind, const converter::ConversionOptions& options,
                            const std::string& outputFolder) {
    ConversionRun run;
    const auto series = converter::SeriesOf(firstPicture);
    // A name that yields no series gives an empty run: no messages, no progress, no file.
    if (!series) return run;
    {
        // The recorder lives just for the conversion, so its messages must be copied out before
        // the block ends.
        platform::MessageRecorder recorder;
        run.result = converter.ConvertSeries(*series, kind, options, outputFolder,
                                             [&](int position) { run.progress.push_back(position); });
        run.messages = recorder.messages();
    }
    const std::string written = outputFolder + "/cardset.vxc";
    // Goes by the file's presence, not by the result, so a card set left in the folder earlier
    // would be read as well.
    if (std::filesystem::is_regular_file(written)) run.file = readFile(written);
    return run;
}

// Returns a view into file, which must outlive it and be long enough to hold record k.
std::span<const std::uint8_t> recordOf(const Bytes& file, converter::WriterKind kind, int k) {
    return std::span<const std::uint8_t>(file).subspan(converter::recordOffsetOf(kind, k),
                                                       converter::recordSizeOf(kind));
}

}  // namespace bmp_fixture
