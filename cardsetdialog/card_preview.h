#pragma once
// The preview card of a card-set file for the open dialog.
#include <QPixmap>
#include <string>

namespace cardsetdialog {

// The set's first face, 88 x 130; a null pixmap when the file is not a card set or
// cannot be read. Shows the wait cursor while the file is read.
QPixmap cardPreviewOf(const std::string& path);

}  // namespace cardsetdialog
