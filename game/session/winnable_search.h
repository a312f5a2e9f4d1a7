#pragma once
// Whether positions of the game can be won: searched one at a time on the search thread, and
// every answer kept by its position, so a position seen again is answered at once.
#include <cstddef>
#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

#include "game/session/position_question.h"
#include "game/solver/solve.h"
#include "platform/background_worker.h"

namespace game {

// What the game knows of a position: the verdict and, when it can be won, the first move of
// a line that wins (none once the game is won).
struct KnownVerdict {
    solver::Verdict verdict = solver::Verdict::Unknown;
    std::optional<HelpMove> firstMove;
};

class WinnableSearch {
public:
    // `answered`: on the window's thread, after a search has ended with an answer, now known.
    WinnableSearch(platform::PostToWindowThread post, std::function<void()> answered);

    // One search may take this much of a core and of memory; it then answers Unknown.
    static constexpr double kCpuSeconds = 30.0;
    static constexpr std::size_t kMemoryBytes = std::size_t{64} << 20;
    // Forgotten all at once beyond this many, a few megabytes.
    static constexpr std::size_t kKeptAnswers = 50000;

    const KnownVerdict* known(const PositionQuestion& question) const;
    // The positions to answer, most wanted first. A running search of a position no longer
    // first among the unanswered ones stops, and the first of them is searched instead.
    void want(std::vector<PositionQuestion> questions);

private:
    void took(const PositionQuestion& question, const SearchAnswer& answer);
    void remember(const PositionQuestion& question, const SearchAnswer& answer);
    std::optional<PositionQuestion> firstUnanswered() const;
    void searchNext();

    const std::function<void()> answered_;
    std::unordered_map<PositionQuestion, KnownVerdict, PositionQuestionHash> answers_;
    std::vector<PositionQuestion> wanted_;
    std::optional<PositionQuestion> running_;
    // Last: its thread reports to the members above until it is gone.
    platform::BackgroundWorker worker_;
};

}  // namespace game
