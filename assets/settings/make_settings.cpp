// Writes the settings file the game ships with, so its first start finds its card set and
// shows no error: the usual options on a green cloth, with the music on, and Normal scoring
// with the clock, so that a new player sees the score and the time run.
#include <cstdio>
#include <fstream>

#include "game/engine/settings_record.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT-FILE\n", argv[0]);
        return 2;
    }
    constexpr std::uint32_t kGreenCloth = 0x2E6B0E;  // red 0x0E, green 0x6B, blue 0x2E
    engine::SettingsRecord record;
    record.setOptionDefaults(kGreenCloth);
    record.setCardSetName("harrow.vxc");
    record.setMusicState(engine::MusicState::Midi);
    record.setScoreSetting(engine::ScoreMode::Normal);
    std::ofstream file(argv[1], std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(record.bytes().data()),
               static_cast<std::streamsize>(record.bytes().size()));
    return file ? 0 : 1;
}
