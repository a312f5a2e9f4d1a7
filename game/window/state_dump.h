#pragma once
// Built only into test builds: on SIGUSR1 the game writes its table and whether the table is
// sound to "vadi-state.txt" in its start folder, then ends as File > Exit would. A test that
// drives the real window at random reads what the rules hold at the end that way.
namespace game {

class MainWindow;

void dumpStateOnSignal(MainWindow& window);

}  // namespace game
