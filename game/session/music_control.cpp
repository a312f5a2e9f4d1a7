#include "game/session/music_control.h"

#include <filesystem>

#include "game/files/messages.h"
#include "platform/message.h"

namespace game {
namespace {

// Up to the last '.' of the file's name, a name of dots and all: ".mid" shows nothing.
std::string songName(const std::string& path) {
    const std::string name = std::filesystem::path(path).filename().string();
    return name.substr(0, name.rfind('.'));
}

bool songFileExists(const std::string& path) {
    std::error_code ignored;
    return !path.empty() && std::filesystem::exists(path, ignored) && !std::filesystem::is_directory(path, ignored);
}

// The player follows the name alone: a last character '3' means MP3.
bool isMp3(const std::string& path) {
    return !path.empty() && path.back() == '3';
}

}  // namespace

MusicControl::MusicControl(engine::SettingsRecord& settings, View view, platform::PostToWindowThread post,
                           std::string soundFont)
    : settings_(settings),
      view_(std::move(view)),
      post_(post),
      MediaPlayer1(std::move(soundFont), post, [this] { MediaPlayer1Notify(); }),
      MPEGPlayer1(post, [this] { MPEGPlayer1PlayEnd(); }),
      loader_(post) {}

MusicControl::~MusicControl() {
    if (settings_.MusicState() == engine::MusicState::Midi) {
        MediaPlayer1.Stop();
        MediaPlayer1.Close();
    } else if (settings_.MusicState() == engine::MusicState::Mp3) {
        MPEGPlayer1.Stop();
        MPEGPlayer1.Close();
    }
    MPEGPlayer1.Deinit();
}

void MusicControl::ReadPlaylist(const StartupFolder& folder) {
    auto read = game::ReadPlaylist(folder);
    // No song could start from an empty list: it counts as no list at all.
    if (!read || read->empty()) settings_.setMusicState(engine::MusicState::Off);
    if (read) Playlist_ = std::move(*read);
}

void MusicControl::startSoon() {
    CurrentSong = 0;
    if (musicOn()) post_([this] { PlayCurrentSong(); });
}

// The mixer is loaded with the first song, on the loader's thread, not at start-up: loading
// it takes longer than building the window, and the window would wait for it. Its check is
// told before the first song's outcome.
void MusicControl::requestLoad(std::function<std::function<void()>()> load) {
    loader_.request([this, load = std::move(load)](const std::atomic<bool>&) -> platform::BackgroundWorker::Delivery {
        const bool mp3Decodes = platform::Mp3Player::Init();
        auto loaded = load();
        return [this, mp3Decodes, loaded = std::move(loaded)] {
            reportMp3Library(mp3Decodes);
            loaded();
        };
    });
}

void MusicControl::reportMp3Library(bool mp3Decodes) {
    if (mp3LibraryChecked_) return;
    mp3LibraryChecked_ = true;
    if (!mp3Decodes) platform::showMessage(messages::kNoMp3Library, messages::kProgramCaption);
}

void MusicControl::PlayCurrentSong() {
    if (CurrentSong < 0 || static_cast<std::size_t>(CurrentSong) >= Playlist_.size()) {
        musicOff();
        return;
    }
    const std::string path = Playlist_[static_cast<std::size_t>(CurrentSong)];
    view_.showSong(songName(path));
    if (!songFileExists(path)) {
        platform::showMessage(messages::kMissingSong, messages::kMissingSongCaption);
        musicOff();
        return;
    }
    if (isMp3(path)) {
        playMp3(path);
    } else {
        playMidi(path);
    }
    view_.musicStateChanged();
}

void MusicControl::playMp3(const std::string& path) {
    MPEGPlayer1.Close();
    settings_.setMusicState(engine::MusicState::Mp3);
    requestLoad([this, path] {
        auto song = platform::Mp3Player::Load(path);
        return [this, song] { mp3Loaded(song); };
    });
}

void MusicControl::mp3Loaded(std::shared_ptr<platform::LoadedSong> song) {
    if (MPEGPlayer1.Open(std::move(song)) && MPEGPlayer1.Play()) return;
    MPEGPlayer1.Close();
    musicOff();
    platform::showMessage(messages::kMp3Failed, messages::kSystemErrorCaption);
}

void MusicControl::playMidi(const std::string& path) {
    settings_.setMusicState(engine::MusicState::Midi);
    MediaPlayer1.FileName = path;
    requestLoad([this, path, soundFont = MediaPlayer1.soundFont()] {
        auto song = platform::MidiPlayer::Load(soundFont, path);
        return [this, song] { midiLoaded(song); };
    });
}

void MusicControl::midiLoaded(platform::MidiSong song) {
    if (!MediaPlayer1.Open(std::move(song))) {
        platform::showMessage(messages::midiOpenFailed(MediaPlayer1.Error(), MediaPlayer1.ErrorMessage()),
                              messages::kProgramCaption);
        musicOff();
        return;
    }
    if (!MediaPlayer1.Play()) {
        platform::showMessage(messages::kMidiPlayFailed, messages::kSystemErrorCaption);
        musicOff();
    }
}

void MusicControl::musicOff() {
    loader_.cancel();
    settings_.setMusicState(engine::MusicState::Off);
    view_.showSong({});
    view_.musicStateChanged();
}

// A song still loading has not started to play, so no notice of its cut-off will come for
// SuppressNotify to swallow.
void MusicControl::StopActivePlayer() {
    if (settings_.MusicState() == engine::MusicState::Midi) {
        MediaPlayer1.Stop();
        MediaPlayer1.Close();
        if (!loader_.busy()) SuppressNotify = true;
    } else {
        MPEGPlayer1.Stop();
        MPEGPlayer1.Close();
    }
    loader_.cancel();
}

// Music off stops the MIDI song without SuppressNotify: the state is Off when the notice of
// the cut-off comes, which makes it a no-op.
void MusicControl::Musicon1Click() {
    if (musicOn()) {
        if (settings_.MusicState() == engine::MusicState::Mp3) {
            MPEGPlayer1.Stop();
            MPEGPlayer1.Close();
        } else {
            MediaPlayer1.Stop();
            MediaPlayer1.Close();
        }
        musicOff();
    } else if (!Playlist_.empty()) {
        PlayCurrentSong();
    }
}

void MusicControl::advance() {
    CurrentSong = static_cast<std::size_t>(CurrentSong) + 1 >= Playlist_.size() ? 0 : CurrentSong + 1;
}

void MusicControl::Nextsong1Click() {
    if (!musicOn()) return;
    StopActivePlayer();
    advance();
    PlayCurrentSong();
}

void MusicControl::Previoussong1Click() {
    if (!musicOn()) return;
    StopActivePlayer();
    CurrentSong = CurrentSong == 0 ? static_cast<int>(Playlist_.size()) - 1 : CurrentSong - 1;
    PlayCurrentSong();
}

void MusicControl::MediaPlayer1Notify() {
    if (settings_.MusicState() != engine::MusicState::Midi || SuppressNotify) {
        SuppressNotify = false;
        return;
    }
    MediaPlayer1.Stop();
    MediaPlayer1.Close();
    advance();
    PlayCurrentSong();
}

void MusicControl::MPEGPlayer1PlayEnd() {
    MPEGPlayer1.Close();
    advance();
    PlayCurrentSong();
}

void MusicControl::usePlaylist(Playlist playlist, int StartSong) {
    Playlist_ = std::move(playlist);
    if (StartSong == -1) {
        if (musicOn()) StopActivePlayer();
        CurrentSong = 0;
        musicOff();
        return;
    }
    CurrentSong = StartSong;
    if (musicOn()) StopActivePlayer();
    PlayCurrentSong();
}

}  // namespace game
