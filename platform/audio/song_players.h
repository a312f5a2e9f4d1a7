#pragma once
// What both song players share: reaching the window thread from the audio thread.
#include <functional>

namespace platform {

// Hands a function to the window thread and returns at once; safe from any thread.
using PostToWindowThread = std::function<void(std::function<void()>)>;

}  // namespace platform
