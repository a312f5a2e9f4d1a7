/*
 * On SIGUSR1 writes the table's dump and its fault line, then quits the event loop. The handler
 * only puts a byte into a pipe; a socket notifier in the event loop wakes on it and does the file
 * work.
 */
#include "game/window/state_dump.h"

#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <csignal>
#include <fstream>

#include "game/engine/engine.h"
#include "game/window/main_window.h"

namespace game {
namespace {

// A signal handler may only write to a pipe; the window reads it on its own thread.
int signalPipe[2] = {-1, -1};

void onSignal(int) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t wrote = ::write(signalPipe[1], &byte, 1);
}

void writeDump(MainWindow& window) {
    const auto& state = window.model().table.state();
    const auto& settings = window.model().settings;
    std::ofstream dump(window.startupFolder().DataFilePath("vadi-state.txt"));
    dump << (engine::isKlondike(settings) ? engine::dumpTableau(state) : engine::dumpQuatro(state));
    dump << "fault: " << engine::TableFault(state, settings) << "\n";
}

}  // namespace

void dumpStateOnSignal(MainWindow& window) {
    if (::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
    auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, &window);
    QObject::connect(notifier, &QSocketNotifier::activated, &window, [&window] {
        char byte;
        // Drains every waiting byte. The non-blocking pipe ends the loop with -1 once it is empty,
        // where a blocking read would hang the window.
        while (::read(signalPipe[0], &byte, 1) > 0) {
        }
        writeDump(window);
        QCoreApplication::exit(0);
    });
    // Last, so that the pipe and its reader exist before a signal can reach the handler.
    std::signal(SIGUSR1, onSignal);
}

}  // namespace game
