#include "platform/audio/music_stream.h"

#include <atomic>
#include <memory>

namespace platform {
namespace {

// Whoever takes the listener out reports the end, so no play ends twice and no lock is
// shared with the audio thread, which calls the hook while it holds the mixer's own lock.
std::atomic<PlayEnded*> currentListener{nullptr};
// The song of the last play started and not halted since.
std::atomic<Mix_Music*> startedMusic{nullptr};

void report(bool playedToEnd) {
    std::unique_ptr<PlayEnded> listener(currentListener.exchange(nullptr));
    if (listener) (*listener)(playedToEnd);
}

}  // namespace

bool playMusic(const MixerLibrary& mixer, Mix_Music* music, PlayEnded ended) {
    haltMusic(mixer);
    delete currentListener.exchange(new PlayEnded(std::move(ended)));
    if (mixer.PlayMusic(music, 0) == 0) {
        startedMusic.store(music);
        return true;
    }
    delete currentListener.exchange(nullptr);
    return false;
}

void haltMusic(const MixerLibrary& mixer) {
    startedMusic.store(nullptr);
    report(false);
    mixer.HaltMusic();
}

void haltMusicOf(const MixerLibrary& mixer, Mix_Music* music) {
    if (startedMusic.load() == music) haltMusic(mixer);
}

void musicFinished() {
    report(true);
}

}  // namespace platform
