/*
 * Runs a modal dialog with a drive box, a folder tree, a file list and a preview, and keeps the
 * chosen path once a file is confirmed. The open folder is the shared state: changing it moves the
 * process's current folder first, then the member, and then refills all three lists from it.
 * Entries carry their path or name as bytes beside the shown text, and the handlers go by those
 * bytes. Selecting a file loads its preview, while a refill blocks the file list's signals so that
 * it does not load one by itself.
 */
#include "cardsetdialog/open_bestand.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <filesystem>
#include <system_error>

#include "cardset/format.h"
#include "cardsetdialog/card_preview.h"
#include "cardsetdialog/folder_listing.h"
#include "platform/qt/shown_text.h"

namespace cardsetdialog {
namespace {

// The bytes of a folder's path or a file's name, beside the text the lists show.
constexpr int kLocalPathRole = Qt::UserRole;

std::string localPathOf(const QVariant& data) {
    return data.toByteArray().toStdString();
}

// What the folder list shows of a folder: its name, or the root's path for a root.
QString folderCaption(const std::string& path) {
    const std::string name = std::filesystem::path(path).filename().string();
    return platform::shownText(name.empty() ? path : name);
}

QTreeWidgetItem* folderItem(const std::string& path, const QIcon& icon) {
    auto* item = new QTreeWidgetItem(QStringList{folderCaption(path)});
    // The shown text may not lead back to the same bytes, so the path is stored as it is.
    item->setData(0, kLocalPathRole, QByteArray::fromStdString(path));
    item->setIcon(0, icon);
    return item;
}

QListWidgetItem* fileItem(const std::string& name) {
    auto* item = new QListWidgetItem(platform::shownText(name));
    item->setData(kLocalPathRole, QByteArray::fromStdString(name));
    return item;
}

std::string currentFolder() {
    std::error_code error;
    // A failure gives an empty path instead of an exception.
    return std::filesystem::current_path(error).string();
}

}  // namespace

// The lists and the preview must exist before the first fill, because fillFiles() reads the
// selection and clears the preview. The folder starts as the process's current one, and
// openFolder() keeps the two together.
OpenBestand::OpenBestand(QWidget* parent, const OpenBestandLook& look) : QDialog(parent), folder_(currentFolder()) {
    setObjectName("OpenBestand");
    setWindowTitle("Open");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(431, 302);
    move(310, 225);
    createLists();
    createPreview(look.stretchedPreview);
    createButtons(look.standardButtonCaptions);
    fillDrives();
    fillFolders();
    fillFiles();
}

// Refills everything first, since the disk may have changed since the dialog was built or last
// shown. The folder stays, and so does the selected file if it is still there.
bool OpenBestand::choose() {
    fillDrives();
    fillFolders();
    fillFiles();
    return exec() == QDialog::Accepted;
}

void OpenBestand::createLists() {
    drives_ = new QComboBox(this);
    drives_->setObjectName("DriveComboBox1");
    // The dialog shows no captions; a screen reader names its parts.
    drives_->setAccessibleName("Drive");
    drives_->setGeometry(0, 8, 145, 19);
    // Sent only when the user picks an entry, not when fillDrives() sets the current one, so a
    // refill cannot start another change of folder.
    connect(drives_, &QComboBox::textActivated, this, [this](const QString& shown) { DriveComboBox1Change(shown); });

    folders_ = new QTreeWidget(this);
    folders_->setObjectName("DirectoryListBox1");
    folders_->setAccessibleName("Folders");
    folders_->setGeometry(0, 32, 145, 265);
    folders_->setHeaderHidden(true);
    folders_->setRootIsDecorated(false);
    // A double click has to open a folder, so neither it nor anything else may fold the tree.
    folders_->setItemsExpandable(false);
    folders_->setExpandsOnDoubleClick(false);
    folders_->setIndentation(10);
    // Every entry is always open: no branch arrows.
    folders_->setStyleSheet("QTreeView::branch { image: none; }");
    // Long names scroll sideways instead of being cut short.
    folders_->header()->setStretchLastSection(false);
    folders_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    connect(folders_, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* item) { DirectoryListBox1DblClick(item); });

    files_ = new QListWidget(this);
    files_->setObjectName("FileListBox1");
    files_->setAccessibleName("Card sets");
    files_->setGeometry(152, 8, 177, 289);
    // Follows the selection rather than clicks, so moving through the list by keyboard updates the
    // preview too.
    connect(files_, &QListWidget::itemSelectionChanged, this, [this] { FileListBox1Click(); });
    connect(files_, &QListWidget::itemDoubleClicked, this, [this] { FileListBox1DblClick(); });
}

void OpenBestand::createPreview(bool stretched) {
    auto* panel = new QFrame(this);
    panel->setObjectName("Panel1");
    // Leaves a border of 2 pixels on each side of the 88 x 130 card: 88 + 4 = 92 and 130 + 4 =
    // 134.
    panel->setGeometry(336, 8, 92, 134);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    preview_ = new QLabel(panel);
    preview_->setObjectName("PreImage");
    preview_->setAccessibleName("Preview");
    preview_->setGeometry(2, 2, cardset::kCardWidth, cardset::kCardHeight);
    preview_->setScaledContents(stretched);
}

void OpenBestand::createButtons(bool standardCaptions) {
    // Never shown: it only supplies the captions Qt gives its standard buttons. The texts are
    // copied out, so it can go at the end of the function.
    const QDialogButtonBox standard(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    const QString cancelCaption = standardCaptions ? standard.button(QDialogButtonBox::Cancel)->text() : "&Cancel";
    const QString okCaption = standardCaptions ? standard.button(QDialogButtonBox::Ok)->text() : "&OK";

    auto* cancel = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), cancelCaption, this);
    cancel->setObjectName("BitBtn2");
    cancel->setGeometry(352, 240, 75, 25);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* ok = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), okCaption, this);
    ok->setObjectName("BitBtn1");
    ok->setGeometry(352, 272, 75, 25);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
}

void OpenBestand::FileListBox1Click() {
    const std::string name = selectedFile();
    if (name.empty()) return;
    // A file that yields no card gives a null pixmap, which empties the preview instead of leaving
    // the previous card.
    preview_->setPixmap(cardPreviewOf(pathIn(folder_, name)));
}

void OpenBestand::FileListBox1DblClick() {
    BitBtn1Click();
}

void OpenBestand::BitBtn1Click() {
    const std::string name = selectedFile();
    // OK without a selected file closes the dialog as Cancel does.
    if (name.empty()) {
        reject();
        return;
    }
    // Set before accept(), so the path is ready when choose() returns true.
    chosenPath_ = pathIn(folder_, name);
    accept();
}

void OpenBestand::DriveComboBox1Change(const QString& shown) {
    const int index = drives_->findText(shown);
    // The entry's stored bytes are used when the text is found; otherwise the text itself is
    // encoded and taken as a path.
    const QByteArray folder =
        index >= 0 ? drives_->itemData(index, kLocalPathRole).toByteArray() : QFile::encodeName(shown);
    // On failure openFolder() refreshes only the folder tree, so the drive box is set back here to
    // the drive of the folder still open.
    if (!openFolder(folder.toStdString())) fillDrives();
}

void OpenBestand::DirectoryListBox1DblClick(QTreeWidgetItem* item) {
    // The path is copied out of the item first, because refilling the tree deletes that item.
    openFolder(localPathOf(item->data(0, kLocalPathRole)));
}

bool OpenBestand::openFolder(const std::string& path) {
    // Resolved before the current folder changes, since a relative path depends on it.
    const std::string target = absoluteFolder(path);
    std::error_code error;
    // Entering the folder also tests that it can be opened; folder_ changes only after this
    // succeeds, so a failure leaves the dialog where it was.
    std::filesystem::current_path(target, error);
    if (error) {
        // Most likely gone since it was listed.
        fillFolders();
        return false;
    }
    folder_ = target;
    {
        // Another folder starts without a selection, even where a file of the same name is.
        const QSignalBlocker quiet(files_);
        // With the list empty, fillFiles() finds no name to keep and clears the preview as well.
        files_->clear();
    }
    fillDrives();
    fillFolders();
    fillFiles();
    return true;
}

void OpenBestand::fillDrives() {
    const QSignalBlocker quiet(drives_);
    drives_->clear();
    for (const QString& root : driveRoots()) drives_->addItem(root, QFile::encodeName(root));
    const QString drive = driveOf(folder_);
    // The folder's volume may be missing from the listed roots, and setCurrentText() below can
    // only select an entry that exists.
    if (drives_->findText(drive) < 0) drives_->addItem(drive, QFile::encodeName(drive));
    // Offered beside the drives: the installed game's card sets lie there, out of the
    // folder list's sight.
    if (const auto player = playerDataFolder()) {
        drives_->addItem(platform::shownText(*player), QByteArray::fromStdString(*player));
    }
    drives_->setCurrentText(drive);
    // Wide enough for the longest entry, which a folder's path can be.
    drives_->view()->setMinimumWidth(drives_->view()->sizeHintForColumn(0));
}

void OpenBestand::fillFolders() {
    folders_->clear();
    QTreeWidgetItem* parent = nullptr;
    // Each folder becomes the child of the one before. For "/a/b" the tree is "/", then "a", then
    // "b", and parent ends at "b", where the subfolders go. The chain holds at least the folder
    // itself, so parent is set after the loop.
    for (const std::string& path : folderChain(folder_)) {
        QTreeWidgetItem* item = folderItem(path, style()->standardIcon(QStyle::SP_DirOpenIcon));
        if (parent) {
            parent->addChild(item);
        } else {
            folders_->addTopLevelItem(item);
        }
        parent = item;
    }
    for (const std::string& path : subfoldersOf(folder_)) {
        parent->addChild(folderItem(path, style()->standardIcon(QStyle::SP_DirClosedIcon)));
    }
    // Items start out folded and the user cannot unfold them, so this has to follow the adding.
    folders_->expandAll();
    folders_->setCurrentItem(parent);
}

void OpenBestand::fillFiles() {
    // Must be read before the list is cleared, which deletes the selected item.
    const std::string kept = selectedFile();
    const QSignalBlocker quiet(files_);
    files_->clear();
    QListWidgetItem* keptItem = nullptr;
    for (const std::string& name : cardSetFilesIn(folder_)) {
        QListWidgetItem* item = fileItem(name);
        files_->addItem(item);
        if (!kept.empty() && name == kept) keptItem = item;
    }
    if (keptItem) {
        // Signals are still blocked, so the same file is selected again without reading it anew,
        // and its preview stays.
        files_->setCurrentItem(keptItem);
    } else {
        // The preview always belongs to the selected file.
        preview_->clear();
    }
}

std::string OpenBestand::selectedFile() const {
    const QListWidgetItem* item = files_->currentItem();
    // The current item can be one that is not selected, so both are checked. An empty string means
    // no file.
    return item && item->isSelected() ? localPathOf(item->data(kLocalPathRole)) : std::string();
}

}  // namespace cardsetdialog
