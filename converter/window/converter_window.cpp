/*
 * Runs the converter's main window, where a picture is opened, options are chosen, and a card set
 * is created and viewed. Open checks the picture and keeps its path and the result; Create works
 * from these kept values and the options set by the radio groups. The process's current folder is
 * shared state: Open moves it to the picture's folder, and Create and View then use it for the
 * card set. The folder current at the start is therefore saved in the constructor, for finding the
 * help page and the viewer.
 */
#include "converter/window/converter_window.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <vector>

#include "converter/core/messages.h"
#include "converter/core/series_name.h"
#include "converter/core/writer_kind.h"
#include "converter/window/about_window.h"
#include "converter/window/viewer_launcher.h"
#include "platform/message.h"
#include "platform/qt/help_window.h"

namespace converter {
namespace {

constexpr const char* kBlackCaption = "Blac&k";
constexpr const char* kWhiteCaption = "&White";
constexpr const char* kHelpFileName = "bmp2vxc.html";

QString choosePicture(QWidget* owner, const QString& previous) {
    return QFileDialog::getOpenFileName(owner, QString(), previous, "bmp (*.bmp)");
}

// One choice of a radio group: its caption, and the value it stands for as its id in the group.
struct RadioItem {
    QString caption;
    int id;
};

// Builds a titled box with one radio button per item and passes the id of a clicked one to
// `onClick`. The first item starts checked without a call, because idClicked reports clicks and
// not setChecked, so the caller's own starting value has to match that item.
QGroupBox* radioGroup(QWidget* parent, const QString& title, const std::vector<RadioItem>& items, const QRect& geometry,
                      const std::function<void(int id)>& onClick) {
    auto* box = new QGroupBox(title, parent);
    box->setObjectName(QString(title));
    box->setGeometry(geometry);
    auto* group = new QButtonGroup(box);
    for (std::size_t i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items[i].caption, box);
        button->setGeometry(8, 18 + 20 * static_cast<int>(i), geometry.width() - 16, 20);
        button->setChecked(i == 0);
        group->addButton(button, items[i].id);
    }
    QObject::connect(group, &QButtonGroup::idClicked, onClick);
    return box;
}

QLineEdit* statusField(QWidget* parent, const char* name, const QRect& geometry) {
    auto* field = new QLineEdit(parent);
    field->setObjectName(name);
    field->setReadOnly(true);
    field->setFocusPolicy(Qt::NoFocus);
    field->setGeometry(geometry);
    field->setStyleSheet("background: silver;");
    return field;
}

}  // namespace

// Without a chooser of the caller's own, the file dialog is used. A chooser gets the owner window
// and the name chosen before, and returns an empty string for Cancel.
ConverterWindow::ConverterWindow(FileChooser chooser, QWidget* parent)
    : QWidget(parent), chooser_(chooser ? std::move(chooser) : FileChooser(choosePicture)) {
    setObjectName("Main");
    setWindowTitle("BMP to Cardset Converter");
    setFixedSize(237, 348);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    startFolder_ = QDir::currentPath();
    helpPath_ = QDir(startFolder_).filePath(kHelpFileName);
    createOptionGroups();
    createButtons();
    createStatus();
    if (const QScreen* screen = QApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
}

void ConverterWindow::createOptionGroups() {
    const std::vector<RadioItem> borders = {{kBlackCaption, static_cast<int>(Border::Black)},
                                            {kWhiteCaption, static_cast<int>(Border::White)}};
    radioGroup(this, "Borders", borders, QRect(8, 8, 129, 65),
               [this](int id) { BordersClick(static_cast<Border>(id)); });
    std::vector<RadioItem> symbols;
    for (const SymbolStyleItem& item : kSymbolStyleItems) {
        // The length is passed along with the data, so the caption need not end in a null
        // character.
        symbols.push_back({QString::fromUtf8(item.caption.data(), static_cast<int>(item.caption.size())),
                           static_cast<int>(item.mode)});
    }
    radioGroup(this, "Symbols", symbols, QRect(8, 80, 129, 129),
               [this](int id) { SymbolsClick(static_cast<SymbolMode>(id)); });
}

void ConverterWindow::createButtons() {
    struct Button {
        const char* name;
        const char* caption;
        int top;
        // A null handler stands for closing the window, which is QWidget's own slot and does not
        // fit this pointer type.
        void (ConverterWindow::*handler)();
    };
    const Button buttons[] = {
        {"OpenBtn", "Open", 16, &ConverterWindow::OpenBtnClick},
        {"CreateBtn", "Create", 48, &ConverterWindow::CreateBtnClick},
        {"ViewBtn", "View", 80, &ConverterWindow::ViewBtnClick},
        {"AboutBtn", "About", 112, &ConverterWindow::AboutBtnClick},
        {"HelpBtn", "Help", 144, &ConverterWindow::HelpBtnClick},
        {"CloseBtn", "Close", 184, nullptr},
    };
    for (const Button& b : buttons) {
        auto* button = new QPushButton(b.caption, this);
        button->setObjectName(b.name);
        button->setGeometry(152, b.top, 75, 23);
        if (b.handler) {
            // The handler is copied into the lambda because `b` refers to a table that is gone
            // once this method returns.
            connect(button, &QPushButton::clicked, this, [this, handler = b.handler] { (this->*handler)(); });
        } else {
            connect(button, &QPushButton::clicked, this, &QWidget::close);
        }
        if (QString(b.name) == "OpenBtn") button->setFocus();
    }
}

void ConverterWindow::createStatus() {
    auto* status = new QLabel("STATUS:", this);
    QFont bold = status->font();
    bold.setBold(true);
    status->setFont(bold);
    status->move(8, 216);
    auto* nameLabel = new QLabel("Name", this);
    nameLabel->move(8, 240);
    auto* sizeLabel = new QLabel("Size", this);
    sizeLabel->move(8, 264);
    auto* colorsLabel = new QLabel("Colors", this);
    colorsLabel->move(8, 288);
    editName_ = statusField(this, "EditName", QRect(56, 238, 169, 21));
    editSize_ = statusField(this, "EditSize", QRect(56, 261, 169, 21));
    editColors_ = statusField(this, "EditColors", QRect(56, 284, 49, 21));
    progressBar_ = new QProgressBar(this);
    progressBar_->setObjectName("ProgressBar1");
    progressBar_->setGeometry(2, 320, 233, 25);
    progressBar_->setRange(0, kSeriesLength);
    progressBar_->setTextVisible(false);
    progressBar_->setValue(0);
}

void ConverterWindow::BordersClick(Border border) {
    borderWhite_ = border == Border::White;
}

void ConverterWindow::SymbolsClick(SymbolMode mode) {
    symbolMode_ = mode;
}

void ConverterWindow::OpenBtnClick() {
    // After Cancel the dialog still holds the name chosen before, and the check runs on it.
    const QString chosen = chooser_(this, dialogFileName_);
    if (!chosen.isEmpty()) {
        dialogFileName_ = chosen;
        QDir::setCurrent(QFileInfo(chosen).absolutePath());
    }
    editSize_->clear();
    editColors_->clear();
    // The name comes back only for an accepted picture, so a field left empty tells that Create
    // will refuse.
    editName_->clear();
    sourcePath_ = dialogFileName_.toStdString();
    // The result replaces the last one even when the picture is refused, so Create cannot fall
    // back on a picture opened earlier.
    check_ = CheckFirstPicture(sourcePath_);
    editSize_->setText(QString::fromUtf8(sizeText(check_.size).data(), static_cast<int>(sizeText(check_.size).size())));
    editColors_->setText(
        QString::fromUtf8(depthText(check_.depth).data(), static_cast<int>(depthText(check_.depth).size())));
    if (check_.accepted()) editName_->setText(dialogFileName_);
}

void ConverterWindow::CreateBtnClick() {
    // Before the first Open the path is empty and names no series, so Create stops at the message.
    const auto kind = WriterFor(check_.depth, check_.size);
    const auto series = SeriesOf(sourcePath_);
    if (!check_.accepted() || !kind || !series) {
        platform::showMessage(kSelectFirstPicture, kSystemErrorCaption);
        return;
    }
    // Override cursors are kept on a stack, so this call must be matched by the restore at the
    // end.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    converter_.ConvertSeries(*series, *kind, ConversionOptions{borderWhite_, symbolMode_},
                             QDir::currentPath().toStdString(), [this](int position) {
                                 progressBar_->setValue(position);
                                 // Draws the bar at once; an ordinary update would wait for the
                                 // event loop, which this handler holds up while it converts.
                                 progressBar_->repaint();
                             });
    progressBar_->setValue(0);
    QApplication::restoreOverrideCursor();
}

void ConverterWindow::ViewBtnClick() {
    const QString cardSetPath = QDir::current().filePath("cardset.vxc");
    // The window takes no input while the viewer is open, so no second viewer or conversion can be
    // started from it.
    setEnabled(false);
    runViewerAndWait(viewerCandidates(startFolder_, QCoreApplication::applicationDirPath()), cardSetPath);
    setEnabled(true);
}

// Switches to the installed help page only when the one in the start folder is missing and the
// installed one exists; otherwise the path stays, even if neither is there. It has to run before
// About is first opened, since that window takes the path when it is built.
void ConverterWindow::useInstalledHelpWhenMissing(const QString& installedDataFolder) {
    const QString installed = QDir(installedDataFolder).filePath(kHelpFileName);
    if (!QFileInfo(helpPath_).isFile() && QFileInfo(installed).isFile()) helpPath_ = installed;
}

void ConverterWindow::HelpBtnClick() {
    platform::showHelpFile(helpPath_, this);
}

// The window is built on the first click and shown again on later ones. Its parent is this window,
// so Qt deletes the two together.
void ConverterWindow::AboutBtnClick() {
    if (!about_) about_ = new AboutWindow(helpPath_, this);
    about_->show();
    about_->raise();
}

}  // namespace converter
