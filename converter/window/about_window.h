#pragma once
// The converter's About window: what the program is, its version, and two links.
#include <QDialog>
#include <QString>

namespace converter {

class AboutWindow : public QDialog {
    Q_OBJECT
public:
    AboutWindow(const QString& helpPath, QWidget* parent = nullptr);
};

}  // namespace converter
