// What the MIDI synthesiser costs and what it sounds like, per quality: each song is rendered
// for a minute as the game renders it, with FluidSynth's richest defaults as the reference
// and with cheaper settings. For each it prints the CPU as a share of one core and how far
// its spectrum lies from the reference's, in third-octave bands. With --write DIR it also
// writes every rendering as a WAV file there, to listen to.
// Usage: synth_bench [--write DIR] [--seconds N] SONG.mid ...
#include <time.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/audio/formats/sound_font_cut.h"
#include "platform/audio/midi_player.h"
#include "platform/audio/midi_synth.h"

namespace {

constexpr int kRate = 44100;
constexpr int kBlockFrames = 512;
// Must be a power of two for fft(). At 44100 Hz a bin is about 10.8 Hz wide, just narrow enough
// for the 50 Hz band to hold one.
constexpr int kFftSize = 4096;

struct Candidate {
    const char* name;
    platform::SynthQuality quality;
    bool cutFont;  // the font cut to the song, as the game loads it, or the whole font
};

// The reference must stay first: main compares each later rendering of a song with the first one.
const Candidate kCandidates[] = {
    {"richest, whole font (reference)", platform::kRichestSynthQuality, false},
    {"game (cut font)", platform::kGameSynthQuality, true},
    {"game, whole font", platform::kGameSynthQuality, false},
    {"game, no chorus", {64, true, false, platform::kFluidInterpolationFourthOrder}, true},
    {"game, no effects", {64, false, false, platform::kFluidInterpolationFourthOrder}, true},
    {"game, linear", {64, true, true, platform::kFluidInterpolationLinear}, true},
    {"game, no effects, linear", {64, false, false, platform::kFluidInterpolationLinear}, true},
    {"game, 32 voices", {32, true, true, platform::kFluidInterpolationFourthOrder}, true},
};

// CPU time of the calling thread alone, so waiting and the work of other threads are left out.
double threadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

struct Rendering {
    // Left and right samples alternate, so a frame is two entries.
    std::vector<std::int16_t> stereo;
    double cpuSeconds = 0;
};

// Makes a new synthesiser for each call, so no voices or effects carry over from the candidate
// before. The font is loaded before the song. Returns false as soon as a step fails, and `out` is
// then left as it was.
bool render(const platform::FluidLibrary& fluid, const std::vector<std::uint8_t>& midi, const Candidate& candidate,
            int seconds, Rendering& out) {
    auto synth = platform::MidiSynth::create(fluid, kRate, 2, candidate.quality);
    if (!synth) return false;
    if (candidate.cutFont) {
        // The cut font holds what this song's presets need, so it cannot be reused for another
        // song.
        auto cut = platform::cutSoundFont(platform::kGeneralMidiSoundFont, platform::presetsPlayed(midi));
        if (!cut || !synth->loadSoundFont(std::move(*cut))) return false;
    } else if (!synth->loadSoundFont(platform::kGeneralMidiSoundFont)) {
        return false;
    }
    if (!synth->loadSong(midi)) return false;
    // Sized and zeroed before the clock starts, so that neither this nor the loading above counts
    // as rendering.
    out.stereo.assign(static_cast<std::size_t>(seconds) * kRate * 2, 0);
    const double start = threadCpuSeconds();
    const std::size_t frames = out.stereo.size() / 2;
    for (std::size_t frame = 0; frame < frames; frame += kBlockFrames) {
        // The last block may be shorter: 60 s are 2,646,000 frames, which is 5167 full blocks and
        // one of 496.
        const auto block = static_cast<int>(std::min<std::size_t>(kBlockFrames, frames - frame));
        // A frame is 4 bytes, two channels of 16 bits, while the pointer moves on by two samples a
        // frame.
        synth->render(reinterpret_cast<std::uint8_t*>(out.stereo.data() + frame * 2), block * 4);
    }
    out.cpuSeconds = threadCpuSeconds() - start;
    return true;
}

// Radix-2 transform in place. The size must be a power of two, and the result is not scaled.
void fft(std::vector<std::complex<double>>& values) {
    const std::size_t n = values.size();
    // Puts the values in bit-reversed order, which the passes below need. j counts upwards with
    // its bits mirrored: for 8 values, i = 1 gives j = 4 and i = 3 gives j = 6. Testing i < j
    // swaps each pair once, not back again.
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(values[i], values[j]);
    }
    // Each pass joins neighbouring transforms of half the length into one, from pairs up to the
    // whole array.
    for (std::size_t length = 2; length <= n; length <<= 1) {
        const std::complex<double> step = std::polar(1.0, -2 * M_PI / static_cast<double>(length));
        for (std::size_t i = 0; i < n; i += length) {
            std::complex<double> turn = 1;
            for (std::size_t k = 0; k < length / 2; ++k, turn *= step) {
                const std::complex<double> even = values[i + k];
                const std::complex<double> odd = values[i + k + length / 2] * turn;
                values[i + k] = even + odd;
                values[i + k + length / 2] = even - odd;
            }
        }
    }
}

// Power of the mono mix in third-octave bands from 50 Hz to 16 kHz, averaged over Hann
// windows that overlap by half.
std::vector<double> bandPowers(const std::vector<std::int16_t>& stereo) {
    std::vector<double> bins(kFftSize / 2, 0);
    const std::size_t frames = stereo.size() / 2;
    std::vector<std::complex<double>> window(kFftSize);
    // Only full windows are used, so a remainder at the end is dropped. One second, 44,100 frames,
    // gives 20 windows.
    for (std::size_t start = 0; start + kFftSize <= frames; start += kFftSize / 2) {
        for (int i = 0; i < kFftSize; ++i) {
            const double hann = 0.5 - 0.5 * std::cos(2 * M_PI * i / (kFftSize - 1));
            // Dividing by 65536 both halves the sum of the two channels and brings 16-bit samples
            // to the range -1 to 1.
            const double mono = (stereo[(start + i) * 2] + stereo[(start + i) * 2 + 1]) / 65536.0;
            window[i] = hann * mono;
        }
        fft(window);
        // The input is real, so the upper half of the spectrum mirrors the lower and is skipped.
        // The powers are summed over the windows; renderings of equal length have equally many, so
        // the count cancels when two are compared.
        for (int i = 0; i < kFftSize / 2; ++i) bins[i] += std::norm(window[i]);
    }
    std::vector<double> bands;
    // Three steps double the centre: 50, 63, 79.4, 100 Hz.
    for (double centre = 50; centre <= 16000; centre *= std::cbrt(2.0)) {
        // The edges lie a sixth of an octave to either side, so neighbouring bands meet. The 50 Hz
        // band runs from 44.5 to 56.1 Hz and holds just bin 5, at 53.8 Hz.
        const double low = centre / std::pow(2.0, 1.0 / 6), high = centre * std::pow(2.0, 1.0 / 6);
        // Starts above zero so that a silent band still gives a finite ratio and logarithm.
        double power = 1e-30;
        for (int i = 0; i < kFftSize / 2; ++i) {
            const double hertz = static_cast<double>(i) * kRate / kFftSize;
            // The upper edge is left out, so a bin on a shared edge is not meant to count in both
            // bands.
            if (hertz >= low && hertz < high) power += bins[i];
        }
        bands.push_back(power);
    }
    return bands;
}

struct Difference {
    double largestBandDb = 0;  // over the bands within 40 dB of the loudest
    // Over all bands together, with its sign: negative means quieter than the reference.
    double levelDb = 0;
};

// Both lists must hold the same bands in the same order. The largest band difference drops its
// sign: half the power and twice the power both count as 3.01 dB.
Difference differenceFrom(const std::vector<double>& reference, const std::vector<double>& bands) {
    Difference difference;
    const double loudest = *std::max_element(reference.begin(), reference.end());
    double referenceTotal = 0, total = 0;
    for (std::size_t i = 0; i < reference.size(); ++i) {
        referenceTotal += reference[i];
        total += bands[i];
        // These are powers, so a factor of 1e-4 is 40 dB. Quieter bands would give large
        // differences that are hardly heard; they still count in the totals above.
        if (reference[i] < loudest * 1e-4) continue;
        difference.largestBandDb =
            std::max(difference.largestBandDb, std::abs(10 * std::log10(bands[i] / reference[i])));
    }
    difference.levelDb = 10 * std::log10(total / referenceTotal);
    return difference;
}

// Writes a 44-byte header and then the samples, all in the machine's own byte order. WAV wants
// little-endian, so this relies on such a machine.
void writeWav(const std::string& path, const std::vector<std::int16_t>& stereo) {
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&out](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&out](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    const auto bytes = static_cast<std::uint32_t>(stereo.size() * 2);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
    // for the data chunk's head make 36.
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    // The format chunk has 16 bytes: PCM, 2 channels, frames a second, bytes a second, bytes a
    // frame and bits a sample.
    u32(16);
    u16(1);
    u16(2);
    u32(kRate);
    u32(kRate * 4);
    u16(4);
    u16(16);
    out.write("data", 4);
    u32(bytes);
    out.write(reinterpret_cast<const char*>(stereo.data()), bytes);
}

}  // namespace

int main(int argc, char** argv) {
    std::string writeTo;
    int seconds = 60;
    std::vector<std::string> songs;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--write" && i + 1 < argc) {
            writeTo = argv[++i];
        } else if (argument == "--seconds" && i + 1 < argc) {
            // At least one second, which also keeps the division for the CPU share from dividing
            // by zero. Text that is not a number gives 1.
            seconds = std::max(1, std::atoi(argv[++i]));
        } else {
            songs.push_back(argument);
        }
    }
    const platform::FluidLibrary* fluid = platform::fluidLibrary();
    if (songs.empty() || !fluid) {
        std::fprintf(stderr,
                     "usage: synth_bench [--write DIR] [--seconds N] SONG.mid ... (needs libfluidsynth.so.3)\n");
        return 2;
    }
    std::printf("%-12s %-34s %12s %16s %10s\n", "song", "quality", "CPU / core", "largest band dB", "level dB");
    for (const std::string& song : songs) {
        std::ifstream file(song, std::ios::binary);
        // The extra parentheses keep this from being read as a function declaration.
        const std::vector<std::uint8_t> midi((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        // Emptied for each song, so a song is compared only with its own reference.
        std::vector<double> reference;
        for (const Candidate& candidate : kCandidates) {
            Rendering rendering;
            // One failure ends the whole run, including the songs still to come.
            if (!render(*fluid, midi, candidate, seconds, rendering)) {
                std::fprintf(stderr, "%s: cannot be rendered\n", song.c_str());
                return 1;
            }
            const auto bands = bandPowers(rendering.stereo);
            // The first candidate is compared with itself and so prints 0 dB in both columns.
            if (reference.empty()) reference = bands;
            const Difference difference = differenceFrom(reference, bands);
            // CPU seconds for each second of music: 0.6 s spent on 60 s is printed as 1.00%.
            std::printf("%-12s %-34s %11.2f%% %16.2f %10.2f\n", std::filesystem::path(song).filename().c_str(),
                        candidate.name, 100 * rendering.cpuSeconds / seconds, difference.largestBandDb,
                        difference.levelDb);
            if (!writeTo.empty()) {
                std::string name = std::filesystem::path(song).stem().string() + " - " + candidate.name + ".wav";
                // A slash would be taken for a folder in the path.
                std::replace(name.begin(), name.end(), '/', '-');
                // The folder must exist already, as opening the stream does not create it.
                writeWav((std::filesystem::path(writeTo) / name).string(), rendering.stereo);
            }
        }
    }
}
