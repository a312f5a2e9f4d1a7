// Writes the game's two sound effects: "vadi_1.wav", the snap of a card laid down, and
// "vadi_2.wav", a short fanfare for a won game. 16-bit mono PCM at 22050 Hz.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "assets/sounds/wave_file.h"

namespace {

constexpr int kRate = 22050;

// A little headroom below full scale.
std::vector<std::int16_t> pcmOf(const std::vector<double>& samples) {
    std::vector<std::int16_t> pcm;
    pcm.reserve(samples.size());
    for (double s : samples) {
        const double clipped = std::fmax(-1.0, std::fmin(1.0, s));
        pcm.push_back(static_cast<std::int16_t>(std::lround(clipped * 32000)));
    }
    return pcm;
}

bool writeWave(const std::string& path, const std::vector<double>& samples) {
    const std::vector<std::uint8_t> out = sounds::waveFileOf(pcmOf(samples), kRate);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
    return static_cast<bool>(file);
}

// A card slapped onto cloth: a burst of filtered noise with a quick decay over a low thump.
std::vector<double> cardSnap() {
    std::mt19937 random(1995);
    std::uniform_real_distribution<double> noise(-1.0, 1.0);
    const int length = kRate * 9 / 100;
    std::vector<double> samples(length);
    double lowPass = 0;
    for (int i = 0; i < length; ++i) {
        const double t = static_cast<double>(i) / kRate;
        lowPass += 0.35 * (noise(random) - lowPass);
        const double crack = lowPass * std::exp(-t * 90.0);
        const double thump = 0.5 * std::sin(2 * std::numbers::pi * 140 * t) * std::exp(-t * 45.0);
        const double attack = std::fmin(1.0, i / 40.0);
        samples[i] = 0.9 * attack * (crack + thump);
    }
    return samples;
}

// Four rising notes and a held chord, in brass-like tones.
std::vector<double> fanfare() {
    struct Note {
        double start, length, frequency;
    };
    const Note notes[] = {{0.00, 0.16, 523.25},  {0.16, 0.16, 659.25}, {0.32, 0.16, 783.99},
                          {0.48, 0.90, 1046.50}, {0.48, 0.90, 783.99}, {0.48, 0.90, 659.25}};
    const int length = static_cast<int>(kRate * 1.45);
    std::vector<double> samples(length, 0.0);
    for (const Note& note : notes) {
        const int first = static_cast<int>(note.start * kRate);
        const int count = static_cast<int>(note.length * kRate);
        for (int i = 0; i < count && first + i < length; ++i) {
            const double t = static_cast<double>(i) / kRate;
            const double envelope =
                std::fmin(1.0, t / 0.02) * std::exp(-t * 2.2) * std::fmin(1.0, (note.length - t) / 0.05);
            double tone = 0;
            for (int harmonic = 1; harmonic <= 5; ++harmonic) {
                tone += std::sin(2 * std::numbers::pi * note.frequency * harmonic * t) / (harmonic * harmonic * 0.8);
            }
            samples[first + i] += 0.22 * envelope * tone;
        }
    }
    return samples;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT-FOLDER\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    if (!writeWave(folder + "/vadi_1.wav", cardSnap()) || !writeWave(folder + "/vadi_2.wav", fanfare())) {
        std::fprintf(stderr, "cannot write the sounds into %s\n", folder.c_str());
        return 1;
    }
    return 0;
}
