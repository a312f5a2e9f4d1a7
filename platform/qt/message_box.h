#pragma once
// Sends every platform::showMessage to a modal box with an information icon and an OK
// button, owned by the active window (or by nobody during start-up).
namespace platform {

void installMessageBox();

}  // namespace platform
