/*
 * Reads melody text and chord symbols into MIDI keys, and measures pieces in ticks and seconds.
 * Both readers go through rootClass, which takes the letter and accidental and reports how many
 * characters that was, so the remainder can be read as an octave or a chord quality. Positions
 * stay whole ticks until secondsAt brings in the tempo.
 */
#include "assets/music/score.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace music {
namespace {

int pitchClass(char letter) {
    // Semitones above C, because octave numbers change at C and not at A.
    static constexpr int kClasses[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (letter < 'A' || letter > 'G') throw std::invalid_argument(std::string("no note ") + letter);
    return kClasses[letter - 'A'];
}

// "C#" or "Bb" at the start of `text`; `used` says how many characters it took.
int rootClass(const std::string& text, std::size_t& used) {
    int pitch = pitchClass(text.at(0));
    used = 1;
    if (text.size() > 1 && (text[1] == '#' || text[1] == 'b')) {
        pitch += text[1] == '#' ? 1 : -1;
        used = 2;
    }
    // Wraps into 0 to 11: Cb is 0 - 1 and becomes 11.
    return (pitch + 12) % 12;
}

}  // namespace

Melody parseMelody(const std::string& text, int start, int velocity) {
    // The end doubles as the running position: notes start there, and rests move it on too.
    Melody melody{{}, start};
    std::string spaced = text;
    std::replace(spaced.begin(), spaced.end(), '|', ' ');
    std::istringstream tokens(spaced);
    std::string token;
    while (tokens >> token) {
        const auto colon = token.find(':');
        if (colon == std::string::npos) throw std::invalid_argument("no length in " + token);
        const int length = std::stoi(token.substr(colon + 1)) * kTicksPerEighth;
        const std::string pitch = token.substr(0, colon);
        if (pitch != "R") {
            std::size_t used = 0;
            const int pitchOfRoot = rootClass(pitch, used);
            // What follows the accidental is the octave: F#5 gives 12 * 6 + 6 = 78.
            const int octave = std::stoi(pitch.substr(used));
            // Cb and B# keep the octave of their letter.
            const int key = 12 * (octave + 1) + pitchOfRoot + (pitch.starts_with("Cb") ? 12 : 0) -
                            (pitch.starts_with("B#") ? 12 : 0);
            melody.notes.push_back({melody.end, length, key, velocity});
        }
        melody.end += length;
    }
    return melody;
}

std::vector<int> chordKeys(const std::string& symbol, int octave) {
    std::size_t used = 0;
    const int root = 12 * (octave + 1) + rootClass(symbol, used);
    const std::string quality = symbol.substr(used);
    const bool minor = quality.starts_with("m");
    std::vector<int> keys = {root, root + (minor ? 3 : 4), root + 7};
    // The seventh is the minor one, ten semitones up: G7 in octave 4 is 67, 71, 74, 77.
    if (quality.ends_with("7")) keys.push_back(root + 10);
    return keys;
}

// Holds because a piece has a single tempo: tick 960 at 120 beats a minute is one second.
double secondsAt(const Piece& piece, int tick) {
    return static_cast<double>(tick) / kTicksPerQuarter * 60.0 / piece.beatsPerMinute;
}

int endTick(const Piece& piece) {
    // Looks at each note, since tracks overlap and the last one stored need not end last. Closing
    // rests do not count, and a piece without notes ends at 0.
    int end = 0;
    for (const Track& track : piece.tracks) {
        for (const Note& note : track.notes) end = std::max(end, note.start + note.length);
    }
    return end;
}

}  // namespace music
