#include "game/solver/visited_positions.h"

#include <sys/mman.h>

#include <algorithm>
#include <bit>
#include <new>

namespace solver {

template <typename Slot>
Slot* SystemPages<Slot>::allocate(std::size_t count) {
    void* pages = mmap(nullptr, count * sizeof(Slot), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (pages == MAP_FAILED) throw std::bad_alloc();
    return static_cast<Slot*>(pages);
}

template <typename Slot>
void SystemPages<Slot>::deallocate(Slot* slots, std::size_t count) {
    munmap(slots, count * sizeof(Slot));
}

template struct SystemPages<std::uint64_t>;

namespace {
constexpr std::size_t kFirstSlots = std::size_t{1} << 16;
}  // namespace

VisitedPositions::VisitedPositions(std::size_t memoryBytes)
    : largest_(std::bit_floor(std::max(memoryBytes / sizeof(std::uint64_t), kFirstSlots))) {
    slots_.resize(std::min(kFirstSlots, largest_));
}

bool VisitedPositions::insert(std::uint64_t key) {
    // Zero marks a free slot.
    if (key == 0) key = 1;
    if (!place(key)) return false;
    ++count_;
    if (count_ * 2 > slots_.size() && slots_.size() < largest_) grow();
    return true;
}

bool VisitedPositions::place(std::uint64_t key) {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = key & mask;; i = (i + 1) & mask) {
        if (slots_[i] == key) return false;
        if (slots_[i] == 0) {
            slots_[i] = key;
            return true;
        }
    }
}

void VisitedPositions::grow() {
    Slots old(slots_.size() * 2);
    old.swap(slots_);
    for (std::uint64_t key : old) {
        if (key != 0) place(key);
    }
}

}  // namespace solver
