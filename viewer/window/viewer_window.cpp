/*
 * Runs the main window, which shows one set's strip in a scroll area and steps through the sets of
 * the current folder. CurrentIndex_ is a position in the catalog's list, and the catalog is made
 * at construction even if it is never opened. Start arguments, page keys, the catalog and the open
 * dialog all end in showSet; after the open dialog the list is also rebuilt, so that the index
 * fits it again.
 */
#include "viewer/window/viewer_window.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QMenuBar>
#include <QScrollArea>

#include "cardset/cardset.h"
#include "cardsetdialog/open_bestand.h"
#include "platform/find_file.h"
#include "platform/message.h"
#include "platform/qt/wait_cursor.h"
#include "viewer/core/messages.h"
#include "viewer/window/about_window.h"
#include "viewer/window/kaart_sets.h"
#include "viewer/window/strip_view.h"

namespace viewer {
namespace {

// Red sits in the low byte: 16 + 64 * 256 + 128 * 65536 = 8405008, the same colour as kBackground.
constexpr std::uint32_t kStripColour = 8405008;  // red 16, green 64, blue 128, packed
const QColor kBackground(16, 64, 128);

using platform::WaitCursor;

}  // namespace

ViewerWindow::ViewerWindow(const std::vector<std::string>& arguments, int workAreaWidth, QWidget* parent)
    : QMainWindow(parent), workAreaWidth_(workAreaWidth), startFolder_(QDir::currentPath()) {
    setObjectName("Main");
    setWindowTitle("ShowVXC");
    // Size and place for when the window is no longer maximized.
    resize(562, 400);
    move(254, 133);
    setWindowState(Qt::WindowMaximized);
    // Held as a function object, so that Open1Click can be given another source of paths than the
    // dialog.
    chooseCardSet = [this] { return chooseByOpenBestand(); };

    auto* scroller = new QScrollArea(this);
    scroller->setFrameShape(QFrame::NoFrame);
    // The keys belong to the window, not to the scroll area.
    scroller->setFocusPolicy(Qt::NoFocus);
    QPalette blue = scroller->palette();
    blue.setColor(QPalette::Window, kBackground);
    scroller->setPalette(blue);
    scroller->setBackgroundRole(QPalette::Window);
    Image1_ = new StripView;
    scroller->setWidget(Image1_);
    setCentralWidget(scroller);
    // The window itself holds the keyboard focus: a menu bar that takes the keys while a
    // menu is worked with the keyboard gives them back to the focus it found, and with none
    // it would keep them, eating every later Escape.
    setFocusPolicy(Qt::StrongFocus);
    setFocus();
    createMenus();
    // Comes last because it may load a set into Image1_, which must exist by then.
    FormCreate(arguments);
}

ViewerWindow::~ViewerWindow() = default;

void ViewerWindow::createMenus() {
    QMenu* files = menuBar()->addMenu("&Files");
    files->setObjectName("Files1");
    QAction* open = files->addAction("Open", this, [this] { Open1Click(); });
    open->setObjectName("Open1");
    QAction* exit = files->addAction("Exit", this, [this] { Exit1Click(); });
    exit->setObjectName("Exit1");
    QMenu* help = menuBar()->addMenu("&Help");
    help->setObjectName("Help1");
    QAction* about = help->addAction("About", this, [this] { About1Click(); });
    about->setObjectName("About1");
    QAction* tabel = menuBar()->addAction("&Cardsets", this, [this] { TabelClick(); });
    tabel->setObjectName("Tabel");
}

void ViewerWindow::FormCreate(const std::vector<std::string>& arguments) {
    if (!arguments.empty()) {
        // The converter once passed a path with blanks unquoted, as several arguments.
        std::string joined = arguments.front();
        // "my" and "set.vxc" become "my set.vxc"; a run of several blanks comes back as one.
        for (auto argument = arguments.begin() + 1; argument != arguments.end(); ++argument) {
            joined += ' ' + *argument;
        }
        // The search in the list wants lower case; the load takes the path as given, since file
        // names can be case-sensitive.
        CurrentSetName_ = platform::lowerCasedAscii(joined);
        showSet(joined);
    }
    KaartSets_ = new KaartSets(this);
    // Gives 0 when no set was named or the named one is not in the current folder.
    CurrentIndex_ = KaartSets_->ListCardSets(CurrentSetName_);
}

const QImage& ViewerWindow::shownStrip() const {
    return Image1_->picture();
}

// Leaves CurrentIndex_ to the callers. A load that brings no sheet empties the view.
void ViewerWindow::showSet(const std::string& path) {
    const WaitCursor waiting;
    cardset::SheetLoadResult loaded = cardset::LoadCardStrip(path, workAreaWidth_, kStripColour, false);
    Image1_->setStrip(std::move(loaded.sheet));
}

void ViewerWindow::keyPressEvent(QKeyEvent* event) {
    FormKeyDown(event->key());
}

void ViewerWindow::FormKeyDown(int key) {
    switch (key) {
        case Qt::Key_Escape: close(); break;
        case Qt::Key_Return:
        case Qt::Key_Enter: TabelClick(); break;
        case Qt::Key_PageUp:
            // At 0, which is also the index of an empty list, only the message appears and the
            // picture stays.
            if (CurrentIndex_ > 0) {
                --CurrentIndex_;
                showSet(KaartSets_->entryName(CurrentIndex_));
            } else {
                platform::showMessage(kFirstCardset, kSorryCaption);
            }
            break;
        case Qt::Key_PageDown:
            // With 3 entries, index 1 moves on to 2, and index 2 brings the message.
            if (KaartSets_->entryCount() == 0 || CurrentIndex_ >= KaartSets_->entryCount() - 1) {
                platform::showMessage(kLastCardset, kSorryCaption);
            } else {
                ++CurrentIndex_;
                showSet(KaartSets_->entryName(CurrentIndex_));
            }
            break;
        default: break;
    }
}

void ViewerWindow::TabelClick() {
    // Opens the catalog at the current index; if it is cancelled, index and picture stay as they
    // were.
    KaartSets_->selectEntry(CurrentIndex_);
    if (KaartSets_->exec() != QDialog::Accepted) return;
    const int selected = KaartSets_->selectedEntry();
    // Keeps -1 out of CurrentIndex_, which the page keys count from.
    if (selected < 0) return;
    CurrentIndex_ = selected;
    showSet(KaartSets_->entryName(CurrentIndex_));
}

void ViewerWindow::Open1Click() {
    const std::string path = chooseCardSet();
    if (path.empty()) return;
    CurrentSetName_ = platform::lowerCasedAscii(path);
    showSet(path);
    // The old index belonged to the old list; this gives the chosen set's position, or 0 if the
    // current folder does not hold it.
    CurrentIndex_ = KaartSets_->ListCardSets(CurrentSetName_);
}

std::string ViewerWindow::chooseByOpenBestand() {
    // Made at the first use and kept, so it keeps its folder and choice.
    if (!OpenBestand_) OpenBestand_ = new cardsetdialog::OpenBestand(this, cardsetdialog::kViewerOpenBestand);
    // A cancelled dialog gives the empty path that Open1Click takes as no choice.
    return OpenBestand_->choose() ? OpenBestand_->chosenPath() : std::string();
}

void ViewerWindow::About1Click() {
    // Made at first use and kept for the next one; this window owns it as its parent.
    if (!About_) About_ = new About(startFolder_, this);
    About_->exec();
}

void ViewerWindow::Exit1Click() {
    close();
}

}  // namespace viewer
