#pragma once
// Standard MIDI files, big-endian, as far as the instruments a song plays are read from them.
// Every byte past the end of the file reads as 0.
//   0 "MThd"  4 u32 header length  8 the header (format, track count, division), not read
// then chunks back to back, each
//   0 four-character id  4 u32 length  8 its body
// of which the "MTrk" chunks are the tracks; others are skipped. A track is events one after
// another, each preceded by its delta time in ticks, a variable-length number: seven bits a
// byte, the most significant first, the top bit set on every byte but the last, four at most.
//   FF type length data    a meta event (length a variable-length number)
//   F0 length data         a system exclusive message, or F7 length data its continuation;
//                          either one ends running status
//   status data [data]     a channel message, the channel in the status's low four bits. The
//                          status may be left out when it is that of the message before
//                          (running status). Program change (Cn) and channel pressure (Dn)
//                          have one data byte, every other status two.
//
// A RIFF "RMID" form may wrap a standard file:
//   0 "RIFF"  4 u32 size  8 "RMID" (neither is checked)
// then chunks, each 0 id  4 u32 length, little-endian  8 its body; the body of "data" is the
// standard file, and what lies after its length field is read as one.
#include <cstddef>
#include <cstdint>

#include "platform/audio/formats/chunk_id.h"

namespace platform {

inline constexpr ChunkId kMidiHeaderId("MThd");
inline constexpr ChunkId kMidiTrackId("MTrk");
inline constexpr ChunkId kRmidDataId("data");

// The size field and form type that follow "RIFF" in an RMID form.
inline constexpr std::size_t kRmidFormFieldsSize = 8;
inline constexpr std::size_t kRmidLengthSize = 4;
inline constexpr int kMostVariableLengthBytes = 4;

inline constexpr std::uint8_t kStatusBit = 0x80;
inline constexpr std::uint8_t kDataBits = 0x7F;
inline constexpr std::uint8_t kMessageKindBits = 0xF0;
inline constexpr std::uint8_t kChannelBits = 0x0F;
inline constexpr std::uint8_t kMetaEvent = 0xFF;
inline constexpr std::uint8_t kSystemExclusive = 0xF0;
inline constexpr std::uint8_t kSystemExclusiveContinued = 0xF7;

inline constexpr std::uint8_t kNoteOn = 0x90;
inline constexpr std::uint8_t kControlChange = 0xB0;
inline constexpr std::uint8_t kProgramChange = 0xC0;
inline constexpr std::uint8_t kChannelPressure = 0xD0;
// The controller whose value is the bank's most significant seven bits.
inline constexpr std::uint8_t kBankSelect = 0;
// Channel 10, counted from 0.
inline constexpr int kDrumChannel = 9;
inline constexpr int kChannelCount = 16;

}  // namespace platform
