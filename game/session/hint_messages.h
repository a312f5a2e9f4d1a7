#pragma once
// What Game > Hint and Options > Show if winnable tell the player.
#include <cstddef>
#include <string>

namespace game::hint_messages {

inline constexpr const char* kCaption = "Hint";
inline constexpr const char* kUndecided = "The search could not decide whether this game can still be won.";
inline constexpr const char* kDealLost = "This deal cannot be won.";
inline constexpr const char* kLostSinceTheDeal =
    "This game can no longer be won, and it could not be won from the deal either.";
inline constexpr const char* kLostAsFarAsUndoGoes =
    "This game can no longer be won, nor from any position Undo can go back to.";

inline std::string times(std::size_t count) {
    return count == 1 ? "once" : std::to_string(count) + " times";
}

// The game could be won `count` steps back, and not since.
inline std::string winnableUndosBack(std::size_t count) {
    return "This game can no longer be won. Undo " + times(count) +
           " to go back to the last position from which it can be won.";
}

inline std::string undecidedUndosBack(std::size_t count) {
    return "This game can no longer be won. The search could not decide whether it can be won after undoing " +
           times(count) + ".";
}

// The status-bar panel.
inline constexpr const char* kWinnable = "Winnable";
inline constexpr const char* kNotWinnable = "Not winnable";
inline constexpr const char* kThinking = "Thinking\u2026";
inline constexpr const char* kUndecidedPanel = "Undecided";

}  // namespace game::hint_messages
