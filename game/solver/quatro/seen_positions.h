#pragma once
// The keys of every position a search has entered, whole (position_key.h), in an open-addressed
// table that grows up to the memory it may use: a position is found again only when it is the
// same position, never because its hash is.
#include <cstddef>
#include <cstdint>

namespace solver::quatro {

class SeenPositions {
public:
    // The table at its largest takes at most `memoryBytes`; while it doubles, the old half
    // lives beside it for a moment.
    explicit SeenPositions(std::size_t memoryBytes);
    ~SeenPositions();
    SeenPositions(const SeenPositions&) = delete;
    SeenPositions& operator=(const SeenPositions&) = delete;

    // False when the key was there already.
    bool insert(std::uint64_t key);
    // At its largest and fuller than this, probing slows down: the search stops instead.
    bool full() const { return size_ == largest_ && count_ * 10 > size_ * 7; }

private:
    void grow();
    bool place(std::uint64_t slot);

    // Straight from the system and back to it when freed: from malloc, a search thread's arena
    // would keep tens of megabytes after the search. Fresh pages read zero, a free slot; a
    // slot holds its key plus one.
    std::uint64_t* slots_ = nullptr;
    std::size_t size_ = 0;
    int sizeBits_ = 0;
    std::size_t largest_ = 0;
    std::size_t count_ = 0;
};

}  // namespace solver::quatro
