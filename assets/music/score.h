#pragma once
// A piece of music as note data: a melody written as text, a chord per bar, and an
// accompaniment pattern that turns the chords into notes. Both the MIDI writer and the
// synthesiser read the same notes.
#include <string>
#include <vector>

namespace music {

inline constexpr int kTicksPerQuarter = 480;
inline constexpr int kTicksPerEighth = kTicksPerQuarter / 2;

struct Note {
    int start = 0;   // ticks from the beginning
    int length = 0;  // ticks
    int key = 60;    // MIDI key, 60 = middle C
    int velocity = 80;
};

enum class Voice { Melody, Accompaniment, Bass };

struct Track {
    std::string name;
    Voice voice = Voice::Melody;
    int program = 0;  // General MIDI instrument, 0-based
    std::vector<Note> notes;
};

struct Piece {
    std::string title;
    int beatsPerMinute = 100;
    int beatsPerBar = 4;  // quarter notes
    std::vector<Track> tracks;
};

struct Melody {
    std::vector<Note> notes;
    int end = 0;  // the tick after the last note or rest
};

// "E5:2 D5:1 R:1 | F#4:4": a pitch with octave (or R for a rest) and a length in eighths,
// starting at `start`; "|" marks a bar line for the reader. Throws std::invalid_argument on a token it cannot read.
Melody parseMelody(const std::string& text, int start, int velocity);

// The notes of a chord symbol such as "C", "Am", "F#m", "G7" or "Bb", root in `octave`.
std::vector<int> chordKeys(const std::string& symbol, int octave);

// Seconds from the beginning of the piece to a tick.
double secondsAt(const Piece& piece, int tick);

// The tick just after the last note ends.
int endTick(const Piece& piece);

}  // namespace music
