#include "platform/audio/music_stream.h"

#include <atomic>
#include <memory>

namespace platform {
namespace {

// Whoever takes the listener out reports the end, so no play ends twice and no lock is
// shared with the audio thread, which calls the hook while it holds the mixer's own lock.
std::atomic<PlayEnded*> currentListener{nullptr};
// The song of the last play started and not halted since.
std::atomic<const void*> startedSong{nullptr};

void report(bool playedToEnd) {
    std::unique_ptr<PlayEnded> listener(currentListener.exchange(nullptr));
    if (listener) (*listener)(playedToEnd);
}

// Called by the mixer with its lock held, in place of its own music, on a stream it cleared.
void renderSong(void* song, Uint8* stream, int bytes) {
    auto& rendered = *static_cast<RenderedSong*>(song);
    rendered.render(stream, bytes);
    if (rendered.finished()) report(true);
}

}  // namespace

bool playMusic(const MixerLibrary& mixer, Mix_Music* music, PlayEnded ended) {
    haltMusic(mixer);
    delete currentListener.exchange(new PlayEnded(std::move(ended)));
    if (mixer.PlayMusic(music, 0) == 0) {
        startedSong.store(music);
        return true;
    }
    delete currentListener.exchange(nullptr);
    return false;
}

void playRendered(const MixerLibrary& mixer, RenderedSong& song, PlayEnded ended) {
    haltMusic(mixer);
    delete currentListener.exchange(new PlayEnded(std::move(ended)));
    startedSong.store(&song);
    mixer.HookMusic(renderSong, &song);
}

void haltMusic(const MixerLibrary& mixer) {
    startedSong.store(nullptr);
    report(false);
    mixer.HaltMusic();
    // Returns once the audio thread is out of the hook, which it never enters again.
    mixer.HookMusic(nullptr, nullptr);
}

void haltMusicOf(const MixerLibrary& mixer, const void* song) {
    if (startedSong.load() == song) haltMusic(mixer);
}

void musicFinished() {
    report(true);
}

}  // namespace platform
