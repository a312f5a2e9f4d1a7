#pragma once
// Runs the converter over a series in a test folder and keeps everything it produced.
#include <string>
#include <vector>

#include "tests/support/bmp_writer.h"
#include "converter/core/convert_series.h"
#include "platform/message.h"

namespace bmp_fixture {

struct ConversionRun {
    converter::ConversionResult result;
    Bytes file;  // "cardset.vxc" as written, empty when none was
    std::vector<platform::Message> messages;
    std::vector<int> progress;
};

// 57 test pictures in the size and depth the writer takes.
std::vector<Bytes> testSeries(converter::WriterKind kind);

ConversionRun runConversion(converter::Converter& converter, const std::string& firstPicture,
                            converter::WriterKind kind, const converter::ConversionOptions& options,
                            const std::string& outputFolder);

// Record k of a written card set.
std::span<const std::uint8_t> recordOf(const Bytes& file, converter::WriterKind kind, int k);

}  // namespace bmp_fixture
