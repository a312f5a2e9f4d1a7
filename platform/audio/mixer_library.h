#pragma once
// SDL2_mixer and the many libraries behind it (synthesiser, decoders, sound servers) are
// loaded at the first sound, not at start-up: most of a game's start would otherwise go
// into loading them. Only the audio code includes this header.
#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdio>

namespace platform {

struct MixerLibrary {
    int (*InitSubSystem)(Uint32);
    void (*QuitSubSystem)(Uint32);
    SDL_bool (*SetHint)(const char*, const char*);
    SDL_RWops* (*RWFromFP)(FILE*, SDL_bool);
    int (*OpenAudio)(int, Uint16, int, int);
    int (*QuerySpec)(int*, Uint16*, int*);
    void (*CloseAudio)();
    Mix_Chunk* (*LoadWAV_RW)(SDL_RWops*, int);
    void (*FreeChunk)(Mix_Chunk*);
    int (*PlayChannelTimed)(int, Mix_Chunk*, int, int);
    int (*HaltChannel)(int);
    int (*Init)(int);
    Mix_Music* (*LoadMUSType_RW)(SDL_RWops*, Mix_MusicType, int);
    void (*FreeMusic)(Mix_Music*);
    int (*PlayMusic)(Mix_Music*, int);
    int (*HaltMusic)();
    void (*HookMusicFinished)(void (*)());
    void (*HookMusic)(void (*)(void*, Uint8*, int), void*);
};

// The library's functions, or null when it cannot be loaded. Loaded once, kept for the run.
const MixerLibrary* mixerLibrary();

}  // namespace platform
