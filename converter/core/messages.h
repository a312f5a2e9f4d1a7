/*
 * Keeps the converter's wording in one place as inline constants, which any number of sources can
 * include without duplicate definitions.
 */
#pragma once
// Every text and caption the converter shows, kept as the artists have always seen them.
namespace converter {

// Caption of both messages that writeCardSet shows.
inline constexpr const char* kSystemErrorCaption = "System error";

inline constexpr const char* kSelectSeriesFile = "You have to select a <name>00.bmp file !!";
inline constexpr const char* kSelectFirstPicture = "You have to select the first picture <name>00.bmp !!";
inline constexpr const char* kErrorOpeningBmp = "Error opening BMP file !!";
inline constexpr const char* kErrorReadingBmp = "Error reading BMP file !!";
inline constexpr const char* kNotABmpFile = "This is not a BMP file";
inline constexpr const char* kNotEitherSize = "This file has not the size 88x130 or 86x128";
inline constexpr const char* kNotEitherDepth = "This is not a 256 or 24bit picture !!!";
inline constexpr const char* kNotSize88x130 = "This file has not the size 88x130";
inline constexpr const char* kNotSize86x128 = "This file has not the size 86x128";
// Differs from the text above only by its "(1)", which tells the two apart on screen.
inline constexpr const char* kNotSize86x128Direct = "This file has not the size 86x128 (1)";
inline constexpr const char* kNot8Bits = "This is not a 8 bits BMP file";
inline constexpr const char* kNot24Bits = "This is not a 24 bits BMP file";
// Shown when the folder check fails, before any saving is tried; the next text is for a save that
// was tried and failed.
inline constexpr const char* kErrorOpeningVxc = "Error opening vxc file !!";
inline constexpr const char* kErrorWritingVxc = "Error writing vxc file !!";

}  // namespace converter
