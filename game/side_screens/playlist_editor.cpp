/*
 * Runs the playlist dialog on its own copy of the songs, held as list rows that carry each path's
 * raw bytes beside the shown text. The edit method fills the rows and blocks until the dialog
 * closes, after which entries and StartSong hold the outcome. PlaylistBox passes drops and double
 * clicks on through two callbacks. A drop runs ListBox1DragDrop before ListBox1EndDrag, because
 * the second needs the DragFromIndex that the first records.
 */
#include "game/side_screens/playlist_editor.h"

#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QPushButton>

#include "platform/qt/shown_text.h"

namespace game {
namespace {

constexpr int kButtonLeft = 360;
constexpr QSize kButtonSize(65, 25);
constexpr int kPathRole = Qt::UserRole;

// A row shows its path as well as the locale allows and keeps the path's own bytes, which
// need not be text in any encoding.
QListWidgetItem* songRow(const QByteArray& path) {
    // The row starts without an owner; the list takes ownership when addItem or insertItem
    // receives it.
    auto* row = new QListWidgetItem(platform::shownText(path.toStdString()));
    row->setData(kPathRole, path);
    return row;
}

QListWidgetItem* chosenSongRow(const QString& file) {
    return songRow(QFile::encodeName(file));
}

}  // namespace

PlaylistBox::PlaylistBox(QWidget* parent) : QListWidget(parent) {
    setDragEnabled(true);
    setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::InternalMove);
}

// The move is the dialog's: the entry goes to the index of the entry it was dropped on.
void PlaylistBox::dropEvent(QDropEvent* event) {
    if (event->source() != this) {
        event->ignore();
        return;
    }
    // After a drag that ends as a move, the item view removes the dragged row itself. Reporting
    // IgnoreAction prevents that, so the callback's own reordering is the only change to the list.
    event->setDropAction(Qt::IgnoreAction);
    event->accept();
    if (dropped) dropped(event->position().toPoint());
}

void PlaylistBox::mouseDoubleClickEvent(QMouseEvent* event) {
    QListWidget::mouseDoubleClickEvent(event);
    if (doubleClicked) doubleClicked();
}

midi1::midi1(StartupFolder folder, QWidget* parent) : QDialog(parent), folder_(std::move(folder)) {
    setObjectName("midi1");
    setWindowTitle("Music Playlist");
    setFixedSize(427, 270);
    ListBox1 = new PlaylistBox(this);
    ListBox1->setObjectName("ListBox1");
    ListBox1->setAccessibleName("Playlist");
    ListBox1->setGeometry(0, 8, 353, 257);
    ListBox1->dropped = [this](const QPoint& at) {
        ListBox1DragDrop();
        ListBox1EndDrag(at);
    };
    ListBox1->doubleClicked = [this] { ListBox1DblClick(); };
    addButton("add", "Add", 8, &midi1::addClick);
    addButton("Insert", "Insert", 40, &midi1::InsertClick);
    addButton("Delete", "Delete", 72, &midi1::DeleteClick);
    addButton("Clear", "Clear", 104, &midi1::ClearClick);
    addButton("Save", "Save", 136, &midi1::SaveClick);
    addButton("BitBtn5", "&Cancel", 208, &midi1::BitBtn5Click);
    addButton("BitBtn6", "&OK", 240, &midi1::BitBtn6Click)->setDefault(true);
    chooseSongs = [this] {
        QFileDialog dialog(this);
        dialog.setFileMode(QFileDialog::ExistingFiles);
        dialog.setNameFilter("Midi / MP3 (*.mid *.mp3)");
        dialog.setOption(QFileDialog::ReadOnly);
        return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles() : QStringList();
    };
}

QPushButton* midi1::addButton(const char* name, const QString& caption, int top, void (midi1::*handler)()) {
    auto* button = new QPushButton(caption, this);
    button->setObjectName(name);
    button->setGeometry(QRect(QPoint(kButtonLeft, top), kButtonSize));
    // Without this a focused button would take Enter for itself; now Enter goes to OK, the one
    // button made default.
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, [this, handler] { (this->*handler)(); });
    return button;
}

bool midi1::edit(const Playlist& playlist) {
    ListBox1->clear();
    for (const std::string& song : playlist) ListBox1->addItem(songRow(QByteArray::fromStdString(song)));
    ListBox1->setCurrentRow(-1);
    return exec() == QDialog::Accepted;
}

Playlist midi1::entries() const {
    Playlist result;
    for (int row = 0; row < ListBox1->count(); ++row) {
        // Reads the stored bytes, not the visible text, which may have lost characters the locale
        // cannot show.
        result.push_back(ListBox1->item(row)->data(kPathRole).toByteArray().toStdString());
    }
    return result;
}

void midi1::addClick() {
    for (const QString& file : chooseSongs()) ListBox1->addItem(chosenSongRow(file));
}

// Each file goes in above the selected entry, which moves down and stays selected: the
// chosen files end up above it in the reverse of the dialog's order.
void midi1::InsertClick() {
    if (ListBox1->currentRow() < 0) return;
    const QStringList chosen = chooseSongs();
    for (int i = 0; i < chosen.size(); ++i) {
        const int selected = ListBox1->currentRow();
        // The selected entry has moved down by i rows, so selected - i is the original position
        // each time. With entry 3 selected and files A and B, A goes in at 3, then B at 4 - 1 = 3,
        // giving B, A and the old entry at 5.
        ListBox1->insertItem(selected - i, chosenSongRow(chosen[i]));
        ListBox1->setCurrentRow(selected + 1);
    }
}

void midi1::DeleteClick() {
    const int selected = ListBox1->currentRow();
    if (selected < 0) return;
    // takeItem hands ownership back to the caller, so the row must be deleted here.
    delete ListBox1->takeItem(selected);
    // Clears the neighbour the list would otherwise make current, so a second Delete does nothing
    // until a row is picked.
    ListBox1->setCurrentRow(-1);
}

void midi1::ClearClick() {
    ListBox1->clear();
}

void midi1::SaveClick() {
    SavePlaylist(entries(), folder_);
}

void midi1::BitBtn5Click() {
    reject();
}

void midi1::BitBtn6Click() {
    // With songs but no current row, the start is the first song; -1 is kept for an empty list.
    StartSong = ListBox1->count() == 0 ? -1 : std::max(ListBox1->currentRow(), 0);
    accept();
}

void midi1::ListBox1DblClick() {
    StartSong = ListBox1->currentRow();
    accept();
}

void midi1::ListBox1DragDrop() {
    DragFromIndex = ListBox1->currentRow();
}

void midi1::ListBox1EndDrag(const QPoint& dropPoint) {
    QListWidgetItem* target = ListBox1->itemAt(dropPoint);
    if (!target || DragFromIndex < 0) return;
    const int to = ListBox1->row(target);
    if (to == DragFromIndex) return;
    // The entry is taken out before it is inserted, so it ends at the target's old index. In A B C
    // D, dragging A onto C gives B C A D, while dragging D onto B gives A D B C.
    ListBox1->insertItem(to, ListBox1->takeItem(DragFromIndex));
    ListBox1->setCurrentRow(to);
}

}  // namespace game
