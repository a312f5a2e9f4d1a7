#pragma once
// The keys of every position the search has entered, in an open-addressed table that grows
// up to the memory it may use.
#include <cstddef>
#include <cstdint>
#include <vector>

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
    explicit VisitedPositions(std::size_t memoryBytes);
    // False when the key was there already.
    bool insert(std::uint64_t key);
    // At its largest and fuller than this, probing slows down: the search stops instead.
    bool full() const { return slots_.size() == largest_ && count_ * 10 > slots_.size() * 7; }

private:
    void grow();
    bool place(std::uint64_t key);

    using Slots = std::vector<std::uint64_t, SystemPages<std::uint64_t>>;

    Slots slots_;
    std::size_t largest_ = 0;
    std::size_t count_ = 0;
};

}  // namespace solver
