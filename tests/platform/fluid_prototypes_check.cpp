// FluidSynth's functions as the game declares them (platform/audio/fluid_library.h), held
// against FluidSynth's own header. The game opens the library at run time, so no linker sees
// these calls: a prototype that differs from the library's fails here, at compile time.
#include <fluidsynth.h>

#include <type_traits>

#include "platform/audio/fluid_library.h"

namespace {

// A type of ours in FluidSynth's names: our opaque handles become its types, functions and
// pointers are translated part by part, the rest stays as it is.
template <typename T>
struct Theirs {
    using type = T;
};
template <>
struct Theirs<platform::FluidSettings> {
    using type = fluid_settings_t;
};
template <>
struct Theirs<platform::FluidSynth> {
    using type = fluid_synth_t;
};
template <>
struct Theirs<platform::FluidPlayer> {
    using type = fluid_player_t;
};
template <typename T>
struct Theirs<T*> {
    using type = typename Theirs<T>::type*;
};
template <typename Result, typename... Arguments>
struct Theirs<Result(Arguments...)> {
    using type = typename Theirs<Result>::type(typename Theirs<Arguments>::type...);
};

template <typename Ours, typename Real>
constexpr bool kSameShape = std::is_same_v<typename Theirs<Ours>::type, Real>;

using platform::FluidLibrary;

// libfluidsynth.so.3 is FluidSynth 2.
static_assert(FLUIDSYNTH_VERSION_MAJOR == 2);

static_assert(kSameShape<decltype(FluidLibrary::new_settings), decltype(&new_fluid_settings)>);
static_assert(kSameShape<decltype(FluidLibrary::delete_settings), decltype(&delete_fluid_settings)>);
static_assert(kSameShape<decltype(FluidLibrary::settings_setint), decltype(&fluid_settings_setint)>);
static_assert(kSameShape<decltype(FluidLibrary::settings_setnum), decltype(&fluid_settings_setnum)>);
static_assert(kSameShape<decltype(FluidLibrary::new_synth), decltype(&new_fluid_synth)>);
static_assert(kSameShape<decltype(FluidLibrary::delete_synth), decltype(&delete_fluid_synth)>);
static_assert(kSameShape<decltype(FluidLibrary::synth_sfload), decltype(&fluid_synth_sfload)>);
static_assert(kSameShape<decltype(FluidLibrary::synth_set_interp_method), decltype(&fluid_synth_set_interp_method)>);
static_assert(kSameShape<decltype(FluidLibrary::synth_write_s16), decltype(&fluid_synth_write_s16)>);
static_assert(kSameShape<decltype(FluidLibrary::new_player), decltype(&new_fluid_player)>);
static_assert(kSameShape<decltype(FluidLibrary::delete_player), decltype(&delete_fluid_player)>);
static_assert(kSameShape<decltype(FluidLibrary::player_add_mem), decltype(&fluid_player_add_mem)>);
static_assert(kSameShape<decltype(FluidLibrary::player_play), decltype(&fluid_player_play)>);
static_assert(kSameShape<decltype(FluidLibrary::player_get_status), decltype(&fluid_player_get_status)>);
static_assert(kSameShape<decltype(FluidLibrary::set_log_function), decltype(&fluid_set_log_function)>);

static_assert(platform::kFluidWarning == FLUID_WARN);
static_assert(platform::kFluidOk == FLUID_OK);
static_assert(platform::kFluidFailed == FLUID_FAILED);
static_assert(platform::kFluidPlayerPlaying == FLUID_PLAYER_PLAYING);
static_assert(platform::kFluidInterpolationLinear == FLUID_INTERP_LINEAR);
static_assert(platform::kFluidInterpolationFourthOrder == FLUID_INTERP_4THORDER);

}  // namespace
