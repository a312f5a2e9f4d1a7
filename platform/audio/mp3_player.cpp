/*
 * Plays one MP3 at a time: Load prepares a song off the window thread, Open takes it over and Play
 * starts it. Each play has a shared flag, through which Stop silences an end notice that is
 * already posted.
 */
#include "platform/audio/mp3_player.h"

#include "platform/audio/file_source.h"
#include "platform/audio/loaded_song.h"
#include "platform/input_file.h"

namespace platform {

Mp3Player::Mp3Player(PostToWindowThread post, std::function<void()> playEnd)
    : post_(std::move(post)), playEnd_(std::move(playEnd)) {}

Mp3Player::~Mp3Player() {
    Close();
}

bool Mp3Player::Init() {
    const MixerLibrary* mixer = mixerLibrary();
    // Mix_Init returns a mask of decoders, so the MP3 bit is tested by itself.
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

// The old song is closed even when the new one is null.
bool Mp3Player::Open(std::shared_ptr<LoadedSong> song) {
    Close();
    song_ = std::move(song);
    return song_ != nullptr;
}

bool Mp3Player::Play() {
    if (!song_) return false;
    auto goesOn = std::make_shared<bool>(true);
    // Copies, not the player: the notice may still be on its way when the player is gone.
    auto ended = [post = post_, playEnd = playEnd_, goesOn](bool toEnd) {
        if (!toEnd) return;
        post([playEnd, goesOn] {
            // Stop may have run between the post and this call; the flag tells.
            if (!*goesOn) return;
            *goesOn = false;
            playEnd();
        });
    };
    if (!song_->play(std::move(ended))) return false;
    // Kept only once the song has started, so a refused play leaves no flag behind.
    playGoesOn_ = std::move(goesOn);
    return true;
}

void Mp3Player::Stop() {
    if (playGoesOn_) *playGoesOn_ = false;
    playGoesOn_.reset();
    if (song_) song_->halt();
}

void Mp3Player::Close() {
    Stop();
    song_.reset();
}

void Mp3Player::Deinit() {
    Close();
}

}  // namespace platform
