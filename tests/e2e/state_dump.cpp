#include "tests/e2e/state_dump.h"

#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <csignal>
#include <cstddef>
#include <fstream>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer runtime's own count; GCC ships no header for it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

#include "game/engine/engine.h"
#include "game/window/main_window.h"
#include "game/engine/table_soundness.h"

namespace game {
namespace {

// A signal handler may only write to a pipe; the window reads it on its own thread.
int signalPipe[2] = {-1, -1};

void onSignal(int signal) {
    const char byte = signal == SIGUSR2 ? 2 : 1;
    [[maybe_unused]] const ssize_t wrote = ::write(signalPipe[1], &byte, 1);
}

// The sanitizer's count leaves out its own bookkeeping, which grows for as long as the
// program runs: freed blocks held back and the call stacks it records.
std::size_t heapBytesInUse() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

void writeHeapLine(MainWindow& window) {
    std::ofstream(window.startupFolder().DataFilePath("vadi-heap.txt"), std::ios::app)
        << "heap: " << heapBytesInUse() << "\n";
}

void writeDump(MainWindow& window) {
    const auto& state = window.model().table.state();
    const auto& settings = window.model().settings;
    std::ofstream dump(window.startupFolder().DataFilePath("vadi-state.txt"));
    dump << (engine::isKlondike(settings) ? engine::KlondikeTableText(state, engine::TableTextDetail::Everything)
                                          : engine::QuatroTableText(state));
    dump << "fault: " << engine::TableFault(state, settings) << "\n";
}

}  // namespace

void dumpStateOnSignal(MainWindow& window) {
    if (::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
    auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, &window);
    QObject::connect(notifier, &QSocketNotifier::activated, &window, [&window] {
        bool quit = false;
        char byte;
        while (::read(signalPipe[0], &byte, 1) > 0) {
            if (byte == 2) writeHeapLine(window);
            quit |= byte == 1;
        }
        if (!quit) return;
        writeDump(window);
        QCoreApplication::exit(0);
    });
    std::signal(SIGUSR1, onSignal);
    std::signal(SIGUSR2, onSignal);
}

}  // namespace game
