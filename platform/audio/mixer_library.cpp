/*
 * Opens SDL2_mixer on first use and fills a table of function pointers, which the rest of the
 * audio code calls through. The table is handed out only when every function was found.
 */
#include "platform/audio/mixer_library.h"

#include "platform/audio/library_symbols.h"

namespace platform {
namespace {

constexpr const char* kLibraryName = "libSDL2_mixer-2.0.so.0";

bool load(MixerLibrary& mixer) {
    // RTLD_NOW binds all symbols here, so a library that lacks something fails at this call and
    // not in the middle of a song.
    void* library = dlopen(kLibraryName, RTLD_NOW | RTLD_LOCAL);
    if (!library) return false;
    // SDL's own functions are found through the mixer, which depends on SDL.
    return resolve(library, "SDL_InitSubSystem", mixer.InitSubSystem) &&
           resolve(library, "SDL_QuitSubSystem", mixer.QuitSubSystem) &&
           resolve(library, "SDL_SetHint", mixer.SetHint) && resolve(library, "SDL_RWFromFP", mixer.RWFromFP) &&
           resolve(library, "Mix_OpenAudio", mixer.OpenAudio) && resolve(library, "Mix_QuerySpec", mixer.QuerySpec) &&
           resolve(library, "Mix_CloseAudio", mixer.CloseAudio) &&
           resolve(library, "Mix_LoadWAV_RW", mixer.LoadWAV_RW) && resolve(library, "Mix_FreeChunk", mixer.FreeChunk) &&
           resolve(library, "Mix_PlayChannelTimed", mixer.PlayChannelTimed) &&
           resolve(library, "Mix_HaltChannel", mixer.HaltChannel) && resolve(library, "Mix_Init", mixer.Init) &&
           resolve(library, "Mix_LoadMUSType_RW", mixer.LoadMUSType_RW) &&
           resolve(library, "Mix_FreeMusic", mixer.FreeMusic) && resolve(library, "Mix_PlayMusic", mixer.PlayMusic) &&
           resolve(library, "Mix_HaltMusic", mixer.HaltMusic) &&
           resolve(library, "Mix_HookMusicFinished", mixer.HookMusicFinished) &&
           resolve(library, "Mix_HookMusic", mixer.HookMusic);
}

}  // namespace

// The static initialiser runs load once, even when several threads ask together. A failure is
// remembered too: later calls return null without trying again.
const MixerLibrary* mixerLibrary() {
    static MixerLibrary mixer{};
    static const bool loaded = load(mixer);
    return loaded ? &mixer : nullptr;
}

}  // namespace platform
