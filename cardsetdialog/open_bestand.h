#pragma once
// The card-set open dialog: a drive list, a folder list, the card-set files of the folder
// and a preview of the selected one. Created once and reused, so it keeps its folder, its
// selection and its preview between openings. Choosing a folder makes it the process's
// current folder. Folders and files are kept as their bytes (see platform/qt/shown_text.h).
#include <QDialog>
#include <QString>
#include <string>

class QComboBox;
class QLabel;
class QListWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace cardsetdialog {

// Where the game's and the viewer's instances of the dialog differ.
struct OpenBestandLook {
    // The preview is stretched to its frame; the viewer shows it at its own size.
    bool stretchedPreview = true;
    // "&OK" and "&Cancel", or the platform's own captions for the two buttons.
    bool standardButtonCaptions = false;
};

inline constexpr OpenBestandLook kGameOpenBestand{};
inline constexpr OpenBestandLook kViewerOpenBestand{false, true};

class OpenBestand : public QDialog {
    Q_OBJECT
public:
    explicit OpenBestand(QWidget* parent = nullptr, const OpenBestandLook& look = kGameOpenBestand);

    // Shows the dialog modally; true when a file was accepted. The lists are read afresh,
    // keeping the selected file while it is still there.
    bool choose();
    // The file accepted by the last choose() that returned true, its folder joined with its
    // name; a Cancel leaves it as it was.
    const std::string& chosenPath() const { return chosenPath_; }
    // The folder the lists show, which is also the current folder once one was chosen.
    const std::string& folder() const { return folder_; }

    void FileListBox1Click();
    void FileListBox1DblClick();
    void BitBtn1Click();

private:
    void createLists();
    void createPreview(bool stretched);
    void createButtons(bool standardCaptions);
    // A drive's root or the player's data folder, by what the list shows of it.
    void DriveComboBox1Change(const QString& shown);
    void DirectoryListBox1DblClick(QTreeWidgetItem* item);
    // Makes `path` the current folder and lists it; false, with nothing changed, when the
    // folder cannot be entered.
    bool openFolder(const std::string& path);
    void fillDrives();
    void fillFolders();
    void fillFiles();
    // The selected file's name; empty when none is selected.
    std::string selectedFile() const;

    std::string folder_;
    std::string chosenPath_;

    QComboBox* drives_ = nullptr;
    QTreeWidget* folders_ = nullptr;
    QListWidget* files_ = nullptr;
    QLabel* preview_ = nullptr;
};

}  // namespace cardsetdialog
