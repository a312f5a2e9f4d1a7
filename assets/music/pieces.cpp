/*
 * Holds the pieces as data: each function writes its sections as a chord list and melody text,
 * then passes them to arrange with tempo, metre, pattern and instruments. One chord stands for one
 * bar, and arrange throws if a melody's eighths do not add up to its chords' bars, so chords and
 * melody have to be changed together.
 */
#include "assets/music/pieces.h"

#include "assets/music/arrangement.h"

namespace music {
namespace {

// General MIDI instruments, 0-based.
constexpr int kPiano = 0;
constexpr int kVibraphone = 11;
constexpr int kAcousticBass = 32;
constexpr int kHarp = 46;
constexpr int kClarinet = 71;
constexpr int kFlute = 73;
constexpr int kFingeredBass = 33;
constexpr int kWarmPad = 89;

}  // namespace

Piece greenClothWaltz() {
    // A 3/4 bar holds six eighths. The adjacent string literals join without a space, so the bar
    // line at the end of the first one is what keeps its last token apart from the next.
    const Section a{{"C", "Am", "F", "G", "C", "Am", "G7", "C"},
                    "E5:4 D5:1 C5:1 | A4:2 C5:2 E5:2 | F5:4 E5:1 D5:1 | D5:4 B4:2 |"
                    "E5:4 D5:1 C5:1 | A4:2 C5:2 A5:2 | G5:2 F5:2 D5:2 | C5:6"};
    const Section b{{"F", "G", "Em", "Am", "Dm", "G", "C", "G7"},
                    "A5:4 G5:1 F5:1 | G5:4 F5:1 E5:1 | E5:2 G5:2 B5:2 | A5:4 E5:2 |"
                    "F5:2 E5:2 D5:2 | D5:2 E5:2 F5:2 | E5:4 C5:2 | D5:2 B4:2 G4:2"};
    const Section coda{{"F", "G7", "C", "C"}, "A5:2 F5:2 C5:2 | B4:2 D5:2 G5:2 | C5:2 E5:2 G5:2 | C6:6"};
    // Five sections of 8 bars and a coda of 4 make 44 bars, or 132 beats: about 71 seconds at 112.
    return arrange("Green Cloth Waltz", 112, 3, Pattern::Waltz, {kFlute, kPiano, kAcousticBass}, {a, a, b, b, a, coda});
}

Piece patienceRondo() {
    // A bar holds eight eighths here, and the closing rest counts towards them.
    const Section a{{"G", "Em", "C", "D", "G", "Em", "D7", "G"},
                    "B4:1 D5:1 G5:2 F#5:1 G5:1 A5:2 | B5:3 A5:1 G5:2 E5:2 | E5:1 G5:1 C6:2 B5:1 A5:1 G5:2 |"
                    "F#5:3 E5:1 D5:4 | B4:1 D5:1 G5:2 A5:1 B5:1 C6:2 | B5:2 G5:2 E5:2 G5:2 |"
                    "A5:3 G5:1 F#5:2 E5:2 | G5:6 R:2"};
    const Section b{{"C", "D", "Bm", "Em", "Am", "D", "G", "D7"},
                    "E5:2 G5:2 C6:3 B5:1 | A5:2 F#5:2 D5:4 | D5:1 F#5:1 B5:2 A5:2 F#5:2 | G5:4 E5:4 |"
                    "C5:1 E5:1 A5:2 G5:2 E5:2 | F#5:2 A5:2 D6:4 | B5:2 G5:2 D5:2 B4:2 | A4:2 C5:2 F#5:2 A5:2"};
    return arrange("Patience Rondo", 96, 4, Pattern::BrokenChords, {kClarinet, kHarp, kFingeredBass}, {a, a, b, a});
}

Piece eveningDeal() {
    const Section a{{"Am", "F", "C", "G", "Am", "F", "E7", "Am"},
                    "E5:4 C5:2 A4:2 | F5:4 E5:2 C5:2 | G5:4 E5:2 C5:2 | D5:6 R:2 |"
                    "E5:2 A5:2 G5:2 E5:2 | F5:2 A5:2 C6:2 A5:2 | B5:2 G#5:2 E5:4 | A5:6 R:2"};
    const Section b{{"Dm", "G", "C", "Am", "Dm", "E7", "Am", "E7"},
                    "F5:3 E5:1 D5:4 | B4:2 D5:2 G5:4 | E5:3 D5:1 C5:2 E5:2 | A5:4 E5:4 |"
                    "D5:2 F5:2 A5:2 F5:2 | E5:2 G#5:2 B5:4 | C6:3 B5:1 A5:2 E5:2 | G#5:4 E5:4"};
    // render picks its sounds by voice, so these instrument numbers matter only to a MIDI file of
    // the piece.
    return arrange("Evening Deal", 76, 4, Pattern::Arpeggio, {kVibraphone, kWarmPad, kAcousticBass}, {a, b, a});
}

Piece chime() {
    // One bar of four beats at 240 a minute lasts a second; a rendered WAV is longer by the last
    // note's overhang and the synthesiser's tail.
    return arrange("Chime", 240, 4, Pattern::Arpeggio, {kVibraphone, kPiano, kAcousticBass},
                   {{{"C"}, "C5:2 E5:2 G5:2 C6:2"}});
}

}  // namespace music
