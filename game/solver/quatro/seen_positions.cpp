/*
 * Keeps a set of 64-bit keys by linear probing over pages mapped from the system. `insert` adds a
 * key through `place` and lets `grow` double the table, until the largest size is reached; from
 * there the caller has to stop at `full`.
 */
#include "game/solver/quatro/seen_positions.h"

#include <sys/mman.h>

#include <algorithm>
#include <bit>
#include <new>

namespace solver::quatro {

namespace {

constexpr std::size_t kFirstSlots = std::size_t{1} << 16;

std::uint64_t* mapSlots(std::size_t count) {
    void* pages =
        mmap(nullptr, count * sizeof(std::uint64_t), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (pages == MAP_FAILED) throw std::bad_alloc();
    return static_cast<std::uint64_t*>(pages);
}

void unmapSlots(std::uint64_t* slots, std::size_t count) {
    munmap(slots, count * sizeof(std::uint64_t));
}

}  // namespace

// Sizes stay powers of two, as the mask in `place` needs: 32 MiB gives at most 4194304 slots.
SeenPositions::SeenPositions(std::size_t memoryBytes)
    : largest_(std::bit_floor(std::max(memoryBytes / sizeof(std::uint64_t), kFirstSlots))) {
    size_ = std::min(kFirstSlots, largest_);
    sizeBits_ = std::countr_zero(size_);
    slots_ = mapSlots(size_);
}

SeenPositions::~SeenPositions() {
    unmapSlots(slots_, size_);
}

bool SeenPositions::insert(std::uint64_t key) {
    if (!place(key + 1)) return false;
    ++count_;
    // With 65536 slots, the 32769th key doubles the table.
    if (count_ * 2 > size_ && size_ < largest_) grow();
    return true;
}

// Keys that differ in their low bits only, as neighbouring positions' do, start far apart.
bool SeenPositions::place(std::uint64_t slot) {
    const std::size_t mask = size_ - 1;
    // Ends only at a match or a free slot, so the table must never fill up.
    for (std::size_t i = (slot * 0x9E3779B97F4A7C15ULL) >> (64 - sizeBits_);; i = (i + 1) & mask) {
        if (slots_[i] == slot) return false;
        if (slots_[i] == 0) {
            slots_[i] = slot;
            return true;
        }
    }
}

void SeenPositions::grow() {
    std::uint64_t* const old = slots_;
    const std::size_t oldSize = size_;
    // Mapping may throw; the old slots and size are still in place then.
    slots_ = mapSlots(size_ * 2);
    size_ *= 2;
    sizeBits_ = std::countr_zero(size_);
    for (std::size_t i = 0; i < oldSize; ++i) {
        if (old[i] != 0) place(old[i]);
    }
    unmapSlots(old, oldSize);
}

}  // namespace solver::quatro
