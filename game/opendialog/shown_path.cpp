/*
 * Turns a path's bytes into display text by Qt's file-name decoding.
 */
#include "game/opendialog/shown_path.h"

#include <QFile>

namespace game {

QString shownPath(const std::string& path) {
    return QFile::decodeName(QByteArray::fromStdString(path));
}

}  // namespace game
