/*
 * Copies one fuzz input into an anonymous file in memory and offers a /proc path to it, which
 * works until the destructor closes the descriptor.
 */
#include "memory_file.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>

MemoryFile::MemoryFile(const std::uint8_t* data, std::size_t size) : descriptor_(::memfd_create("fuzz", 0)) {
    if (descriptor_ < 0) std::abort();
    std::size_t done = 0;
    while (done < size) {
        // A write may take fewer bytes than asked, so the loop continues from done.
        const ssize_t wrote = ::write(descriptor_, data + done, size - done);
        if (wrote <= 0) std::abort();
        done += static_cast<std::size_t>(wrote);
    }
    path_ = "/proc/self/fd/" + std::to_string(descriptor_);
}

MemoryFile::~MemoryFile() {
    ::close(descriptor_);
}
