#pragma once
// The converter's one window: pick the first picture of a series, choose a border and a
// symbol style, create "cardset.vxc", and look at it in the viewer.
#include <QString>
#include <QWidget>
#include <functional>
#include <string>

#include "converter/core/card_symbols.h"
#include "converter/core/convert_series.h"
#include "converter/core/picture_check.h"

class QButtonGroup;
class QLineEdit;
class QProgressBar;

namespace converter {

class AboutWindow;

enum class Border { Black, White };

class ConverterWindow : public QWidget {
    Q_OBJECT
public:
    // Asks for a picture, starting from the name chosen before; empty after Cancel.
    using FileChooser = std::function<QString(QWidget* owner, const QString& previous)>;

    explicit ConverterWindow(FileChooser chooser = {}, QWidget* parent = nullptr);

    const std::string& sourcePath() const { return sourcePath_; }
    const PictureCheck& check() const { return check_; }
    bool borderWhite() const { return borderWhite_; }
    SymbolMode symbolMode() const { return symbolMode_; }
    const QString& helpPath() const { return helpPath_; }
    // An installed converter starts anywhere: without a help page in the start folder, the
    // page in the installed data folder is the one shown.
    void useInstalledHelpWhenMissing(const QString& installedDataFolder);

    void OpenBtnClick();
    void CreateBtnClick();
    void ViewBtnClick();
    void HelpBtnClick();
    void AboutBtnClick();

private:
    void createOptionGroups();
    void createButtons();
    void createStatus();
    void BordersClick(Border border);
    void SymbolsClick(SymbolMode mode);

    FileChooser chooser_;
    QString dialogFileName_;
    std::string sourcePath_;
    PictureCheck check_;
    bool borderWhite_ = false;
    SymbolMode symbolMode_ = SymbolMode::BigRight;
    QString startFolder_;
    QString helpPath_;
    Converter converter_;

    QLineEdit* editName_ = nullptr;
    QLineEdit* editSize_ = nullptr;
    QLineEdit* editColors_ = nullptr;
    QProgressBar* progressBar_ = nullptr;
    AboutWindow* about_ = nullptr;
};

}  // namespace converter
