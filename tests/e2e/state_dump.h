#pragma once
// Built only into test builds, so that a test driving the real window at random can read what
// the game holds:
// - SIGUSR1: the game writes its table and whether the table is sound to "vadi-state.txt" in
//   its start folder, then ends as File > Exit would;
// - SIGUSR2: the game adds a line "heap: N" to "vadi-heap.txt" there, N being the bytes it
//   holds on its heap now, and plays on.
namespace game {

class MainWindow;

void dumpStateOnSignal(MainWindow& window);

}  // namespace game
