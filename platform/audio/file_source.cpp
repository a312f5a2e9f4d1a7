#include "platform/audio/file_source.h"

#include <unistd.h>

namespace platform {

SDL_RWops* mixerSourceOf(const MixerLibrary& mixer, InputFile file) {
    const int descriptor = file.release();
    FILE* stream = ::fdopen(descriptor, "rb");
    if (!stream) {
        ::close(descriptor);
        return nullptr;
    }
    SDL_RWops* source = mixer.RWFromFP(stream, SDL_TRUE);
    if (!source) std::fclose(stream);
    return source;
}

Mix_Music* loadSongFile(const MixerLibrary& mixer, InputFile file, Mix_MusicType type) {
    SDL_RWops* source = mixerSourceOf(mixer, std::move(file));
    if (!source) return nullptr;
    // The mixer closes the source itself, whether the song loads or not.
    return mixer.LoadMUSType_RW(source, type, 1);
}

}  // namespace platform
