/*
 * Builds a three-track piece section by section. arrange parses a section's tune from the tick
 * where the section starts, checks that it ends where the section's chords do, then lets
 * accompanyBar add chord notes and bass for each bar. The start tick moves on by whole bars, so a
 * repeat is just the same section listed again.
 */
#include "assets/music/arrangement.h"

#include <stdexcept>

namespace music {
namespace {

constexpr int kMelodyVelocity = 92;
constexpr int kAccompanimentVelocity = 58;
constexpr int kBassVelocity = 72;

void accompanyBar(Pattern pattern, const std::string& chord, int barStart, int beatsPerBar, Track& accompaniment,
                  Track& bass) {
    // Chord notes have their root in octave 4 and the bass two octaves below: C gives 60, 64, 67
    // over 36.
    const std::vector<int> keys = chordKeys(chord, 4);
    const int root = chordKeys(chord, 2).front();
    const int beat = kTicksPerQuarter;
    const int bar = beat * beatsPerBar;
    switch (pattern) {
        case Pattern::Waltz:
            bass.notes.push_back({barStart, beat, root, kBassVelocity});
            for (int b = 1; b < beatsPerBar; ++b) {
                // Starts at 1 because the bass already plays the root; a seventh chord's fourth
                // note is included.
                for (std::size_t k = 1; k < keys.size(); ++k) {
                    accompaniment.notes.push_back({barStart + b * beat, beat * 3 / 4, keys[k], kAccompanimentVelocity});
                }
            }
            break;
        case Pattern::BrokenChords: {
            // C sounds as 60, 67, 64, 67. The indexes stop at 2, so a seventh is left out here.
            static constexpr int kOrder[] = {0, 2, 1, 2};
            for (int b = 0; b < beatsPerBar; b += 2)
                bass.notes.push_back({barStart + b * beat, beat, root, kBassVelocity});
            for (int e = 0; e < 2 * beatsPerBar; ++e) {
                accompaniment.notes.push_back(
                    {barStart + e * kTicksPerEighth, kTicksPerEighth, keys[kOrder[e % 4]], kAccompanimentVelocity});
            }
            break;
        }
        case Pattern::Arpeggio: {
            static constexpr int kOrder[] = {0, 1, 2, 3, 4, 3, 2, 1};
            // Root and third an octave higher widen the triad to five notes: C rises 60, 64, 67,
            // 72, 76 and falls back through 72, 67, 64.
            const std::vector<int> span = {keys[0], keys[1], keys[2], keys[0] + 12, keys[1] + 12};
            bass.notes.push_back({barStart, bar, root, kBassVelocity});
            for (int e = 0; e < 2 * beatsPerBar; ++e) {
                // A note lasts two eighths but the next starts after one, so neighbours overlap
                // and the bar's last note rings an eighth into the next bar.
                accompaniment.notes.push_back(
                    {barStart + e * kTicksPerEighth, kTicksPerEighth * 2, span[kOrder[e % 8]], kAccompanimentVelocity});
            }
            break;
        }
    }
}

}  // namespace

Piece arrange(const std::string& title, int beatsPerMinute, int beatsPerBar, Pattern pattern, Instruments instruments,
              const std::vector<Section>& sections) {
    Piece piece{title, beatsPerMinute, beatsPerBar, {}};
    Track melody{"Melody", Voice::Melody, instruments.melody, {}};
    Track accompaniment{"Accompaniment", Voice::Accompaniment, instruments.accompaniment, {}};
    Track bass{"Bass", Voice::Bass, instruments.bass, {}};
    const int bar = kTicksPerQuarter * beatsPerBar;
    int start = 0;
    for (const Section& section : sections) {
        const Melody tune = parseMelody(section.melody, start, kMelodyVelocity);
        const int sectionEnd = start + bar * static_cast<int>(section.chords.size());
        // Eight chords in 3/4 make 8 * 3 * 480 = 11520 ticks, so the tune's lengths must add up to
        // 48 eighths.
        if (tune.end != sectionEnd) throw std::invalid_argument(title + ": a melody does not fill its bars");
        melody.notes.insert(melody.notes.end(), tune.notes.begin(), tune.notes.end());
        for (std::size_t b = 0; b < section.chords.size(); ++b) {
            accompanyBar(pattern, section.chords[b], start + static_cast<int>(b) * bar, beatsPerBar, accompaniment,
                         bass);
        }
        start = sectionEnd;
    }
    // midiFileOf takes the channel numbers from this order.
    piece.tracks = {std::move(melody), std::move(accompaniment), std::move(bass)};
    return piece;
}

}  // namespace music
