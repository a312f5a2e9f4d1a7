#include "platform/audio/mp3_player.h"

#include "platform/audio/file_source.h"
#include "platform/audio/loaded_song.h"
#include "platform/input_file.h"

namespace platform {

Mp3Player::Mp3Player() = default;

Mp3Player::~Mp3Player() {
    Close();
}

bool Mp3Player::Init() {
    const MixerLibrary* mixer = mixerLibrary();
    return mixer && (mixer->Init(MIX_INIT_MP3) & MIX_INIT_MP3) != 0;
}

std::shared_ptr<LoadedSong> Mp3Player::Load(const std::string& path) {
    auto device = Init() ? AudioDevice::open() : nullptr;
    if (!device) return nullptr;
    auto file = InputFile::open(path);
    if (!file) return nullptr;
    Mix_Music* music = loadSongFile(device->mixer(), std::move(*file), MUS_MP3);
    if (!music) return nullptr;
    return std::make_shared<LoadedSong>(std::move(device), music);
}

void Mp3Player::SetStreamName(const std::string& path) {
    Close();
    path_ = path;
}

bool Mp3Player::Open() {
    Close();
    return Open(Load(path_));
}

bool Mp3Player::Open(std::shared_ptr<LoadedSong> song) {
    Close();
    song_ = std::move(song);
    return song_ != nullptr;
}

bool Mp3Player::Play() {
    if (!song_) return false;
    auto flag = std::make_shared<std::atomic<bool>>(false);
    auto ended = [flag](bool toEnd) {
        if (toEnd) flag->store(true);
    };
    if (!song_->play(std::move(ended))) return false;
    playedToEnd_ = std::move(flag);
    return true;
}

void Mp3Player::Stop() {
    playedToEnd_.reset();
    if (song_) song_->halt();
}

void Mp3Player::Close() {
    playedToEnd_.reset();
    song_.reset();
}

void Mp3Player::Deinit() {
    Close();
}

bool Mp3Player::PlayEnded() {
    return playedToEnd_ && playedToEnd_->exchange(false);
}

}  // namespace platform
