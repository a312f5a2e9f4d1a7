/*
 * Writes small files to /tmp and hands them to one WAV player in turn, checking which it agrees to
 * play. A generated wave must play twice, while plain text, an absent path and a named pipe must
 * each be refused. The SDL driver is set before the player is constructed, and a value already in
 * the environment is kept.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "platform/audio/wav_player.h"

namespace {

// A tenth of a second of a quiet tone, 16-bit mono at 22050 Hz.
std::string writeWave(const std::string& name) {
    const std::string path = "/tmp/" + name + std::to_string(::getpid()) + ".wav";
    std::vector<std::int16_t> samples(2205);
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<std::int16_t>((i % 50) * 100);
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::ofstream out(path, std::ios::binary);
    auto put = [&out](std::uint32_t value, int bytes) {
        // Lowest byte first, as RIFF requires: put(22050, 4) writes 22 56 00 00 in hex.
        for (int i = 0; i < bytes; ++i) out.put(static_cast<char>(value >> (8 * i)));
    };
    out << "RIFF";
    // The RIFF size leaves out its own first eight bytes: 36 of header plus 4410 of samples gives
    // 4446.
    put(36 + dataBytes, 4);
    out << "WAVEfmt ";
    put(16, 4);
    put(1, 2);
    put(1, 2);
    put(22050, 4);
    put(44100, 4);
    put(2, 2);
    put(16, 2);
    out << "data";
    put(dataBytes, 4);
    out.write(reinterpret_cast<const char*>(samples.data()), dataBytes);
    return path;
}

TEST(WavPlayer, PlaysAWaveFileAndRefusesWhatIsNotOne) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    const std::string wave = writeWave("vadi_sound");
    const std::string text = "/tmp/vadi_not_a_sound" + std::to_string(::getpid()) + ".wav";
    std::ofstream(text) << "not a sound";
    platform::WavPlayer player;
    EXPECT_TRUE(player.play(wave));
    EXPECT_TRUE(player.play(wave));  // a second time from the loaded sound
    EXPECT_FALSE(player.play(text));
    EXPECT_FALSE(player.play("/tmp/vadi_missing_sound.wav"));
    // A named pipe would keep the window waiting for a writer.
    const std::string pipe = "/tmp/vadi_pipe_sound" + std::to_string(::getpid()) + ".wav";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_FALSE(player.play(pipe));
    ::unlink(pipe.c_str());
    ::unlink(wave.c_str());
    ::unlink(text.c_str());
}

}  // namespace
