/*
 * Holds the wording of the viewer's message boxes as inline constants, so that all sources
 * including it share one definition of each.
 */
#pragma once
// Every text and caption the viewer shows.
namespace viewer {

inline constexpr const char* kSorryCaption = "Sorry";
inline constexpr const char* kFirstCardset = "First cardset in list";
inline constexpr const char* kLastCardset = "Last cardset in list";

inline constexpr const char* kSystemErrorCaption = "System error";
inline constexpr const char* kErrorOpeningVxc = "Error opening vxc file !!";
inline constexpr const char* kErrorWritingVxc = "Error writing vxc file !!";
// Shown both for a file that cannot be read and for one that is not an Amiga set.
inline constexpr const char* kErrorReadingVxc = "Error reading vxc file !!";
inline constexpr const char* kTooLargeToStrip = "Cardset too large to strip !!";
inline constexpr const char* kTooShortToStrip = "Cardset file shorter than its pictures, not stripped !!";

}  // namespace viewer
