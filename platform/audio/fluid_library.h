#pragma once
// FluidSynth, the MIDI synthesiser, opened at the first MIDI song as the mixer is. The game
// drives it itself, not through the mixer, to choose how it synthesises: the mixer would load
// every sample of the sound font and run the richest, costliest settings. Only the functions
// the game calls are declared here, in the shapes of FluidSynth 2's C API (libfluidsynth.so.3),
// so the game builds without FluidSynth's headers; the tests' build holds these shapes against
// them (tests/platform/fluid_prototypes_check.cpp).
#include <cstddef>

namespace platform {

struct FluidSettings;
struct FluidSynth;
struct FluidPlayer;

using FluidLogFunction = void (*)(int level, const char* message, void* data);

struct FluidLibrary {
    FluidSettings* (*new_settings)();
    void (*delete_settings)(FluidSettings*);
    int (*settings_setint)(FluidSettings*, const char*, int);
    int (*settings_setnum)(FluidSettings*, const char*, double);
    FluidSynth* (*new_synth)(FluidSettings*);
    void (*delete_synth)(FluidSynth*);
    int (*synth_sfload)(FluidSynth*, const char*, int);
    int (*synth_set_interp_method)(FluidSynth*, int, int);
    int (*synth_write_s16)(FluidSynth*, int, void*, int, int, void*, int, int);
    FluidPlayer* (*new_player)(FluidSynth*);
    void (*delete_player)(FluidPlayer*);
    int (*player_add_mem)(FluidPlayer*, const void*, std::size_t);
    int (*player_play)(FluidPlayer*);
    int (*player_get_status)(FluidPlayer*);
    FluidLogFunction (*set_log_function)(int, FluidLogFunction, void*);
};

inline constexpr int kFluidWarning = 2;
inline constexpr int kFluidOk = 0;
inline constexpr int kFluidFailed = -1;
inline constexpr int kFluidPlayerPlaying = 1;
inline constexpr int kFluidAllChannels = -1;
inline constexpr int kFluidInterpolationLinear = 1;
inline constexpr int kFluidInterpolationFourthOrder = 4;

// The library's functions, or null when it cannot be loaded. Loaded once, kept for the run.
const FluidLibrary* fluidLibrary();

}  // namespace platform
