/*
 * Loads a MIDI file together with its own synthesizer and sound font, then plays it as the one
 * open song. Load works only from its arguments and returns either a song or the reason there is
 * none; Open takes that result over, and Play, Stop and Close act on the song it left. The last
 * outcome stays in one error field, which ErrorMessage turns into text.
 */
#include "platform/audio/midi_player.h"

#include <array>
#include <filesystem>

#include "platform/audio/formats/sound_font_cut.h"
#include "platform/audio/loaded_song.h"
#include "platform/audio/midi_synth.h"
#include "platform/input_file.h"

namespace platform {
namespace {

// Indexed by the value of MidiError, so the order here must match the enum's.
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
bool looksLikeMidi(const InputFile& file) {
    std::array<std::uint8_t, 12> start{};
    const std::size_t got = file.readAt(0, start.size(), start.data());
    // Cut to the bytes actually read; the size test below then keeps substr from throwing on a
    // file under 8 bytes.
    const std::string head(start.begin(), start.begin() + static_cast<std::ptrdiff_t>(got));
    return head.starts_with("MThd") || (head.size() == 12 && head.starts_with("RIFF") && head.substr(8) == "RMID");
}

MidiSong failed(MidiError error) {
    return MidiSong{nullptr, error};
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

MidiSong MidiPlayer::Load(const std::string& soundFont, const std::string& path) {
    const FluidLibrary* fluid = fluidLibrary();
    if (!mixerLibrary() || !fluid) return failed(MidiError::NoSynthesizer);
    auto device = AudioDevice::open();
    if (!device) return failed(MidiError::NoSoundDevice);
    // The overload taking an error code does not throw; a path that cannot be examined counts as
    // no font.
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(soundFont, ignored)) return failed(MidiError::NoSoundFont);
    auto file = InputFile::open(path);
    // The length is limited before it sizes the buffer below.
    if (!file || file->length() > kLargestMidiFile) return failed(MidiError::Unreadable);
    if (!looksLikeMidi(*file)) return failed(MidiError::NotMidi);
    std::vector<std::uint8_t> midi(static_cast<std::size_t>(file->length()));
    if (file->readAt(0, midi.size(), midi.data()) != midi.size()) return failed(MidiError::Unreadable);
    auto synth = MidiSynth::create(*fluid, device->frequency(), device->channels(), kGameSynthQuality);
    if (!synth) return failed(MidiError::NoSynthesizer);
    // The font cut to the song's instruments; the whole font when it cannot be cut.
    auto cut = cutSoundFont(soundFont, presetsPlayed(midi));
    // The whole font is loaded both when no cut was made and when the synthesizer refuses the cut.
    if (!(cut && synth->loadSoundFont(std::move(*cut))) && !synth->loadSoundFont(soundFont)) {
        return failed(MidiError::NoSoundFont);
    }
    // Gives the bytes away, so it comes after presetsPlayed has read them.
    if (!synth->loadSong(std::move(midi))) return failed(MidiError::NotMidi);
    return MidiSong{std::make_shared<LoadedSong>(std::move(device), std::move(synth)), MidiError::None};
}

bool MidiPlayer::Open(MidiSong loaded) {
    // The old song goes first, even if the new load failed; a failure therefore leaves nothing
    // open.
    Close();
    error_ = loaded.error;
    song_ = std::move(loaded.song);
    return song_ != nullptr;
}

bool MidiPlayer::Play() {
    if (!song_) return fail(MidiError::NotOpen);
    error_ = MidiError::None;
    // Copies, not the player: the notice may still be on its way when the player is gone.
    auto ended = [post = post_, notify = notify_](bool) { post(notify); };
    if (!song_->play(std::move(ended))) return fail(MidiError::PlayRefused);
    return true;
}

void MidiPlayer::Stop() {
    // The song stays open, so Play can be called again.
    if (song_) song_->halt();
}

void MidiPlayer::Close() {
    song_.reset();
}

}  // namespace platform
