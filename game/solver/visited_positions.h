#pragma once
// Every position the search has entered, packed whole in an open-addressed table that grows up
// to the memory it may use: a position is found again only if it is that position.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/solver/packed_position.h"

namespace solver {

// The table's memory straight from the system, and back to it the moment the table is freed.
// From malloc it would stay with the process: a search thread's arena keeps its freed memory,
// and each large block freed raises the size malloc maps directly, so the next search's tables
// come from the arena and stay there, tens of megabytes after every search has ended.
template <typename Slot>
struct SystemPages {
    using value_type = Slot;
    SystemPages() = default;
    template <typename Other>
    explicit SystemPages(const SystemPages<Other>&) {}
    Slot* allocate(std::size_t count);
    void deallocate(Slot* slots, std::size_t count);
    friend bool operator==(const SystemPages&, const SystemPages&) = default;
};

class VisitedPositions {
public:
    // The table at its largest takes at most `memoryBytes`, and while it grows to that size,
    // half as much again for a moment.
    explicit VisitedPositions(std::size_t memoryBytes);
    // False when the position was there already.
    bool insert(const PackedPosition& position);
    // At its largest and fuller than this, probing slows down.
    bool full() const { return slots_.size() == largest_ && count_ * 10 > slots_.size() * 7; }
    // Makes room: about half of the positions go, a different half each round. The search
    // puts back the ones it must keep.
    void forgetHalf(unsigned round);
    std::size_t size() const { return count_; }
    // Gives all memory back; the table holds nothing after.
    void release() {
        Slots().swap(slots_);
        count_ = 0;
    }

private:
    void grow();
    bool place(const PackedPosition& position);
    std::size_t home(const PackedPosition& position) const;

    using Slots = std::vector<PackedPosition, SystemPages<PackedPosition>>;

    Slots slots_;
    std::size_t largest_ = 0;
    std::size_t count_ = 0;
};

}  // namespace solver
