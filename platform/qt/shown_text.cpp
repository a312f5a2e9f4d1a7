/*
 * Decodes a file name's bytes with Qt's own file name decoder.
 */
#include "platform/qt/shown_text.h"

#include <QFile>

namespace platform {

QString shownText(const std::string& bytes) {
    return QFile::decodeName(QByteArray::fromStdString(bytes));
}

}  // namespace platform
