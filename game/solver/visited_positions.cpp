#include "game/solver/visited_positions.h"

#include <sys/mman.h>

#include <algorithm>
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

template struct SystemPages<PackedPosition>;

namespace {
constexpr std::size_t kFirstSlots = std::size_t{1} << 12;
}  // namespace

VisitedPositions::VisitedPositions(std::size_t memoryBytes)
    : largest_(std::max(memoryBytes / sizeof(PackedPosition), kFirstSlots)) {
    // Halved down from the largest, so that each growth doubles and the last ends at the largest.
    std::size_t first = largest_;
    while (first > kFirstSlots) first = (first + 1) / 2;
    slots_.resize(first);
}

bool VisitedPositions::insert(const PackedPosition& position) {
    if (!place(position)) return false;
    ++count_;
    if (count_ * 2 > slots_.size() && slots_.size() < largest_) grow();
    return true;
}

// The hash scaled to the table, which need not be a power of two.
std::size_t VisitedPositions::home(const PackedPosition& position) const {
    return static_cast<std::size_t>((static_cast<unsigned __int128>(position.hash()) * slots_.size()) >> 64);
}

bool VisitedPositions::place(const PackedPosition& position) {
    const std::size_t size = slots_.size();
    for (std::size_t i = home(position);; i = i + 1 == size ? 0 : i + 1) {
        if (!slots_[i].taken()) {
            slots_[i] = position;
            return true;
        }
        if (slots_[i] == position) return false;
    }
}

void VisitedPositions::forgetHalf(unsigned round) {
    // The low bits of the hash choose; the slot comes from its high bits.
    const unsigned bit = round % 32;
    for (PackedPosition& slot : slots_) {
        if (slot.taken() && (slot.hash() >> bit & 1) != 0) {
            slot = {};
            --count_;
        }
    }
    // What is left moves up to where its probe now finds it: each position from just after a
    // free slot round to it, taken out and placed again.
    const std::size_t size = slots_.size();
    std::size_t free = 0;
    while (slots_[free].taken()) ++free;
    for (std::size_t step = 1; step < size; ++step) {
        const std::size_t i = (free + step) % size;
        if (!slots_[i].taken()) continue;
        const PackedPosition position = slots_[i];
        slots_[i] = {};
        place(position);
    }
}

void VisitedPositions::grow() {
    Slots old(std::min(slots_.size() * 2, largest_));
    old.swap(slots_);
    for (const PackedPosition& position : old) {
        if (position.taken()) place(position);
    }
}

}  // namespace solver
