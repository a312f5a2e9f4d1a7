/*
 * Works out which instruments the notes of a standard MIDI file sound with, as pairs of bank and
 * program. presetsPlayed steps over an optional RIFF wrapper and walks the chunks; readTrack turns
 * the tracks into one shared list of events with absolute ticks, and play sorts that list and
 * replays it against sixteen channel states. Damaged input raises no error: the reader gives zeros
 * past the end, so a file cut short yields what could be read before the cut.
 */
#include "platform/audio/midi_presets.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

namespace platform {
namespace {

constexpr int kDrumChannel = 9;
constexpr int kBankSelect = 0;

// The position never passes the end, and a read there gives 0 without moving. Loops therefore have
// to test atEnd() themselves, since a 0 may also be real data.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
    bool atEnd() const { return at_ >= bytes_.size(); }
    std::size_t at() const { return at_; }
    std::uint8_t peek() const { return atEnd() ? 0 : bytes_[at_]; }
    std::uint8_t byte() { return atEnd() ? 0 : bytes_[at_++]; }
    std::uint32_t u32() {
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) value = value << 8 | byte();
        return value;
    }
    // RIFF sizes are little-endian, while the lengths in the MIDI file itself are big-endian and
    // go through u32.
    std::uint32_t u32le() {
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) value |= static_cast<std::uint32_t>(byte()) << (8 * i);
        return value;
    }
    // A variable-length quantity: at most four bytes.
    std::uint32_t number() {
        // Seven bits come from each byte, and a clear top bit ends the number: 0x81 0x48 gives 1 *
        // 128 + 72 = 200.
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            const std::uint8_t next = byte();
            value = value << 7 | (next & 0x7F);
            if ((next & 0x80) == 0) break;
        }
        return value;
    }
    // Comparing with what is left, instead of adding first, keeps a huge count from wrapping
    // round.
    void skip(std::size_t count) { at_ = count > bytes_.size() - at_ ? bytes_.size() : at_ + count; }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
};

// The events that choose or play an instrument, at the tick they happen.
struct Event {
    std::uint64_t tick;
    std::uint8_t status;
    std::uint8_t first;
    std::uint8_t second;
};

void readTrack(std::span<const std::uint8_t> track, std::vector<Event>& events) {
    Reader reader(track);
    std::uint64_t tick = 0;
    std::uint8_t status = 0;
    while (!reader.atEnd()) {
        tick += reader.number();
        // A meta event is a type byte, a length and that many bytes. The running status survives
        // it here.
        if (reader.peek() == 0xFF) {
            reader.byte();
            reader.byte();
            reader.skip(reader.number());
            continue;
        }
        // System exclusive data ends the running status, so a data byte straight after it stops
        // the track at the check below.
        if (reader.peek() == 0xF0 || reader.peek() == 0xF7) {
            reader.byte();
            reader.skip(reader.number());
            status = 0;
            continue;
        }
        // A status byte may be left out when it repeats. In 90 3C 40 00 3E 40 the second note, 3E,
        // comes after a delta of 00 and reuses 90.
        if (reader.peek() & 0x80) status = reader.byte();
        if (status < 0x80) return;  // data with no status before it: the rest cannot be read
        const int kind = status & 0xF0;
        const std::uint8_t first = reader.byte();
        // Program change and channel pressure carry one data byte; reading two would put every
        // later event out of step.
        const std::uint8_t second = kind == 0xC0 || kind == 0xD0 ? 0 : reader.byte();
        // A note-on with velocity 0 is a note-off and sounds nothing.
        if (kind == 0xC0 || (kind == 0xB0 && first == kBankSelect) || (kind == 0x90 && second > 0)) {
            events.push_back(Event{tick, status, first, second});
        }
    }
}

struct Channel {
    int bank = 0;
    int program = 0;
};

// The tracks play at once: their events count in the order of time, and at one tick in the
// order of the tracks, as the player takes them.
std::set<MidiPreset> play(std::vector<Event>& events) {
    // The sort must be stable, or a program change and a note at one tick could swap places.
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) { return a.tick < b.tick; });
    std::array<Channel, 16> channels{};
    std::set<MidiPreset> played;
    for (const Event& event : events) {
        const int number = event.status & 0x0F;
        Channel& channel = channels[number];
        switch (event.status & 0xF0) {
            case 0xC0: channel.program = event.first & 0x7F; break;
            case 0xB0: channel.bank = event.second & 0x7F; break;
            // Only note-ons get here, since readTrack keeps just three kinds. The drum channel
            // ignores the bank selected on it.
            default: played.insert(MidiPreset{number == kDrumChannel ? kDrumBank : channel.bank, channel.program});
        }
    }
    return played;
}

}  // namespace

std::set<MidiPreset> presetsPlayed(std::span<const std::uint8_t> midi) {
    Reader reader(midi);
    // A RIFF "RMID" form wraps the standard file in its "data" chunk.
    if (reader.u32() == 0x52494646) {  // "RIFF"
        // Passes the form's size and its type, to stand at the first chunk.
        reader.skip(8);
        while (!reader.atEnd() && reader.u32() != 0x64617461) reader.skip(reader.u32le());  // "data"
        reader.skip(4);
    } else {
        reader = Reader(midi);
    }
    if (reader.u32() != 0x4D546864) return {};  // "MThd"
    reader.skip(reader.u32());
    std::vector<Event> events;
    while (!reader.atEnd()) {
        const std::uint32_t type = reader.u32();
        const std::uint32_t length = reader.u32();
        const std::size_t start = reader.at();
        if (start >= midi.size()) break;
        // A track that claims more bytes than the file has left is read as far as it goes.
        const std::size_t available = std::min<std::size_t>(length, midi.size() - start);
        if (type == 0x4D54726B) readTrack(midi.subspan(start, available), events);  // "MTrk"
        reader.skip(length);
    }
    return play(events);
}

}  // namespace platform
