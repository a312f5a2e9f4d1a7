#pragma once
// Background music: the playlist played from top to bottom and round again, one song at a
// time by the MIDI player or the MP3 player, chosen by the song's name. Owns both players,
// the playlist and the song counter; MusicState lives in the options record. Songs load on a
// thread of their own and start when they are ready; every song end reaches this on the
// window thread.
#include <functional>
#include <string>

#include "game/engine/settings_record.h"
#include "game/files/playlist_file.h"
#include "game/files/startup_folder.h"
#include "platform/audio/midi_player.h"
#include "platform/audio/mp3_player.h"
#include "platform/background_worker.h"

namespace game {

class MusicControl {
public:
    struct View {
        // The status bar's song panel: the song's file name without its folder and its last
        // extension, as the file system spells it; empty to clear it.
        std::function<void(const std::string& name)> showSong;
        std::function<void()> musicStateChanged;  // the menu's check marks
    };

    MusicControl(engine::SettingsRecord& settings, View view, platform::PostToWindowThread post,
                 std::string soundFont = platform::kGeneralMidiSoundFont);
    // Stops the song, shuts the MP3 player down and waits for a song still loading.
    ~MusicControl();

    // Start-up: the playlist of the start folder; without one, or with an empty one, the
    // music stays off.
    void ReadPlaylist(const StartupFolder& folder);
    // Once the window shows: from the first song when the music is on. Opening the sound
    // device and loading the synthesiser's sound font take a while, so the window goes first.
    void startSoon();

    bool musicOn() const { return settings_.MusicState() != engine::MusicState::Off; }
    // The current song is named in the menu and the status bar but not playing yet.
    bool songLoading() const { return loader_.busy(); }
    const Playlist& playlist() const { return Playlist_; }

    // Names the song at once and starts it once it has loaded; a failure to load says so
    // then and turns the music off.
    void PlayCurrentSong();
    void StopActivePlayer();
    void Musicon1Click();
    void Nextsong1Click();
    void Previoussong1Click();
    void MediaPlayer1Notify();
    void MPEGPlayer1PlayEnd();
    // The playlist editor's OK: its list, and where to start, -1 when the list is empty.
    void usePlaylist(Playlist playlist, int StartSong);

    int CurrentSong = 0;
    bool SuppressNotify = false;

private:
    void requestLoad(std::function<std::function<void()>()> load);
    void reportMp3Library(bool mp3Decodes);
    void playMp3(const std::string& path);
    void playMidi(const std::string& path);
    void mp3Loaded(std::shared_ptr<platform::LoadedSong> song);
    void midiLoaded(platform::MidiSong song);
    void musicOff();
    void advance();

    engine::SettingsRecord& settings_;
    View view_;
    platform::PostToWindowThread post_;
    Playlist Playlist_;
    platform::MidiPlayer MediaPlayer1;
    platform::Mp3Player MPEGPlayer1;
    bool mp3LibraryChecked_ = false;
    // Last, so that it is gone, and its thread with it, before the players.
    platform::BackgroundWorker loader_;
};

}  // namespace game
