#pragma once
// Songs and sounds reach the mixer through a file the game opened itself, never by their
// name: the mixer would open a named pipe by name and wait for a writer for ever, and a file
// checked by name could be another one by the time the mixer opened it.
#include "platform/audio/mixer_library.h"
#include "platform/input_file.h"

namespace platform {

// The mixer's reader of the opened file, which closes the file with it; null when the mixer
// cannot make one.
SDL_RWops* mixerSourceOf(const MixerLibrary& mixer, InputFile file);

// Loads the file as a song of the given type; null when the mixer cannot. The song keeps
// the file open while it lives.
Mix_Music* loadSongFile(const MixerLibrary& mixer, InputFile file, Mix_MusicType type);

}  // namespace platform
