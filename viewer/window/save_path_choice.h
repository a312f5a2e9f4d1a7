#pragma once
// Where the catalog's shortened copy goes. Paths are the file system's bytes, which
// Qt's file dialog cannot hold when they are not UTF-8 (see platform/qt/shown_text.h).
#include <QString>
#include <string>

class QWidget;

namespace viewer {

// Asks with the platform's save dialog, starting in the current folder and offering
// `suggestedName`; empty when cancelled.
std::string chooseSavePathByDialog(QWidget* owner, const std::string& suggestedName);

// The bytes of the path a file dialog answered. A folder or name that is not UTF-8 comes
// back from it with replacement characters: where the answer's folder shows as `folder`
// and its name as `name`, those bytes are meant.
std::string localPathOfAnswer(const QString& answer, const std::string& folder, const std::string& name);

}  // namespace viewer
