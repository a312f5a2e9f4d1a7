#include "platform/audio/formats/midi_presets.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

#include "platform/audio/formats/midi_format.h"

namespace platform {
namespace {

// Bytes from the front; past the end every byte reads as 0.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
    bool atEnd() const { return at_ >= bytes_.size(); }
    std::size_t at() const { return at_; }
    std::uint8_t peek() const { return atEnd() ? 0 : bytes_[at_]; }
    std::uint8_t byte() { return atEnd() ? 0 : bytes_[at_++]; }
    // A name cut short by the end matches no chunk's name.
    ChunkId id() {
        const ChunkId id = ChunkId::at(bytes_, at_);
        skip(id.chars.size());
        return id;
    }
    std::uint32_t u32be() {
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) value = value << 8 | byte();
        return value;
    }
    std::uint32_t u32le() {
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) value |= static_cast<std::uint32_t>(byte()) << (8 * i);
        return value;
    }
    std::uint32_t variableLength() {
        std::uint32_t value = 0;
        for (int i = 0; i < kMostVariableLengthBytes; ++i) {
            const std::uint8_t next = byte();
            value = value << 7 | (next & kDataBits);
            if ((next & kStatusBit) == 0) break;
        }
        return value;
    }
    void skip(std::size_t count) { at_ = count > bytes_.size() - at_ ? bytes_.size() : at_ + count; }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
};

// The standard file itself, out of its RMID form when it has one.
std::span<const std::uint8_t> standardFileOf(std::span<const std::uint8_t> midi) {
    Reader reader(midi);
    if (reader.id() != kRiffId) return midi;
    reader.skip(kRmidFormFieldsSize);
    while (!reader.atEnd() && reader.id() != kRmidDataId) reader.skip(reader.u32le());
    reader.skip(kRmidLengthSize);
    return midi.subspan(reader.at());
}

// The bodies of the tracks, a cut-off last one as far as it goes; none when it is no MIDI file.
std::vector<std::span<const std::uint8_t>> tracksOf(std::span<const std::uint8_t> file) {
    Reader reader(file);
    if (reader.id() != kMidiHeaderId) return {};
    reader.skip(reader.u32be());
    std::vector<std::span<const std::uint8_t>> tracks;
    while (!reader.atEnd()) {
        const ChunkId id = reader.id();
        const std::uint32_t length = reader.u32be();
        const std::size_t start = reader.at();
        if (start >= file.size()) break;
        if (id == kMidiTrackId) {
            tracks.push_back(file.subspan(start, std::min<std::size_t>(length, file.size() - start)));
        }
        reader.skip(length);
    }
    return tracks;
}

// The messages that choose or play an instrument, at the tick they happen.
struct Event {
    std::uint64_t tick;
    std::uint8_t status;
    std::uint8_t first;
    std::uint8_t second;
};

bool choosesOrPlays(std::uint8_t kind, std::uint8_t first, std::uint8_t second) {
    return kind == kProgramChange || (kind == kControlChange && first == kBankSelect) ||
           (kind == kNoteOn && second > 0);
}

void readTrack(std::span<const std::uint8_t> track, std::vector<Event>& events) {
    Reader reader(track);
    std::uint64_t tick = 0;
    std::uint8_t status = 0;
    while (!reader.atEnd()) {
        tick += reader.variableLength();
        if (reader.peek() == kMetaEvent) {
            reader.byte();
            reader.byte();
            reader.skip(reader.variableLength());
            continue;
        }
        if (reader.peek() == kSystemExclusive || reader.peek() == kSystemExclusiveContinued) {
            reader.byte();
            reader.skip(reader.variableLength());
            status = 0;
            continue;
        }
        if (reader.peek() & kStatusBit) status = reader.byte();
        if (status < kStatusBit) return;  // data with no status before it: the rest cannot be read
        const std::uint8_t kind = status & kMessageKindBits;
        const std::uint8_t first = reader.byte();
        const std::uint8_t second = kind == kProgramChange || kind == kChannelPressure ? 0 : reader.byte();
        if (choosesOrPlays(kind, first, second)) events.push_back(Event{tick, status, first, second});
    }
}

struct Channel {
    int bank = 0;
    int program = 0;
};

// The tracks play at once: their events count in the order of time, and at one tick in the
// order of the tracks, as the player takes them.
std::set<MidiPreset> play(std::vector<Event>& events) {
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) { return a.tick < b.tick; });
    std::array<Channel, kChannelCount> channels{};
    std::set<MidiPreset> played;
    for (const Event& event : events) {
        const int number = event.status & kChannelBits;
        Channel& channel = channels[number];
        switch (event.status & kMessageKindBits) {
            case kProgramChange: channel.program = event.first & kDataBits; break;
            case kControlChange: channel.bank = event.second & kDataBits; break;
            default: played.insert(MidiPreset{number == kDrumChannel ? kDrumBank : channel.bank, channel.program});
        }
    }
    return played;
}

}  // namespace

std::set<MidiPreset> presetsPlayed(std::span<const std::uint8_t> midi) {
    std::vector<Event> events;
    for (std::span<const std::uint8_t> track : tracksOf(standardFileOf(midi))) readTrack(track, events);
    return play(events);
}

}  // namespace platform
