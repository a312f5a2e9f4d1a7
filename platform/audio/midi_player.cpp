#include "platform/audio/midi_player.h"

#include <array>
#include <filesystem>

#include "platform/audio/loaded_song.h"
#include "platform/input_file.h"

namespace platform {
namespace {

constexpr std::array<const char*, 8> kErrorTexts = {
    "The command completed.",
    "The sound device cannot be opened.",
    "The MIDI synthesizer is not installed.",
    "The General MIDI sound font is not installed.",
    "The file cannot be read.",
    "The file is not a MIDI file.",
    "No MIDI file is open.",
    "The sound device refused to play the song.",
};

// A standard MIDI file, or one wrapped in a RIFF "RMID" form.
bool looksLikeMidi(const std::string& path) {
    const auto start = readFileStart(path, 12);
    if (!start) return false;
    const std::string head(start->begin(), start->end());
    return head.starts_with("MThd") || (head.size() == 12 && head.starts_with("RIFF") && head.substr(8) == "RMID");
}

}  // namespace

MidiPlayer::MidiPlayer(std::string soundFont, PostToWindowThread post, std::function<void()> notify)
    : soundFont_(std::move(soundFont)), post_(std::move(post)), notify_(std::move(notify)) {}

MidiPlayer::~MidiPlayer() {
    Close();
}

bool MidiPlayer::fail(MidiError error) {
    error_ = error;
    return false;
}

std::string MidiPlayer::ErrorMessage() const {
    return kErrorTexts[static_cast<std::size_t>(error_)];
}

bool MidiPlayer::Open() {
    Close();
    error_ = MidiError::None;
    if (!mixerLibrary()) return fail(MidiError::NoSynthesizer);
    auto device = AudioDevice::open();
    if (!device) return fail(MidiError::NoSoundDevice);
    const MixerLibrary& mixer = device->mixer();
    if ((mixer.Init(MIX_INIT_MID) & MIX_INIT_MID) == 0 || !mixer.HasMusicDecoder("FLUIDSYNTH")) {
        return fail(MidiError::NoSynthesizer);
    }
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(soundFont_, ignored)) return fail(MidiError::NoSoundFont);
    if (!readFileStart(FileName, 1)) return fail(MidiError::Unreadable);
    if (!looksLikeMidi(FileName)) return fail(MidiError::NotMidi);
    mixer.SetSoundFonts(soundFont_.c_str());
    Mix_Music* music = mixer.LoadMUSType_RW(mixer.RWFromFile(FileName.c_str(), "rb"), MUS_MID, 1);
    if (!music) return fail(MidiError::NotMidi);
    song_ = std::make_unique<LoadedSong>(std::move(device), music);
    return true;
}

bool MidiPlayer::Play() {
    if (!song_) return fail(MidiError::NotOpen);
    error_ = MidiError::None;
    // Copies, not the player: the notice may still be on its way when the player is gone.
    auto ended = [post = post_, notify = notify_](bool) { post(notify); };
    if (!playMusic(song_->mixer(), song_->music, std::move(ended))) return fail(MidiError::PlayRefused);
    return true;
}

void MidiPlayer::Stop() {
    if (song_) haltMusic(song_->mixer());
}

void MidiPlayer::Close() {
    song_.reset();
}

}  // namespace platform
