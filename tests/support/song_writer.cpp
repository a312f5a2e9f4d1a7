/*
 * Builds MIDI files and sound fonts byte by byte in memory. Chunk bodies are filled first and
 * wrapped by appendChunk afterwards, because a chunk's length stands before its body. RIFF numbers
 * are little-endian, while the MIDI file's own are big-endian. The sound font's records refer to
 * each other by running index, so its tables have to grow in step, and each one closes with a
 * terminal record.
 */
#include "tests/support/song_writer.h"

#include <cstring>
#include <string>
#include <utility>

#include "platform/byte_order.h"

namespace fixture {
namespace {

using Bytes = SongBytes;

void appendText(Bytes& out, const char* text) {
    out.insert(out.end(), text, text + std::strlen(text));
}

// The length counts the body alone, not the eight bytes of id and length in front of it. A list's
// four-letter type is part of its body.
void appendChunk(Bytes& out, const char* id, const Bytes& body) {
    appendText(out, id);
    platform::appendU32LE(out, static_cast<std::uint32_t>(body.size()));
    out.insert(out.end(), body.begin(), body.end());
}

// A name field of 20 bytes, padded with zeros.
void appendName(Bytes& out, const std::string& name) {
    appendText(out, name.c_str());
    // The name is already in, so only the remainder is added: "EOS" gets 17 zeros.
    out.resize(out.size() + 20 - name.size(), 0);
}

}  // namespace

Bytes midiFile(const std::vector<Bytes>& tracks) {
    // Format 1, the track count and 96 ticks to a quarter note. The count's high byte is fixed at
    // zero, so it can tell at most 255 tracks.
    Bytes out = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1, 0, static_cast<std::uint8_t>(tracks.size()), 0, 96};
    for (const Bytes& track : tracks) {
        Bytes body = track;
        // Delta time 0 and the end-of-track event; added before the length is written, which has
        // to include it.
        body.insert(body.end(), {0x00, 0xFF, 0x2F, 0x00});
        appendText(out, "MTrk");
        for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(body.size() >> shift));
        out.insert(out.end(), body.begin(), body.end());
    }
    return out;
}

Bytes riffMidi(const Bytes& midi) {
    Bytes wrapped;
    appendText(wrapped, "RIFF");
    // The 12 bytes are "RMID" plus the id and length of the "data" chunk.
    platform::appendU32LE(wrapped, static_cast<std::uint32_t>(12 + midi.size()));
    appendText(wrapped, "RMID");
    appendChunk(wrapped, "data", midi);
    return wrapped;
}

Bytes soundFont(const TestFont& font) {
    Bytes points;
    Bytes shdr;
    for (std::size_t n = 0; n < font.samples.size(); ++n) {
        const TestSample& sample = font.samples[n];
        // Sample positions count 16-bit points, not bytes, from the start of the shared pool.
        const auto start = static_cast<std::uint32_t>(points.size() / 2);
        for (std::int16_t point : sample.points) platform::appendU16LE(points, static_cast<std::uint16_t>(point));
        // 46 zero points follow every sample, as the format asks. In threePresetFont sample 0 has
        // 4 points, so sample 1 starts at 50 and its loop of 2 to 5 is stored as 52 to 55.
        points.resize(points.size() + 92, 0);
        appendName(shdr, "sample " + std::to_string(n));
        for (std::uint32_t value : {start, start + static_cast<std::uint32_t>(sample.points.size()),
                                    start + sample.loopStart, start + sample.loopEnd, 44100u}) {
            platform::appendU32LE(shdr, value);
        }
        shdr.insert(shdr.end(), {60, 0});
        platform::appendU16LE(shdr, sample.link);
        platform::appendU16LE(shdr, sample.type);
    }
    appendName(shdr, "EOS");
    // With the 20-byte name this fills the 46 bytes of a sample header.
    shdr.resize(shdr.size() + 26, 0);

    Bytes phdr, pbag, pgen, inst, ibag, igen;
    const Bytes terminalModulator(10, 0);
    // Running count of instrument zones: each instrument stores the count before its own zones,
    // and the next record's value marks where they end.
    std::uint16_t instrumentBags = 0;
    for (std::size_t n = 0; n < font.presets.size(); ++n) {
        appendName(phdr, "preset " + std::to_string(n));
        platform::appendU16LE(phdr, static_cast<std::uint16_t>(font.presets[n].program));
        platform::appendU16LE(phdr, static_cast<std::uint16_t>(font.presets[n].bank));
        platform::appendU16LE(phdr, static_cast<std::uint16_t>(n));
        phdr.resize(phdr.size() + 12, 0);
        // Every preset has one zone with one generator, so n serves as zone index, generator index
        // and instrument number alike.
        platform::appendU16LE(pbag, static_cast<std::uint16_t>(n));
        platform::appendU16LE(pbag, 0);
        platform::appendU16LE(pgen, 41);
        platform::appendU16LE(pgen, static_cast<std::uint16_t>(n));

        appendName(inst, "instrument " + std::to_string(n));
        platform::appendU16LE(inst, instrumentBags);
        for (std::uint16_t sample : font.zones[n]) {
            // A generator takes four bytes, so this is the index of the zone's first one. With two
            // generators to a zone, the zones start at 0, 2, 4 and so on.
            platform::appendU16LE(ibag, static_cast<std::uint16_t>(igen.size() / 4));
            platform::appendU16LE(ibag, 0);
            platform::appendU16LE(igen, 17);  // pan, before the sample as the format wants
            platform::appendU16LE(igen, 0);
            platform::appendU16LE(igen, 53);
            platform::appendU16LE(igen, sample);
            ++instrumentBags;
        }
    }
    // The terminal records hold the end indices that close the last real entry. For zones of 1, 2
    // and 1 samples the instruments start at 0, 1 and 3, and "EOI" holds 4.
    const auto count = static_cast<std::uint16_t>(font.presets.size());
    appendName(phdr, "EOP");
    phdr.resize(phdr.size() + 4, 0);
    platform::appendU16LE(phdr, count);
    phdr.resize(phdr.size() + 12, 0);
    platform::appendU16LE(pbag, count);
    platform::appendU16LE(pbag, 0);
    pgen.resize(pgen.size() + 4, 0);
    appendName(inst, "EOI");
    platform::appendU16LE(inst, instrumentBags);
    platform::appendU16LE(ibag, static_cast<std::uint16_t>(igen.size() / 4));
    platform::appendU16LE(ibag, 0);
    igen.resize(igen.size() + 4, 0);

    Bytes info, sdta, pdta;
    appendText(info, "INFO");
    appendChunk(info, "ifil", {2, 0, 1, 0});
    appendText(sdta, "sdta");
    appendChunk(sdta, "smpl", points);
    appendText(pdta, "pdta");
    // The format fixes the order of these nine chunks. Both modulator tables hold just their
    // terminal record, which is why the bags' modulator index is 0 throughout.
    for (const auto& [id, body] : std::vector<std::pair<const char*, const Bytes*>>{{"phdr", &phdr},
                                                                                    {"pbag", &pbag},
                                                                                    {"pmod", &terminalModulator},
                                                                                    {"pgen", &pgen},
                                                                                    {"inst", &inst},
                                                                                    {"ibag", &ibag},
                                                                                    {"imod", &terminalModulator},
                                                                                    {"igen", &igen},
                                                                                    {"shdr", &shdr}}) {
        appendChunk(pdta, id, *body);
    }
    Bytes body;
    appendText(body, "sfbk");
    appendChunk(body, "LIST", info);
    appendChunk(body, "LIST", sdta);
    appendChunk(body, "LIST", pdta);
    Bytes file;
    appendChunk(file, "RIFF", body);
    return file;
}

TestFont threePresetFont() {
    TestFont font;
    font.presets = {{0, 0}, {0, 5}, {128, 0}};
    // Zone list n belongs to preset n, so both lists need the same length. Samples 1 and 2 link to
    // each other as left and right, and {2, 1} puts the right one first.
    font.zones = {{0}, {2, 1}, {3}};
    font.samples = {{{1, 2, 3, 4}, 1, 3},
                    {{10, 11, 12, 13, 14, 15}, 2, 5, 4, 2},
                    {{20, 21, 22, 23, 24, 25}, 2, 5, 2, 1},
                    {{30, 31}, 0, 1}};
    return font;
}

}  // namespace fixture
