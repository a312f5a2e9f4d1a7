#pragma once
// The catalog of the card-set files in the current folder: their names, the facts of the
// selected one with a preview of its first face, and the shortened copy of an Amiga set
// that carries more pictures than any program shows. Its list is also the one the main
// window steps through. Names and paths are the file system's bytes (see
// platform/qt/shown_text.h).
#include <QDialog>
#include <functional>
#include <string>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace viewer {

class KaartSets : public QDialog {
    Q_OBJECT
public:
    // Asks where the shortened copy goes, offering `suggestedName` in the current folder;
    // an empty answer cancels.
    using SaveChooser = std::function<std::string(QWidget* owner, const std::string& suggestedName)>;

    explicit KaartSets(QWidget* parent = nullptr, SaveChooser chooseSavePath = {});

    // Lists the current folder and selects the entry named as the file-name part of
    // `currentSetName` (compared in lower case); returns its position, 0 when none is.
    int ListCardSets(const std::string& currentSetName);

    int entryCount() const;
    // The bare file name at `position`, found in the current folder.
    std::string entryName(int position) const;
    void selectEntry(int position);
    // The selected position, -1 when nothing is selected.
    int selectedEntry() const;

    void SetsClick();
    void SetsDblClick();
    void BitBtn1Click();
    void StripClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void createList();
    void createInformation();
    void createPreview();
    void createButtons();
    void FormActivate();
    void showInformation();

    SaveChooser chooseSavePath_;
    QListWidget* sets_ = nullptr;
    QLineEdit* nrCards_ = nullptr;
    QLineEdit* nrColors_ = nullptr;
    QLineEdit* typeSet_ = nullptr;
    QLineEdit* cardLength_ = nullptr;
    QLineEdit* cardSetLength_ = nullptr;
    QLabel* cardLengthLab_ = nullptr;
    QLabel* cardSetLengthLab_ = nullptr;
    QPushButton* strip_ = nullptr;
    QLabel* preview_ = nullptr;
    QLabel* nrSets_ = nullptr;
};

}  // namespace viewer
