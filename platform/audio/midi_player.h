#pragma once
// Plays standard MIDI files through SDL2_mixer's FluidSynth synthesiser with a General MIDI
// sound font. Open, play, stop and close; every play ends with exactly one notification on
// the window thread, whether the song ran to its end or was cut off by Stop or Close.
// Window thread only.
#include <functional>
#include <memory>
#include <string>

#include "platform/audio/song_players.h"

namespace platform {

struct LoadedSong;

// The sound font Debian's timgm6mb-soundfont installs.
inline constexpr const char* kGeneralMidiSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

// The player's error numbers, one per cause; their texts come with ErrorMessage().
enum class MidiError {
    None = 0,
    NoSoundDevice = 1,
    NoSynthesizer = 2,
    NoSoundFont = 3,
    Unreadable = 4,
    NotMidi = 5,
    NotOpen = 6,
    PlayRefused = 7,
};

class MidiPlayer {
public:
    MidiPlayer(std::string soundFont, PostToWindowThread post, std::function<void()> notify);
    ~MidiPlayer();
    MidiPlayer(const MidiPlayer&) = delete;
    MidiPlayer& operator=(const MidiPlayer&) = delete;

    std::string FileName;

    // Loads FileName; false with Error() and ErrorMessage() set when it cannot be played.
    bool Open();
    // Starts the opened song and returns at once; false with Error() set.
    bool Play();
    void Stop();
    void Close();

    int Error() const { return static_cast<int>(error_); }
    std::string ErrorMessage() const;

private:
    bool fail(MidiError error);

    std::string soundFont_;
    PostToWindowThread post_;
    std::function<void()> notify_;
    std::unique_ptr<LoadedSong> song_;
    MidiError error_ = MidiError::None;
};

}  // namespace platform
