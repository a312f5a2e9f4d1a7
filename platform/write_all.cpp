/*
 * Repeats write() until the chosen length is out, resuming after short writes and interrupts.
 */
#include "platform/write_all.h"

#include <unistd.h>

#include <cerrno>

#include "platform/save_fault.h"

namespace platform {

bool writeAll(int descriptor, std::span<const std::uint8_t> bytes) {
    const std::size_t end = detail::saveStepFails(SaveStep::Write) ? bytes.size() / 2 : bytes.size();
    std::size_t done = 0;
    while (done < end) {
        const ssize_t wrote = ::write(descriptor, bytes.data() + done, end - done);
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) return false;
        done += static_cast<std::size_t>(wrote);
    }
    // An injected fault makes this false even though its half was written; an empty span still
    // succeeds.
    return end == bytes.size();
}

}  // namespace platform
