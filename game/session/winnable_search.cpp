#include "game/session/winnable_search.h"

#include "game/session/search_work.h"

namespace game {

WinnableSearch::WinnableSearch(platform::PostToWindowThread post, std::function<void()> answered)
    : answered_(std::move(answered)), worker_(std::move(post), platform::BackgroundWorker::Priority::Lowest) {}

const KnownVerdict* WinnableSearch::known(const PositionQuestion& question) const {
    const auto found = answers_.find(question);
    return found == answers_.end() ? nullptr : &found->second;
}

void WinnableSearch::want(std::vector<PositionQuestion> questions) {
    wanted_ = std::move(questions);
    // A search of a position no longer first among the unanswered ones gives way.
    if (running_ && firstUnanswered() != running_) {
        worker_.cancel();
        running_.reset();
    }
    searchNext();
}

void WinnableSearch::took(const PositionQuestion& question, const SearchAnswer& answer) {
    running_.reset();
    remember(question, answer);
    answered_();
    searchNext();
}

// A winning line answers every position along it as well. The newest line takes over the
// positions it shares with older ones, so the moves shown one after the other follow a line
// to its end.
void WinnableSearch::remember(const PositionQuestion& question, const SearchAnswer& answer) {
    if (answers_.size() + answer.line.size() + 1 > kKeptAnswers) answers_.clear();
    if (answer.verdict != solver::Verdict::Winnable) {
        answers_[question] = {answer.verdict, std::nullopt};
        return;
    }
    PositionQuestion step = question;
    for (const HelpMove& move : answer.line) {
        answers_.insert_or_assign(step, KnownVerdict{solver::Verdict::Winnable, move});
        step = QuestionAfter(step, move);
    }
    answers_.insert_or_assign(step, KnownVerdict{solver::Verdict::Winnable, std::nullopt});
}

std::optional<PositionQuestion> WinnableSearch::firstUnanswered() const {
    for (const PositionQuestion& question : wanted_) {
        if (!known(question)) return question;
    }
    return std::nullopt;
}

void WinnableSearch::searchNext() {
    if (running_) return;
    running_ = firstUnanswered();
    if (!running_) return;
    worker_.request(SearchWork(*running_, {.cpuSeconds = kCpuSeconds, .memoryBytes = kMemoryBytes},
                               [this, question = *running_](const SearchAnswer& answer) { took(question, answer); }));
}

}  // namespace game
