#pragma once
// Every text the music shows the player.
#include <string>

namespace game::music_messages {

inline constexpr const char* kMissingSong = "Cound not find music file!!!";
inline constexpr const char* kMissingSongCaption = "Error";
inline constexpr const char* kMp3Failed = "Error playing mp3 file !!";
inline constexpr const char* kMidiPlayFailed = "Error playing midi file !!";
inline constexpr const char* kSystemErrorCaption = "System error";
inline constexpr const char* kNoMp3Library = "Can't load MPEG library";
// The box of a failure nobody caught names the program.
inline constexpr const char* kProgramCaption = "VEXA's Klondike";

inline std::string midiOpenFailed(int number, const std::string& text) {
    return "Error " + std::to_string(number) + ": " + text;
}

}  // namespace game::music_messages
