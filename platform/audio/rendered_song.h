#pragma once
// A song the program renders itself, on the audio thread, into the mixer's music stream.
#include <cstdint>

namespace platform {

class RenderedSong {
public:
    virtual ~RenderedSong() = default;
    // Writes `bytes` of the device's frames over `stream`.
    virtual void render(std::uint8_t* stream, int bytes) = 0;
    // Its last note has been played.
    virtual bool finished() = 0;
};

}  // namespace platform
