#pragma once
// "Music Playlist": edits a copy of the playlist. OK hands the list back with the song to
// start at, Cancel drops it, Save writes it to the playlist file and keeps the dialog open.
// Entries are reordered by dragging one onto another.
#include <QDialog>
#include <QListWidget>
#include <functional>

#include "game/files/playlist_file.h"
#include "game/files/startup_folder.h"

class QPushButton;

namespace game {

// The list of songs; a dropped entry asks the dialog where it goes, and a double click
// anywhere on the list, below the entries too, reaches the dialog.
class PlaylistBox : public QListWidget {
    Q_OBJECT
public:
    explicit PlaylistBox(QWidget* parent);
    std::function<void(const QPoint& dropPoint)> dropped;
    std::function<void()> doubleClicked;

protected:
    void dropEvent(QDropEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

class midi1 : public QDialog {
    Q_OBJECT
public:
    midi1(StartupFolder folder, QWidget* parent);

    // Fills the list from `playlist`, nothing selected, and runs the dialog; true on OK.
    bool edit(const Playlist& playlist);
    Playlist entries() const;
    // Where OK or a double click asked the music to start: an index, or -1.
    int StartSong = -1;
    int DragFromIndex = -1;

    // Answers the file dialog with the chosen files, in its order; tests replace it.
    std::function<QStringList()> chooseSongs;

    QListWidget* list() const { return ListBox1; }
    void addClick();
    void InsertClick();
    void DeleteClick();
    void ClearClick();
    void SaveClick();
    void BitBtn5Click();
    void BitBtn6Click();
    void ListBox1DblClick();
    void ListBox1DragDrop();
    void ListBox1EndDrag(const QPoint& dropPoint);

private:
    QPushButton* addButton(const char* name, const QString& caption, int top, void (midi1::*handler)());

    StartupFolder folder_;
    PlaylistBox* ListBox1;
};

}  // namespace game
