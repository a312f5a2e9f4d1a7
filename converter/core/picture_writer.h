#pragma once
// One picture of a series into its card-set record, by one of the four writers.
#include <cstdint>
#include <span>
#include <string>

#include "converter/core/card_symbols.h"
#include "converter/core/palette_analysis.h"
#include "converter/core/writer_kind.h"

namespace converter {

struct ConversionOptions {
    bool borderWhite = false;
    SymbolMode symbolMode = SymbolMode::BigRight;
};

enum class PictureOutcome {
    Converted,
    ReadFailed,  // the record holds what was read before the failure
    Refused,     // the record is untouched
};

// Converts picture k of a series (0 the back, 1-52 the faces, 53-56 the foundation marks)
// into `record`, which is one record of the writer's size. Every failure is shown,
// captioned with `picturePath`. A file shorter than its rows is read as far as it goes:
// a row the file ends in keeps the bytes of the row before it where nothing was read.
// RLE8 data that ends early leaves the rest of the picture at colour index 0.
PictureOutcome ConvertPicture(WriterKind kind, const std::string& picturePath, int k, const ConversionOptions& options,
                              PairSlots& pairSlots, std::span<std::uint8_t> record);

}  // namespace converter
