#pragma once
// The viewer's About window: what the program is, its version, and two links.
#include <QDialog>
#include <QString>

namespace viewer {

class About : public QDialog {
    Q_OBJECT
public:
    // `startFolder` is the folder the viewer was started in, one of the two links.
    explicit About(const QString& startFolder, QWidget* parent = nullptr);
};

}  // namespace viewer
