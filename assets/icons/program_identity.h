#pragma once
// What the desktop knows each program by: the icon its windows show, drawn at build time
// and built into the program, and the menu entry it belongs to, by which docks on Wayland
// match its windows to the entry. On X11 they match by the window class (StartupWMClass in
// the menu entries, the application name here).
namespace icons {

enum class Program { Game, Converter, Viewer };

// For every window of the application; after QApplication is made.
void identifyProgram(Program program);

}  // namespace icons
