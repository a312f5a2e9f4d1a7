// The two song players on SDL's disk driver, which writes what would have been heard to a
// file: a real MIDI file and a real MP3 file must sound and end exactly once. Files that are
// no songs are refused without waiting, and songs load on the loader's thread.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio/midi_player.h"
#include "platform/audio/mp3_player.h"
#include "platform/background_worker.h"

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

// Loads and opens at once, on the test's thread.
bool openNow(platform::MidiPlayer& player) {
    return player.Open(platform::MidiPlayer::Load(player.soundFont(), player.FileName));
}
bool openNow(platform::Mp3Player& player, const std::string& path) {
    return player.Open(platform::Mp3Player::Load(path));
}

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
    ASSERT_TRUE(openNow(player)) << player.ErrorMessage();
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
    ASSERT_TRUE(openNow(player));
    player.Close();
    EXPECT_EQ(window.runFor(300ms), 0);
    ASSERT_TRUE(openNow(player));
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
        EXPECT_FALSE(openNow(player)) << c.what;
        EXPECT_EQ(player.Error(), static_cast<int>(c.error)) << c.what;
        EXPECT_FALSE(player.ErrorMessage().empty());
        EXPECT_FALSE(player.Play()) << c.what;
        EXPECT_EQ(player.Error(), static_cast<int>(platform::MidiError::NotOpen)) << c.what;
    }
    EXPECT_EQ(window.runFor(300ms), 0);
    fs::remove(text);
}

// The synthesiser reads a MIDI file whole: a song as large as the bound still loads, and a
// 1 GB file with a MIDI header is refused before anything of it is read.
TEST(MidiPlayer, RefusesAFileLargerThanAnySongAsUnreadable) {
    DiskAudio disk;
    WindowThread window;
    const std::string padded = fs::temp_directory_path() / ("vadi_padded_" + std::to_string(::getpid()) + ".mid");
    const std::string huge = fs::temp_directory_path() / ("vadi_huge_" + std::to_string(::getpid()) + ".mid");
    fs::copy_file(kChimeMidi, padded);
    fs::resize_file(padded, platform::kLargestMidiFile);
    fs::copy_file(kChimeMidi, huge);
    fs::resize_file(huge, std::uintmax_t{1} << 30);
    platform::MidiPlayer player(platform::kGeneralMidiSoundFont, window.post(), [] {});
    player.FileName = padded;
    EXPECT_TRUE(openNow(player)) << player.ErrorMessage();
    player.FileName = huge;
    EXPECT_FALSE(openNow(player));
    EXPECT_EQ(player.Error(), static_cast<int>(platform::MidiError::Unreadable));
    EXPECT_EQ(player.ErrorMessage(), "The file cannot be read.");
    fs::remove(padded);
    fs::remove(huge);
}

// Runs `open` on a thread of its own. Should it still wait on the pipe after 20 s, a writer
// comes and goes to let it finish, and the test fails instead of hanging.
bool openWithoutWaiting(const std::string& pipe, const std::function<bool()>& open) {
    auto opened = std::async(std::launch::async, open);
    if (opened.wait_for(20s) == std::future_status::timeout) {
        ADD_FAILURE() << "the player waits for a writer to " << pipe;
        const int writer = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0) ::close(writer);
    }
    return opened.get();
}

TEST(SongPlayers, RefuseANamedPipeWithoutWaitingForAWriter) {
    DiskAudio disk;
    WindowThread window;
    const std::string midiPipe = fs::temp_directory_path() / ("vadi_pipe_" + std::to_string(::getpid()) + ".mid");
    const std::string mp3Pipe = fs::temp_directory_path() / ("vadi_pipe_" + std::to_string(::getpid()) + ".mp3");
    ASSERT_EQ(::mkfifo(midiPipe.c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo(mp3Pipe.c_str(), 0600), 0);
    platform::MidiPlayer midi(platform::kGeneralMidiSoundFont, window.post(), [] {});
    midi.FileName = midiPipe;
    EXPECT_FALSE(openWithoutWaiting(midiPipe, [&] { return openNow(midi); }));
    EXPECT_EQ(midi.Error(), static_cast<int>(platform::MidiError::Unreadable));
    platform::Mp3Player mp3(window.post(), [] {});
    EXPECT_FALSE(openWithoutWaiting(mp3Pipe, [&] { return openNow(mp3, mp3Pipe); }));
    fs::remove(midiPipe);
    fs::remove(mp3Pipe);
}

// A song loaded for a request that was superseded is freed without having played: the song
// that plays goes on to its own end.
TEST(MidiPlayer, ASongLoadedButNeverPlayedDoesNotCutOffTheOneThatPlays) {
    DiskAudio disk;
    WindowThread window;
    int notices = 0;
    platform::MidiPlayer player(platform::kGeneralMidiSoundFont, window.post(), [&] { ++notices; });
    platform::MidiSong stale = platform::MidiPlayer::Load(platform::kGeneralMidiSoundFont, kChimeMidi);
    ASSERT_TRUE(stale.song);
    player.FileName = kChimeMidi;
    ASSERT_TRUE(openNow(player));
    ASSERT_TRUE(player.Play());
    std::this_thread::sleep_for(100ms);
    stale = {};
    EXPECT_EQ(window.runFor(300ms), 0) << "the playing song was cut off";
    EXPECT_EQ(window.runFor(10s), 1);
    EXPECT_EQ(notices, 1);
    EXPECT_GT(disk.loudSamples(), 10000);
}

TEST(Mp3Player, PlaysARealMp3FileAndReportsItsEndOnce) {
    DiskAudio disk;
    WindowThread window;
    int ends = 0;
    platform::Mp3Player player(window.post(), [&] { ++ends; });
    ASSERT_TRUE(player.Init());
    ASSERT_TRUE(openNow(player, kChimeMp3));
    ASSERT_TRUE(player.Play());
    EXPECT_EQ(window.runFor(10s), 1);
    EXPECT_EQ(window.runFor(1s), 0);
    EXPECT_EQ(ends, 1);
    player.Close();
    player.Deinit();
    EXPECT_GT(disk.loudSamples(), 10000);
}

// Stopped, or closed while its end is on the way to the window thread: the song has not
// ended for the game.
TEST(Mp3Player, AStoppedSongHasNotEndedAndWhatIsNotMp3DoesNotOpen) {
    DiskAudio disk;
    WindowThread window;
    int ends = 0;
    platform::Mp3Player player(window.post(), [&] { ++ends; });
    ASSERT_TRUE(player.Init());
    ASSERT_TRUE(openNow(player, kChimeMp3));
    ASSERT_TRUE(player.Play());
    player.Stop();
    window.runFor(1500ms);
    ASSERT_TRUE(openNow(player, kChimeMp3));
    ASSERT_TRUE(player.Play());
    // The one-second song has ended by then, and its notice waits for the window thread.
    std::this_thread::sleep_for(3s);
    player.Close();
    window.runFor(1s);
    EXPECT_EQ(ends, 0);
    const std::string text = writeText("vadi_not_mp3");
    for (const std::string& path : {text, std::string("/tmp/vadi_no_such_song.mp3")}) {
        EXPECT_FALSE(openNow(player, path)) << path;
        EXPECT_FALSE(player.Play()) << path;
    }
    fs::remove(text);
}

// Loads that block until the test lets them go, and what of them reached the window thread.
class Loads {
public:
    // A song's load cannot stop half way: it runs on whatever the worker asks.
    platform::BackgroundWorker::Work blocking(const std::string& name) {
        return [this, name](const std::atomic<bool>&) -> platform::BackgroundWorker::Delivery {
            record(started_, name);
            gate_.wait();
            record(finished_, name);
            return [this, name] { arrived.push_back(name); };
        };
    }
    void letGo() { opener_.set_value(); }
    void awaitStarts(std::size_t count) {
        std::unique_lock lock(mutex_);
        changed_.wait_for(lock, 10s, [&] { return started_.size() >= count; });
    }
    std::vector<std::string> started() { return copy(started_); }
    std::vector<std::string> finished() { return copy(finished_); }
    // Runs what reaches the window thread until something arrives or 10 s have passed.
    void awaitArrival(WindowThread& window) {
        for (auto waited = 0ms; arrived.empty() && waited < 10s; waited += 100ms) window.runFor(100ms);
    }

    std::vector<std::string> arrived;

private:
    void record(std::vector<std::string>& list, const std::string& name) {
        const std::lock_guard lock(mutex_);
        list.push_back(name);
        changed_.notify_all();
    }
    std::vector<std::string> copy(const std::vector<std::string>& list) {
        const std::lock_guard lock(mutex_);
        return list;
    }

    std::promise<void> opener_;
    std::shared_future<void> gate_ = opener_.get_future().share();
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::string> started_;
    std::vector<std::string> finished_;
};

using Names = std::vector<std::string>;

TEST(SongLoads, ABlockedLoadKeepsNobodyWaitingAndTheNewestRequestWins) {
    WindowThread window;
    Loads loads;
    platform::BackgroundWorker loader(window.post());
    loader.request(loads.blocking("first"));
    loads.awaitStarts(1);
    loader.request(loads.blocking("second"));
    loader.request(loads.blocking("third"));
    EXPECT_TRUE(loader.busy());
    loads.letGo();
    loads.awaitArrival(window);
    EXPECT_EQ(loads.arrived, Names{"third"});
    EXPECT_FALSE(loader.busy());
    EXPECT_EQ(loads.started(), (Names{"first", "third"}));
}

TEST(SongLoads, WhatACancelledLoadGivesArrivesNowhere) {
    WindowThread window;
    Loads loads;
    platform::BackgroundWorker loader(window.post());
    loader.request(loads.blocking("cancelled"));
    loads.awaitStarts(1);
    loader.cancel();
    EXPECT_FALSE(loader.busy());
    loader.request(loads.blocking("next"));
    loads.letGo();
    loads.awaitArrival(window);
    EXPECT_EQ(loads.finished(), (Names{"cancelled", "next"}));
    EXPECT_EQ(loads.arrived, Names{"next"});
}

TEST(SongLoads, GoingWaitsForTheLoadInProgressAndDropsWhatItGives) {
    WindowThread window;
    Loads loads;
    std::thread opener;
    {
        platform::BackgroundWorker loader(window.post());
        loader.request(loads.blocking("song"));
        loads.awaitStarts(1);
        opener = std::thread([&] {
            std::this_thread::sleep_for(200ms);
            loads.letGo();
        });
    }
    EXPECT_EQ(loads.finished(), Names{"song"}) << "the loader's thread outlived it";
    opener.join();
    EXPECT_EQ(window.runFor(300ms), 0);
    EXPECT_TRUE(loads.arrived.empty());
}

}  // namespace
