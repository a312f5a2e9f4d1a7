#pragma once
// How the background worker and the song players reach the window thread from their own threads.
#include <functional>

namespace platform {

// Hands a function to the window thread and returns at once; safe from any thread.
using PostToWindowThread = std::function<void(std::function<void()>)>;

}  // namespace platform
