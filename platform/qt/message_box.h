#pragma once
// Sends every platform::showMessage to a modal box with an information icon and an OK
// button, and every platform::askQuestion to one with Yes and No (No the default), owned by
// the active window (or by nobody during start-up).
namespace platform {

void installMessageBox();

}  // namespace platform
