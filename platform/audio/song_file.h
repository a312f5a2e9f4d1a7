#pragma once
// A song reaches the mixer through a file the game opened itself, never by its name: the
// mixer would open a named pipe by name and wait for a writer for ever, and a file checked
// by name could be another one by the time the mixer opened it.
#include "platform/audio/mixer_library.h"
#include "platform/input_file.h"

namespace platform {

// Loads the file as a song of the given type; null when the mixer cannot. The song keeps
// the file open while it lives.
Mix_Music* loadSongFile(const MixerLibrary& mixer, InputFile file, Mix_MusicType type);

}  // namespace platform
