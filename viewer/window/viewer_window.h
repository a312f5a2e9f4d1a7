#pragma once
// The viewer's main window: every picture of one card set at once, laid out in a strip as
// wide as the work area, and the keys that step through the catalog's list of sets.
// Paths are the file system's bytes (see platform/qt/shown_text.h).
#include <QMainWindow>
#include <QString>
#include <functional>
#include <string>
#include <vector>

namespace cardsetdialog {
class OpenBestand;
}

namespace viewer {

class About;
class KaartSets;
class StripView;

class ViewerWindow : public QMainWindow {
    Q_OBJECT
public:
    // `arguments` are the command-line arguments after the program's name; `workAreaWidth`
    // is the width the strip fits.
    ViewerWindow(const std::vector<std::string>& arguments, int workAreaWidth, QWidget* parent = nullptr);
    ~ViewerWindow() override;

    // The path of a card-set file to open, or empty. The viewer's open dialog unless
    // replaced (tests do); either way the folder it leaves current is listed afterwards.
    std::function<std::string()> chooseCardSet;

    const std::string& CurrentSetName() const { return CurrentSetName_; }
    int CurrentIndex() const { return CurrentIndex_; }
    KaartSets& catalog() { return *KaartSets_; }
    const QImage& shownStrip() const;

    void FormKeyDown(int key);
    void Open1Click();
    void TabelClick();
    void About1Click();
    void Exit1Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void createMenus();
    void FormCreate(const std::vector<std::string>& arguments);
    void showSet(const std::string& path);
    std::string chooseByOpenBestand();

    int workAreaWidth_;
    QString startFolder_;
    std::string CurrentSetName_;
    int CurrentIndex_ = 0;
    StripView* Image1_ = nullptr;
    KaartSets* KaartSets_ = nullptr;
    About* About_ = nullptr;
    cardsetdialog::OpenBestand* OpenBestand_ = nullptr;
};

}  // namespace viewer
