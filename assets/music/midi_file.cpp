/*
 * Turns a piece into the bytes of a MIDI file. midiFileOf gathers events with absolute ticks, in
 * whatever order is handy; trackBody sorts them and writes each one's distance from the one
 * before; putChunk sets the kind and the length in front. A body is finished before its chunk is
 * written, because the length precedes the contents.
 */
#include "assets/music/midi_file.h"

#include <algorithm>

namespace music {
namespace {

constexpr std::uint8_t kNoteOn = 0x90;
constexpr std::uint8_t kNoteOff = 0x80;
constexpr std::uint8_t kProgramChange = 0xC0;
constexpr std::uint8_t kMeta = 0xFF;
constexpr std::uint8_t kMetaTrackName = 0x03;
constexpr std::uint8_t kMetaEndOfTrack = 0x2F;
constexpr std::uint8_t kMetaTempo = 0x51;
constexpr std::uint8_t kMetaTimeSignature = 0x58;

// Most significant byte first: 480 in two bytes is 01 E0. Bits above the given width are dropped.
void putBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = bytes - 1; i >= 0; --i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// Seven bits to a byte, highest group first, with the top bit set on each byte but the last: 480 =
// 3 * 128 + 96 becomes 83 60. The loop runs at least once, so zero still gives one byte, and five
// groups hold 32 bits.
void putVariableLength(std::vector<std::uint8_t>& out, std::uint32_t value) {
    std::uint8_t groups[5];
    int count = 0;
    do {
        groups[count++] = value & 0x7F;
        value >>= 7;
    } while (value != 0);
    while (count > 1) out.push_back(static_cast<std::uint8_t>(groups[--count] | 0x80));
    out.push_back(groups[0]);
}

// The tick is absolute and the bytes start with the status byte, which the sort in trackBody
// reads, so they must not be empty.
struct Event {
    int tick;
    std::vector<std::uint8_t> bytes;
};

// The kind must have at least four characters; exactly four are copied.
void putChunk(std::vector<std::uint8_t>& out, const char* kind, const std::vector<std::uint8_t>& body) {
    out.insert(out.end(), kind, kind + 4);
    putBigEndian(out, static_cast<std::uint32_t>(body.size()), 4);
    out.insert(out.end(), body.begin(), body.end());
}

// Events in time order, note-offs before note-ons at the same tick so repeated keys sound.
std::vector<std::uint8_t> trackBody(std::vector<Event> events, int endTick) {
    // Being stable, the sort keeps the name, tempo and instrument events, which are added first,
    // ahead of notes that also start at tick 0.
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
        if (a.tick != b.tick) return a.tick < b.tick;
        return (a.bytes[0] & 0xF0) == kNoteOff && (b.bytes[0] & 0xF0) != kNoteOff;
    });
    // The end marker never comes before the last event, as a negative distance could not be
    // written.
    events.push_back({std::max(endTick, events.empty() ? 0 : events.back().tick), {kMeta, kMetaEndOfTrack, 0}});
    std::vector<std::uint8_t> body;
    int last = 0;
    for (const Event& event : events) {
        putVariableLength(body, static_cast<std::uint32_t>(event.tick - last));
        body.insert(body.end(), event.bytes.begin(), event.bytes.end());
        last = event.tick;
    }
    return body;
}

std::vector<std::uint8_t> textEvent(std::uint8_t kind, const std::string& text) {
    std::vector<std::uint8_t> bytes = {kMeta, kind};
    putVariableLength(bytes, static_cast<std::uint32_t>(text.size()));
    bytes.insert(bytes.end(), text.begin(), text.end());
    return bytes;
}

}  // namespace

std::vector<std::uint8_t> midiFileOf(const Piece& piece) {
    // Leaves a quarter note of silence after the last note, the same in each track.
    const int end = endTick(piece) + kTicksPerQuarter;
    std::vector<std::uint8_t> file;
    std::vector<std::uint8_t> header;
    putBigEndian(header, 1, 2);  // format 1
    putBigEndian(header, static_cast<std::uint32_t>(piece.tracks.size() + 1), 2);
    putBigEndian(header, kTicksPerQuarter, 2);
    putChunk(file, "MThd", header);

    std::vector<std::uint8_t> tempo = {kMeta, kMetaTempo, 3};
    // The tempo is in microseconds per quarter note: 112 beats a minute gives 535714, stored as 08
    // 2C A2.
    putBigEndian(tempo, static_cast<std::uint32_t>(60'000'000 / piece.beatsPerMinute), 3);
    // The metre's lower number is stored as a power of two, so the 2 after the beats means quarter
    // notes.
    const std::vector<std::uint8_t> metre = {
        kMeta, kMetaTimeSignature, 4, static_cast<std::uint8_t>(piece.beatsPerBar), 2, 24, 8};
    putChunk(file, "MTrk", trackBody({{0, textEvent(kMetaTrackName, piece.title)}, {0, tempo}, {0, metre}}, end));

    for (std::size_t t = 0; t < piece.tracks.size(); ++t) {
        const Track& track = piece.tracks[t];
        // The channel fills the low four bits of the status bytes, so it has to stay below 16.
        const auto channel = static_cast<std::uint8_t>(t);
        std::vector<Event> events = {
            {0, textEvent(kMetaTrackName, track.name)},
            {0, {static_cast<std::uint8_t>(kProgramChange | channel), static_cast<std::uint8_t>(track.program)}}};
        for (const Note& note : track.notes) {
            const auto key = static_cast<std::uint8_t>(note.key);
            events.push_back(
                {note.start,
                 {static_cast<std::uint8_t>(kNoteOn | channel), key, static_cast<std::uint8_t>(note.velocity)}});
            events.push_back({note.start + note.length, {static_cast<std::uint8_t>(kNoteOff | channel), key, 0}});
        }
        putChunk(file, "MTrk", trackBody(std::move(events), end));
    }
    return file;
}

}  // namespace music
