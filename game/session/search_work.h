#pragma once
// A search of one position as a piece of the background worker's work: the answer reaches the
// window's thread, unless a newer request stopped the search first.
#include <functional>

#include "game/session/position_question.h"
#include "game/solver/solve.h"
#include "platform/background_worker.h"

namespace game {

platform::BackgroundWorker::Work SearchWork(const PositionQuestion& question, const solver::Limits& limits,
                                            std::function<void(const SearchAnswer&)> answered);

}  // namespace game
