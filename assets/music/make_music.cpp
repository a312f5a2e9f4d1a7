// Writes the game's music into a folder: two MIDI pieces for the synthesiser, and one
// piece rendered by our own synthesiser to a WAV file for the MP3 encoder. With --chime
// it writes a one-second piece both ways instead, for the players' tests.
#include <cstdio>
#include <fstream>
#include <string>

#include "assets/music/midi_file.h"
#include "assets/music/pieces.h"
#include "assets/music/synth.h"
#include "assets/sounds/wave_file.h"

namespace {

bool writeFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(file);
}

std::vector<std::uint8_t> waveOf(const music::Piece& piece) {
    return sounds::waveFileOf(music::pcmOf(music::render(piece)), music::kSampleRate);
}

}  // namespace

int main(int argc, char** argv) {
    const bool chime = argc == 3 && std::string(argv[1]) == "--chime";
    if (argc != 2 && !chime) {
        std::fprintf(stderr, "usage: %s [--chime] OUTPUT-FOLDER\n", argv[0]);
        return 2;
    }
    const std::string folder = std::string(argv[argc - 1]) + "/";
    bool written = true;
    if (chime) {
        written = writeFile(folder + "chime.mid", music::midiFileOf(music::chime())) &&
                  writeFile(folder + "chime.wav", waveOf(music::chime()));
    } else {
        written = writeFile(folder + "Waltz.mid", music::midiFileOf(music::greenClothWaltz())) &&
                  writeFile(folder + "Rondo.mid", music::midiFileOf(music::patienceRondo())) &&
                  writeFile(folder + "Evening.wav", waveOf(music::eveningDeal()));
    }
    return written ? 0 : 1;
}
