#pragma once
// Reading a card-set file into FileBytes. A file that cannot be read gives empty bytes,
// which fail the variant test like any file that is not a card set.
#include <cstddef>
#include <string>

#include "cardset/file_bytes.h"

namespace cardset {

// Sets were read into a 1,400,000-byte buffer; a longer file is read up to the end of the
// last picture the sheet or strip uses (an Amiga set may carry extra pictures after
// them), and never more than this bound, whatever its header claims.
inline constexpr std::size_t kSheetReadLimit = 16u << 20;
inline constexpr std::size_t kPreviewReadLimit = 200000;
inline constexpr std::size_t kInfoReadLimit = 40;

FileBytes readForPictures(const std::string& path);
FileBytes readFilePrefix(const std::string& path, std::size_t limit);

}  // namespace cardset
