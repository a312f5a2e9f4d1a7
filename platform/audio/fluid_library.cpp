/*
 * Binds FluidSynth's functions at run time into one table that all callers share: the first call
 * opens the library and fills the table, later calls only hand out its address, or null if that
 * first try failed.
 */
#include "platform/audio/fluid_library.h"

#include "platform/audio/library_symbols.h"

namespace platform {
namespace {

constexpr const char* kLibraryName = "libfluidsynth.so.3";

// The table is complete only when this returns true: the chain stops at the first name that does
// not resolve, and the pointers after it stay null.
bool load(FluidLibrary& fluid) {
    // RTLD_NOW makes a library with unmet symbols fail here, not at some later call.
    void* library = dlopen(kLibraryName, RTLD_NOW | RTLD_LOCAL);
    if (!library) return false;
    return resolve(library, "new_fluid_settings", fluid.new_settings) &&
           resolve(library, "delete_fluid_settings", fluid.delete_settings) &&
           resolve(library, "fluid_settings_setint", fluid.settings_setint) &&
           resolve(library, "fluid_settings_setnum", fluid.settings_setnum) &&
           resolve(library, "new_fluid_synth", fluid.new_synth) &&
           resolve(library, "delete_fluid_synth", fluid.delete_synth) &&
           resolve(library, "fluid_synth_sfload", fluid.synth_sfload) &&
           resolve(library, "fluid_synth_set_interp_method", fluid.synth_set_interp_method) &&
           resolve(library, "fluid_synth_write_s16", fluid.synth_write_s16) &&
           resolve(library, "new_fluid_player", fluid.new_player) &&
           resolve(library, "delete_fluid_player", fluid.delete_player) &&
           resolve(library, "fluid_player_add_mem", fluid.player_add_mem) &&
           resolve(library, "fluid_player_play", fluid.player_play) &&
           resolve(library, "fluid_player_get_status", fluid.player_get_status) &&
           resolve(library, "fluid_set_log_function", fluid.set_log_function);
}

}  // namespace

const FluidLibrary* fluidLibrary() {
    static FluidLibrary fluid{};
    // The initialiser runs once even when threads arrive together, and its failure is kept: later
    // calls do not try again.
    static const bool loaded = [] {
        if (!load(fluid)) return false;
        // A font cut to a song lacks the instruments FluidSynth gives every channel at first,
        // and it would warn of each on the error output. Errors are still written.
        fluid.set_log_function(kFluidWarning, nullptr, nullptr);
        return true;
    }();
    return loaded ? &fluid : nullptr;
}

}  // namespace platform
