#pragma once
// Converting a whole series into "cardset.vxc": the one entry the converter window calls.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "converter/core/palette_analysis.h"
#include "converter/core/picture_writer.h"
#include "converter/core/series_name.h"
#include "converter/core/writer_kind.h"

namespace converter {

// Called with 1 to 57 as each picture starts and with 0 when the file has been written.
using ProgressCallback = std::function<void(int position)>;

struct ConversionResult {
    int picturesConverted = 0;  // records complete in the file
    bool fileWritten = false;
};

struct CardSetBytes {
    std::vector<std::uint8_t> bytes;  // the whole file, at its full length
    int picturesConverted = 0;
};

class Converter {
public:
    // The file's bytes from the series, without writing them; `progress` hears 1 to 57.
    CardSetBytes BuildCardSet(const PictureSeries& series, WriterKind kind, const ConversionOptions& options,
                              const ProgressCallback& progress = {});

    // Runs the writer over the 57 pictures and writes "cardset.vxc" into `outputFolder`,
    // at its full length even when the series stopped early: records not converted are
    // zeros, and no header is written unless picture 0 converted. The file replaces an
    // older one only once it is complete on disk. Failures are shown as messages.
    ConversionResult ConvertSeries(const PictureSeries& series, WriterKind kind, const ConversionOptions& options,
                                   const std::string& outputFolder, const ProgressCallback& progress = {});

    const PairSlots& pairSlots() const { return pairSlots_; }

private:
    PairSlots pairSlots_{};  // kept from one picture, and one series, to the next
};

}  // namespace converter
