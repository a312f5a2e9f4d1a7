// The two song players on SDL's disk driver, which writes what would have been heard to a
// file: a real MIDI file and a real MP3 file must sound and end exactly once.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio/midi_player.h"
#include "platform/audio/mp3_player.h"

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

const std::string kChimeMidi = std::string(VADI_TEST_SONGS) + "/chime.mid";
const std::string kChimeMp3 = std::string(VADI_TEST_SONGS) + "/chime.mp3";

// Sends the driver's output to a file of this test; the device opens at the first song.
class DiskAudio {
public:
    DiskAudio() : path_(fs::temp_directory_path() / ("vadi_audio_" + std::to_string(::getpid()) + ".raw")) {
        ::setenv("SDL_AUDIODRIVER", "disk", 1);
        ::setenv("SDL_DISKAUDIOFILE", path_.c_str(), 1);
    }
    ~DiskAudio() { fs::remove(path_); }

    // 16-bit samples louder than a whisper.
    int loudSamples() const {
        std::ifstream file(path_, std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        int loud = 0;
        for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
            const auto sample = static_cast<std::int16_t>(static_cast<std::uint8_t>(bytes[i]) |
                                                          static_cast<std::uint8_t>(bytes[i + 1]) << 8);
            if (sample > 1000 || sample < -1000) ++loud;
        }
        return loud;
    }

private:
    fs::path path_;
};

// Stands in for the window thread: notices are queued and counted when the test runs them.
class WindowThread {
public:
    platform::PostToWindowThread post() {
        return [this](std::function<void()> work) {
            std::lock_guard lock(mutex_);
            queue_.push_back(std::move(work));
            arrived_.notify_all();
        };
    }
    // Runs what arrived within `wait`; returns how many ran.
    int runFor(std::chrono::milliseconds wait) {
        std::unique_lock lock(mutex_);
        arrived_.wait_for(lock, wait, [this] { return !queue_.empty(); });
        auto work = std::move(queue_);
        queue_.clear();
        lock.unlock();
        for (auto& w : work) w();
        return static_cast<int>(work.size());
    }

private:
    std::mutex mutex_;
    std::condition_variable arrived_;
    std::vector<std::function<void()>> queue_;
};

std::string writeText(const std::string& name) {
    const std::string path = fs::temp_directory_path() / (name + std::to_string(::getpid()));
    std::ofstream(path) << "this is not a song, only some words of text\n";
    return path;
}

TEST(MidiPlayer, PlaysARealMidiFileAndNotifiesOnceWhenItEnds) {
    DiskAudio disk;
    WindowThread window;
    int notices = 0;
    platform::MidiPlayer player(platform::kGeneralMidiSoundFont, window.post(), [&] { ++notices; });
    player.FileName = kChimeMidi;
    ASSERT_TRUE(player.Open()) << player.ErrorMessage();
    ASSERT_TRUE(player.Play());
    EXPECT_EQ(player.Error(), 0);
    EXPECT_EQ(window.runFor(10s), 1);
    EXPECT_EQ(window.runFor(1500ms), 0);
    EXPECT_EQ(notices, 1);
    player.Stop();
    player.Close();
    EXPECT_EQ(window.runFor(300ms), 0) << "a song that has ended is not cut off again";
    EXPECT_GT(disk.loudSamples(), 10000);
}

TEST(MidiPlayer, ACutOffPlayNotifiesOnceAndAnUnplayedSongNever) {
    DiskAudio disk;
    WindowThread window;
    int notices = 0;
    platform::MidiPlayer player(platform::kGeneralMidiSoundFont, window.post(), [&] { ++notices; });
    player.FileName = kChimeMidi;
    ASSERT_TRUE(player.Open());
    player.Close();
    EXPECT_EQ(window.runFor(300ms), 0);
    ASSERT_TRUE(player.Open());
    ASSERT_TRUE(player.Play());
    std::this_thread::sleep_for(100ms);
    player.Stop();
    player.Close();
    EXPECT_EQ(window.runFor(1s), 1);
    EXPECT_EQ(window.runFor(1500ms), 0);
    EXPECT_EQ(notices, 1);
}

TEST(MidiPlayer, NamesTheCauseOfEveryFailure) {
    DiskAudio disk;
    WindowThread window;
    const std::string text = writeText("vadi_not_midi");
    struct Case {
        const char* what;
        std::string soundFont;
        std::string file;
        platform::MidiError error;
    };
    const Case cases[] = {
        {"missing file", platform::kGeneralMidiSoundFont, "/tmp/vadi_no_such_song.mid",
         platform::MidiError::Unreadable},
        {"text file", platform::kGeneralMidiSoundFont, text, platform::MidiError::NotMidi},
        {"MP3 file", platform::kGeneralMidiSoundFont, kChimeMp3, platform::MidiError::NotMidi},
        {"no sound font", "/tmp/vadi_no_such_font.sf2", kChimeMidi, platform::MidiError::NoSoundFont},
    };
    for (const Case& c : cases) {
        platform::MidiPlayer player(c.soundFont, window.post(), [] {});
        player.FileName = c.file;
        EXPECT_FALSE(player.Open()) << c.what;
        EXPECT_EQ(player.Error(), static_cast<int>(c.error)) << c.what;
        EXPECT_FALSE(player.ErrorMessage().empty());
        EXPECT_FALSE(player.Play()) << c.what;
        EXPECT_EQ(player.Error(), static_cast<int>(platform::MidiError::NotOpen)) << c.what;
    }
    EXPECT_EQ(window.runFor(300ms), 0);
    fs::remove(text);
}

bool waitForEnd(platform::Mp3Player& player, std::chrono::milliseconds limit) {
    for (auto waited = 0ms; waited < limit; waited += 100ms) {
        if (player.PlayEnded()) return true;
        std::this_thread::sleep_for(100ms);
    }
    return false;
}

TEST(Mp3Player, PlaysARealMp3FileAndReportsItsEndOnce) {
    DiskAudio disk;
    platform::Mp3Player player;
    ASSERT_TRUE(player.Init());
    player.SetStreamName(kChimeMp3);
    ASSERT_TRUE(player.Open());
    ASSERT_TRUE(player.Play());
    EXPECT_TRUE(waitForEnd(player, 10s));
    EXPECT_FALSE(waitForEnd(player, 1s));
    player.Close();
    player.Deinit();
    EXPECT_GT(disk.loudSamples(), 10000);
}

TEST(Mp3Player, AStoppedSongHasNotEndedAndWhatIsNotMp3DoesNotOpen) {
    DiskAudio disk;
    platform::Mp3Player player;
    ASSERT_TRUE(player.Init());
    player.SetStreamName(kChimeMp3);
    ASSERT_TRUE(player.Open());
    ASSERT_TRUE(player.Play());
    player.Stop();
    EXPECT_FALSE(waitForEnd(player, 2500ms));
    const std::string text = writeText("vadi_not_mp3");
    for (const std::string& path : {text, std::string("/tmp/vadi_no_such_song.mp3")}) {
        player.SetStreamName(path);
        EXPECT_FALSE(player.Open()) << path;
        EXPECT_FALSE(player.Play()) << path;
    }
    fs::remove(text);
}

}  // namespace
