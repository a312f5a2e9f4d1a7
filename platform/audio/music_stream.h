#pragma once
// The mixer has one music stream for both song players. Every play that starts on it ends
// exactly once: played to its end (reported from the audio thread) or cut off by a halt
// (reported on the caller's thread), whichever comes first.
#include <functional>

#include "platform/audio/mixer_library.h"
#include "platform/audio/rendered_song.h"

namespace platform {

// Told whether the song played to its end; runs on whichever thread ended the play.
using PlayEnded = std::function<void(bool playedToEnd)>;

// Cuts off what plays, then starts `music` once; false when the mixer refuses it, and
// `ended` is then never called.
bool playMusic(const MixerLibrary& mixer, Mix_Music* music, PlayEnded ended);
// The same for a rendered song, which the stream renders until it is cut off; it ends, as
// far as `ended` is told, with its last note.
void playRendered(const MixerLibrary& mixer, RenderedSong& song, PlayEnded ended);

// Cuts off the play in progress, if any.
void haltMusic(const MixerLibrary& mixer);

// Cuts off the play in progress only when it is a play of `song` (a Mix_Music or a
// RenderedSong): a song that was loaded but never played leaves the one that plays alone.
// Once cut off, a rendered song is no longer rendered and may go.
void haltMusicOf(const MixerLibrary& mixer, const void* song);

// The mixer's finished hook.
void musicFinished();

}  // namespace platform
