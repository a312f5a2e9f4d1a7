#include "game/window/winnable_search.h"

#include <QMetaObject>

namespace game {

const KnownVerdict* WinnableSearch::known(const PositionQuestion& question) const {
    const auto found = answers_.find(question);
    return found == answers_.end() ? nullptr : &found->second;
}

void WinnableSearch::want(std::vector<PositionQuestion> questions) {
    wanted_ = std::move(questions);
    if (running_) {
        if (firstUnanswered() != running_) thread_->stop();
        return;
    }
    searchNext();
}

void WinnableSearch::took(const PositionQuestion& question, const solver::Answer& answer, bool stopped) {
    running_.reset();
    if (!stopped) {
        remember(question, answer);
        emit answered();
    }
    searchNext();
}

// A winning line answers every position along it as well. The newest line takes over the
// positions it shares with older ones, so the moves shown one after the other follow a line
// to its end.
void WinnableSearch::remember(const PositionQuestion& question, const solver::Answer& answer) {
    if (answers_.size() + answer.line.size() + 1 > kKeptAnswers) answers_.clear();
    if (answer.verdict != solver::Verdict::Winnable) {
        answers_[question] = {answer.verdict, std::nullopt};
        return;
    }
    PositionQuestion step = question;
    for (const solver::Move& move : answer.line) {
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
    if (!thread_) {
        thread_ = std::make_unique<SearchThread>(solver::Limits{.cpuSeconds = kCpuSeconds, .memoryBytes = kMemoryBytes},
                                                 [this](const PositionQuestion& question, const solver::Answer& answer,
                                                        bool stopped) { reportFromThread(question, answer, stopped); });
    }
    thread_->start(*running_);
}

// Answers go to the window's thread, where everything else of the search lives.
void WinnableSearch::reportFromThread(const PositionQuestion& question, const solver::Answer& answer, bool stopped) {
    QMetaObject::invokeMethod(
        this, [this, question, answer, stopped] { took(question, answer, stopped); }, Qt::QueuedConnection);
}

}  // namespace game
