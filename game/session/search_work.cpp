/*
 * Wraps a search so that it can run later on the worker's thread, with its answer handed over as a
 * second function. The work keeps its own copies of the question and limits, because the caller's
 * references may be gone by then.
 */
#include "game/session/search_work.h"

namespace game {

platform::BackgroundWorker::Work SearchWork(const PositionQuestion& question, const solver::Limits& limits,
                                            std::function<void(const SearchAnswer&)> answered) {
    return [question, limits, answered = std::move(answered)](
               const std::atomic<bool>& stop) -> platform::BackgroundWorker::Delivery {
        // The captured limits are const here, and the stop flag is known only once the work runs,
        // hence this copy.
        solver::Limits stoppable = limits;
        stoppable.cancel = &stop;
        SearchAnswer answer = Search(question, stoppable);
        // A stopped search says nothing of the position.
        if (stop) return nullptr;
        return [answered, answer = std::move(answer)] { answered(answer); };
    };
}

}  // namespace game
