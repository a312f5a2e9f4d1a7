#pragma once
// Turns a melody and a chord per bar into a piece for three voices: the tune, an
// accompaniment that plays the chords in a pattern, and a bass on the chords' roots.
#include <string>
#include <vector>

#include "assets/music/score.h"

namespace music {

struct Section {
    std::vector<std::string> chords;  // one per bar
    std::string melody;               // must fill the bars exactly
};

enum class Pattern {
    Waltz,         // bass on the first beat, the chord on the other two
    BrokenChords,  // bass on beats one and three, chord notes in eighths
    Arpeggio,      // a held bass, chord notes rising and falling in eighths
};

struct Instruments {
    int melody;
    int accompaniment;
    int bass;
};

// Throws std::invalid_argument when a section's melody does not fill its bars.
Piece arrange(const std::string& title, int beatsPerMinute, int beatsPerBar, Pattern pattern, Instruments instruments,
              const std::vector<Section>& sections);

}  // namespace music
