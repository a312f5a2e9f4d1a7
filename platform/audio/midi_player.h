#pragma once
// Plays standard MIDI files through FluidSynth with a General MIDI sound font, into the
// mixer's music stream. Open, play, stop and close; every play ends with exactly one notification on
// the window thread, whether the song ran to its end or was cut off by Stop or Close.
// Loading a song may take a while and runs on any thread (Load); the rest is window thread
// only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/post_to_window_thread.h"

namespace platform {

struct LoadedSong;

// The sound font Debian's timgm6mb-soundfont installs.
inline constexpr const char* kGeneralMidiSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

// Real MIDI songs are a few hundred kilobytes; the synthesiser reads the whole file and
// keeps several times its size, so a larger file is refused as unreadable.
inline constexpr std::uint64_t kLargestMidiFile = 4 << 20;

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

// A song loaded for the player, or the error that kept it from loading.
struct MidiSong {
    std::shared_ptr<LoadedSong> song;
    MidiError error = MidiError::None;
};

class MidiPlayer {
public:
    MidiPlayer(std::string soundFont, PostToWindowThread post, std::function<void()> notify);
    ~MidiPlayer();
    MidiPlayer(const MidiPlayer&) = delete;
    MidiPlayer& operator=(const MidiPlayer&) = delete;

    // Loads the file at `path` on any thread, touching no player.
    static MidiSong Load(const std::string& soundFont, const std::string& path);

    std::string FileName;

    // Takes a song that Load gave; false with Error() and ErrorMessage() set when it failed.
    bool Open(MidiSong loaded);
    // Starts the opened song and returns at once; false with Error() set.
    bool Play();
    void Stop();
    void Close();

    int Error() const { return static_cast<int>(error_); }
    std::string ErrorMessage() const;
    const std::string& soundFont() const { return soundFont_; }

private:
    bool fail(MidiError error);

    std::string soundFont_;
    PostToWindowThread post_;
    std::function<void()> notify_;
    std::shared_ptr<LoadedSong> song_;
    MidiError error_ = MidiError::None;
};

}  // namespace platform
