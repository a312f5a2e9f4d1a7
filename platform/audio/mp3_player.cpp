#include "platform/audio/mp3_player.h"

#include "platform/audio/loaded_song.h"

namespace platform {

Mp3Player::Mp3Player() = default;

Mp3Player::~Mp3Player() {
    Close();
}

bool Mp3Player::Init() {
    const MixerLibrary* mixer = mixerLibrary();
    return mixer && (mixer->Init(MIX_INIT_MP3) & MIX_INIT_MP3) != 0;
}

void Mp3Player::SetStreamName(const std::string& path) {
    Close();
    path_ = path;
}

bool Mp3Player::Open() {
    Close();
    auto device = Init() ? AudioDevice::open() : nullptr;
    if (!device) return false;
    const MixerLibrary& mixer = device->mixer();
    Mix_Music* music = mixer.LoadMUSType_RW(mixer.RWFromFile(path_.c_str(), "rb"), MUS_MP3, 1);
    if (!music) return false;
    song_ = std::make_unique<LoadedSong>(std::move(device), music);
    return true;
}

bool Mp3Player::Play() {
    if (!song_) return false;
    auto flag = std::make_shared<std::atomic<bool>>(false);
    auto ended = [flag](bool toEnd) {
        if (toEnd) flag->store(true);
    };
    if (!playMusic(song_->mixer(), song_->music, std::move(ended))) return false;
    playedToEnd_ = std::move(flag);
    return true;
}

void Mp3Player::Stop() {
    playedToEnd_.reset();
    if (song_) haltMusic(song_->mixer());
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
