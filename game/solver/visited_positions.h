#pragma once
// The keys of every position the search has entered, in an open-addressed table that grows
// up to the memory it may use.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace solver {

class VisitedPositions {
public:
    explicit VisitedPositions(std::size_t memoryBytes);
    // False when the key was there already.
    bool insert(std::uint64_t key);
    // At its largest and fuller than this, probing slows down: the search stops instead.
    bool full() const { return slots_.size() == largest_ && count_ * 10 > slots_.size() * 7; }

private:
    void grow();
    bool place(std::uint64_t key);

    std::vector<std::uint64_t> slots_;
    std::size_t largest_ = 0;
    std::size_t count_ = 0;
};

}  // namespace solver
