/*
 * Builds the game's window and joins the model to what the player sees and does. The constructor
 * makes the table, menus, status bar and solver help, then FormCreate reads the stored state and
 * deals the first game. Menu items call their handlers through addCommand, which afterwards brings
 * the check marks and the solver help up to date. The model answers in the other direction through
 * the SessionScreen methods, which write the panels, run the clock and open the closing screens.
 * Options live in model_.settings and model_.preferences(), and the menu marks are set from them.
 */
#include "game/window/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QColorDialog>
#include <QKeySequence>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>

#include "cardsetdialog/open_bestand.h"
#include "game/engine/engine.h"
#include "game/files/card_set_path.h"
#include "game/files/high_score_file.h"
#include "game/files/messages.h"
#include "game/files/settings_file.h"
#include "game/side_screens/about_box.h"
#include "game/side_screens/deal_number_dialog.h"
#include "game/side_screens/end_game.h"
#include "game/side_screens/high_score_window.h"
#include "game/side_screens/playlist_editor.h"
#include "game/side_screens/statistics_window.h"
#include "game/side_screens/tally_link.h"
#include "game/window/solver_help.h"
#include "game/window/table_scale.h"
#include "game/window/table_view.h"
#include "platform/message.h"
#include "platform/qt/help_window.h"
#include "platform/qt/screen_fit.h"
#include "platform/qt/shown_text.h"
#include "platform/qt/window_thread.h"

namespace game {
namespace {

constexpr const char* kCaption = "VEXA's Klondike ";
constexpr const char* kHelpFile = "vadi.html";
constexpr const char* kEndGameSoundFile = "vadi_2.wav";
constexpr std::uint32_t kCustomColour = 0x00966B3D;  // red 0x3D, green 0x6B, blue 0x96
// How long the player stays idle before the statistics' searches start.
constexpr std::chrono::seconds kPlayerPause(5);

// One cell of the status bar. An empty text marks a value cell, which createStatusBar describes by
// the caption before it.
struct Panel {
    const char* text;
    int width;
};
// Captions and values alternate, and the three index constants count into this list, so a panel
// put in or taken out shifts them. With the present order the values sit at 1, 3 and 5.
constexpr Panel kPanels[] = {{"Score :", 50}, {"", 60}, {"Time :", 50}, {"", 60}, {"Now playing :", 90}, {"", 50}};
constexpr int kScorePanel = 1;
constexpr int kTimePanel = 3;
constexpr int kSongPanel = 5;

bool askForColour(QWidget* owner, QColor& colour) {
    QColorDialog::setCustomColor(0, colourOfPacked(kCustomColour));
    const QColor chosen = QColorDialog::getColor(colour, owner);
    if (!chosen.isValid()) return false;
    colour = chosen;
    return true;
}

}  // namespace

Environment screenEnvironment() {
    Environment environment;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        environment.workArea = screen->availableGeometry();
        environment.logicalDotsPerInch = screen->logicalDotsPerInch();
        environment.colourDepth = screen->depth();
        environment.devicePixelRatio = screen->devicePixelRatio();
    }
    return environment;
}

// The height is 560 plus three times 11 * dpi / 96, rounded to the nearest whole number. Integer
// division drops the fraction, so u holds the same value times 100, and a remainder of 50 or more
// adds the missing 3. At 96 dpi t is 11 and the remainder 0, giving 593; at 120 dpi t is 13 and
// the remainder 75, giving 602.
QSize MainWindow::classThreeWindowSize(double logicalDotsPerInch) {
    const int p = static_cast<int>(logicalDotsPerInch);
    const int t = 11 * p / 96;
    const int u = 1100 * p / 96;
    return QSize(646, u - 100 * t > 49 ? 3 * t + 563 : 3 * t + 560);
}

// Members are set up in the order the header declares them, so environment_ and startupFolder_
// must stay ahead of model_, sheetPreload_ and music_, which are built from them. The callbacks
// given to music_ reach panels and menu items that do not exist yet, so they may run only once the
// body has made these.
MainWindow::MainWindow(Environment environment, StartupFolder folder, QWidget* parent)
    : QMainWindow(parent),
      environment_(std::move(environment)),
      startupFolder_(std::move(folder)),
      model_(*this, {startupFolder_, environment_.now, platform::postTo(this),
                     platform::restartingWait(this, kPlayerPause, [this] { model_.tally().paused(); }),
                     *environment_.effects}),
      sheetPreload_(std::in_place, startupFolder_, platform::postTo(this)),
      highScores_(HighScoreTable::defaults()),
      music_(model_.settings,
             {[this](const std::string& song) { panels_[kSongPanel]->setText(platform::shownText(song)); },
              [this] { updateActions(); }},
             platform::postTo(this)) {
    setObjectName("Main");
    setWindowTitle(kCaption);
    chooseColour = [this](QColor& colour) { return askForColour(this, colour); };
    // Made at the first use, not at start-up, and kept, so it keeps its folder and choice.
    chooseCardSet = [this] {
        if (!OpenBestand_) OpenBestand_ = new cardsetdialog::OpenBestand(this);
        return OpenBestand_->choose() ? OpenBestand_->chosenPath() : std::string();
    };
    table_ = new TableView(model_, this);
    setCentralWidget(table_);
    createMenus();
    createStatusBar();
    solverHelp_ = std::make_unique<SolverHelpView>(model_, *table_, *statusBar());
    connect(solverHelp_.get(), &SolverHelpView::wantsBarChanged, this, [this] { updateStatusBar(); });
    tallyLink_ = std::make_unique<TallyLink>(model_.tally());
    chooseDealNumber = [this](std::uint32_t current) { return askDealNumber(this, current); };
    Timer2.setInterval(1000);
    connect(&Timer2, &QTimer::timeout, this, [this] { model_.table.Timer2Timer(); });
    // Comes last, because the start-up sequence deals a game and sets preferences, which reach the
    // panels, the menu items and solverHelp_.
    FormCreate();
}

// Defined here, where TallyLink and SolverHelpView are complete types; the header only declares
// them, and their unique_ptr members cannot be destroyed from there.
MainWindow::~MainWindow() = default;

// The start-up sequence: settings, display class, card set, menus, colours, the first deal.
void MainWindow::FormCreate() {
    const SettingsRead read = ReadSettings(startupFolder_);
    model_.settings = read.record;
    model_.table.setCardSetLoaded(read.cardSetAvailable);
    model_.readPreferences();
    // Noted before the saved game is taken up, as that may replace the options and with them the
    // card set's name.
    const std::string setBefore = model_.settings.CardSetName();
    model_.takeUpSavedGame();
    // A saved game comes with the options and the card set it is played by; its set is at hand.
    if (model_.settings.CardSetName() != setBefore) model_.table.setCardSetLoaded(true);
    // Needs the preferences read above, for the kept window size, and the finished menu and status
    // bars, whose heights it counts.
    chooseDisplayClass();
    highScores_ = LoadHighScores(startupFolder_);
    music_.ReadPlaylist(startupFolder_);
    if (environment_.colourDepth <= 8) {
        platform::showMessage(messages::kFewColours, messages::kFewColoursCaption);
    }
    if (model_.table.cardSetLoaded()) {
        // The sheet read ahead is claimed by the resolved path of the set the options name now,
        // which may have changed since the preload began in the constructor.
        model_.pictures.take(sheetPreload_->take(resolveCardSetPath(model_.settings.CardSetName())));
        RecolourCorners();
    }
    // Dropped even when no set was taken, so sheetPreload_ is empty from here on; later sets go
    // through useCardSet.
    sheetPreload_.reset();
    applyTableColour();
    model_.dealFirstGame();
    // Handing the preferences back unchanged makes the table take up its fitting and the title its
    // deal number, which is there only after the first deal.
    usePreferences(model_.preferences());
}

void MainWindow::chooseDisplayClass() {
    // Size hints stand in for real heights, since the window has not been shown and laid out at
    // this point.
    const int chrome =
        menuBar()->sizeHint().height() + statusBar()->sizeHint().height() + platform::kWindowFrameAllowance;
    const TableScale scale = ChooseTableScale(environment_.workArea.size(), environment_.devicePixelRatio, chrome);
    model_.table.setDisplayClass(scale.displayClass);
    table_->setZoom(scale.zoom, environment_.devicePixelRatio);
    if (scale.displayClass == 3 && scale.zoom == 1.0) {
        // The frame of the window takes its share of the classic outer size.
        const QSize outer = classThreeWindowSize(environment_.logicalDotsPerInch);
        resize(outer.width() - 6, outer.height() - 22);
        // rect().center() is about half the window's size, so the move puts the window's middle on
        // that of the work area.
        move(environment_.workArea.center() - rect().center());
        setWindowState(Qt::WindowNoState);
    } else {
        setWindowState(Qt::WindowMaximized);
    }
    // A table fitted to the window opens as the player left it, within the screen.
    const auto& kept = model_.preferences().window;
    // Overrides the state chosen above. Without a kept size, or with fitting off, that choice
    // stands.
    if (model_.preferences().fitTableToWindow && kept) {
        setWindowState(Qt::WindowNoState);
        resize(platform::fittedSize(QSize(kept->width, kept->height), environment_.workArea));
        move(environment_.workArea.center() - rect().center());
        // The plain size is set first, so that leaving the maximised state returns to it.
        if (kept->maximised) setWindowState(Qt::WindowMaximized);
    }
}

// Qt flips a checkable item's mark before triggered arrives, so updateActions sets it again from
// the options after the handler. Choosing Klondike while it is already marked would otherwise
// clear the mark. setChecked does not emit triggered, so the update cannot start the command
// again.
QAction* MainWindow::addCommand(QMenu* menu, const char* name, const QString& caption, std::function<void()> handler,
                                bool checkable) {
    auto* item = menu->addAction(caption);
    item->setObjectName(name);
    item->setCheckable(checkable);
    connect(item, &QAction::triggered, this, [this, handler = std::move(handler)] {
        handler();
        updateActions();
        solverHelp_->positionMayHaveChanged();
    });
    return item;
}

// Qt leaves the menu bar holding the keys after Escape closes a menu opened by its letter, so
// that the arrows drive a bar the player no longer sees; the table takes them back instead.
void MainWindow::giveKeysBackOnEscape(QMenu* menu) {
    // aboutToHide comes while the menu is still open, so the test waits for the event loop's next
    // turn, when popups and focus have settled.
    connect(menu, &QMenu::aboutToHide, this, [this] {
        QTimer::singleShot(0, this, [this] {
            if (QApplication::activePopupWidget()) return;
            const QWidget* focus = QApplication::focusWidget();
            // A command may have opened a dialog or moved the focus; the keys are taken only from
            // the bar or from nobody.
            if (focus && focus != menuBar()) return;
            activateWindow();
            table_->setFocus(Qt::OtherFocusReason);
        });
    });
}

void MainWindow::createMenus() {
    engine::Table& table = model_.table;
    auto rule = [&table](void (engine::Table::*command)()) { return [&table, command] { (table.*command)(); }; };
    auto deal = [this](NewGame command) { return [this, command] { model_.dealNew(command); }; };

    QMenu* file = menuBar()->addMenu("&File");
    file->setObjectName("File1");
    giveKeysBackOnEscape(file);
    addCommand(file, "Opencardset1", "&Open cardset", [this] { Opencardset1Click(); });
    addCommand(file, "SaveSettings1", "&Save settings", [this] { SaveSettings1Click(); });
    file->addSeparator();
    addCommand(file, "Exit1", "E&xit", [this] { close(); });

    QMenu* gameMenu = menuBar()->addMenu("&Game");
    gameMenu->setObjectName("Game1");
    giveKeysBackOnEscape(gameMenu);
    addCommand(gameMenu, "Restart1", "&Restart", deal(NewGame::Restart));
    Undo1 = addCommand(gameMenu, "Undo1", "&Undo", [this] { Undo1Click(); });
    Undo1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    Redo1 = addCommand(gameMenu, "Redo1", "R&edo", [this] { model_.table.Redo1Click(); });
    Redo1->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    // "&Highscore list" has the H already: a second one would only move between the two.
    Hint1 = addCommand(gameMenu, "Hint1", "Hi&nt", [this] { solverHelp_->Hint1Click(); });
    Hint1->setShortcut(QKeySequence(Qt::Key_H));
    gameMenu->addSeparator();
    Klondike1 = addCommand(gameMenu, "Klondike1", "&Klondike", deal(NewGame::Klondike), true);
    Quatro1 = addCommand(gameMenu, "Quatro1", "&Quatro", deal(NewGame::Quatro), true);
    gameMenu->addSeparator();
    AutoFinish1 = addCommand(gameMenu, "AutoFinish1", "&Auto finish", rule(&engine::Table::AutoFinish1Click));
    Highscorelist1 =
        addCommand(gameMenu, "Highscorelist1", "&Highscore list", [this] { highScoreWindow().showList(); });
    gameMenu->addSeparator();
    addCommand(gameMenu, "SelectDeal1", "Select &deal…", [this] { SelectDeal1Click(); });
    addCommand(gameMenu, "Statistics1", "&Statistics…", [this] { statisticsWindow().showStatistics(); });

    QMenu* options = menuBar()->addMenu("&Options");
    options->setObjectName("Options1");
    giveKeysBackOnEscape(options);
    QMenu* level = options->addMenu("&Level");
    level->setObjectName("Level1");
    // The submenu's own action is kept, so that disabling it in Quatro shuts off the whole
    // submenu. Menu and action share one name; action() asks for a QAction and so finds the
    // second.
    Level1 = level->menuAction();
    Level1->setObjectName("Level1");
    Easy1 = addCommand(level, "Easy1", "&Easy", rule(&engine::Table::Easy1Click), true);
    Medium1 = addCommand(level, "Medium1", "&Medium", rule(&engine::Table::Medium1Click), true);
    Hard1 = addCommand(level, "Hard1", "&Hard", rule(&engine::Table::Hard1Click), true);
    QMenu* score = options->addMenu("&Score");
    score->setObjectName("Score1");
    Score1 = score->menuAction();
    Score1->setObjectName("Score1");
    None1 = addCommand(score, "None1", "N&one", rule(&engine::Table::None1Click), true);
    Normal1 = addCommand(score, "Normal1", "&Normal", rule(&engine::Table::Normal1Click), true);
    Vegas1 = addCommand(score, "Vegas1", "&Vegas", rule(&engine::Table::Vegas1Click), true);
    score->addSeparator();
    Timed1 = addCommand(score, "Timed1", "&Timed", rule(&engine::Table::Timed1Click), true);
    Dragndrop1 = addCommand(options, "Dragndrop1", "&Drag 'n drop", rule(&engine::Table::Dragndrop1Click), true);
    QMenu* colours = options->addMenu("&Colors");
    colours->setObjectName("Colors1");
    addCommand(colours, "Background1", "&Background", [this] { Background1Click(); });
    addCommand(colours, "Cardselect1", "&Cardselect", [this] { Cardselect1Click(); });
    Amigacolors1 = addCommand(
        options, "Amigacolors1", "&Amiga colors", [this] { Amigacolors1Click(); }, true);
    options->addSeparator();
    // Builds a handler for one Boolean preference, picked by member pointer. It changes a copy and
    // passes that to usePreferences, so the model and the table learn of the change together.
    auto flip = [this](bool Preferences::*option) {
        return [this, option] {
            Preferences changed = model_.preferences();
            changed.*option = !(changed.*option);
            // Flipping the fitting either way also records the window's present size, which
            // chooseDisplayClass reads at a start with fitting on.
            if (option == &Preferences::fitTableToWindow) changed.window = windowSize();
            usePreferences(changed);
        };
    };
    FitTable1 = addCommand(options, "FitTable1", "&Fit table to window", flip(&Preferences::fitTableToWindow), true);
    ShowWinnable1 = addCommand(options, "ShowWinnable1", "Show if &winnable", flip(&Preferences::showIfWinnable), true);
    WinnableOnly1 =
        addCommand(options, "WinnableOnly1", "Winnable deals &only", flip(&Preferences::winnableDealsOnly), true);
    ShowDealNumber1 =
        addCommand(options, "ShowDealNumber1", "Show deal &number", flip(&Preferences::showDealNumber), true);
    ResumeGame1 = addCommand(options, "ResumeGame1", "&Resume game at start", flip(&Preferences::resumeGame), true);

    QMenu* music = menuBar()->addMenu("&Music");
    music->setObjectName("Music1");
    giveKeysBackOnEscape(music);
    Musicon1 = addCommand(
        music, "Musicon1", "M&usic on", [this] { music_.Musicon1Click(); }, true);
    Soundon1 = addCommand(
        music, "Soundon1", "&Sound on", [this] { Soundon1Click(); }, true);
    addCommand(music, "Nextsong1", "&Next song", [this] { music_.Nextsong1Click(); });
    addCommand(music, "Previoussong1", "&Previous song", [this] { music_.Previoussong1Click(); });
    addCommand(music, "Midiplaylist1", "Music &playlist", [this] { Midiplaylist1Click(); });

    QMenu* help = menuBar()->addMenu("&Help");
    help->setObjectName("Help1");
    giveKeysBackOnEscape(help);
    addCommand(help, "Help2", "&Help", [this] { Help2Click(); });
    addCommand(help, "AboutKlondike1", "&About Klondike", [this] { AboutKlondike1Click(); });
}

void MainWindow::createStatusBar() {
    statusBar()->setObjectName("StatusBar1");
    statusBar()->setSizeGripEnabled(false);
    for (const Panel& panel : kPanels) {
        auto* label = new QLabel(panel.text, this);
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        // The last panel, the song's name, reaches to the end of the bar, so a long name shows whole.
        const bool last = &panel == &kPanels[std::size(kPanels) - 1];
        if (last) {
            label->setMinimumWidth(panel.width);
        } else {
            label->setFixedWidth(panel.width);
        }
        statusBar()->addWidget(label, last ? 1 : 0);
        // A value panel is read with its caption's words, as "350, Score".
        if (panel.text[0] == '\0' && !panels_.empty()) {
            label->setAccessibleDescription(panels_.back()->text().remove(':').trimmed());
        }
        panels_.push_back(label);
    }
}

// Every check mark and enabled state comes from the options record, here and nowhere else.
void MainWindow::updateActions() {
    const auto& s = model_.settings;
    const bool klondike = engine::isKlondike(s);
    Klondike1->setChecked(klondike);
    Quatro1->setChecked(!klondike);
    // A level mark only for its own letter, though any other letter plays as Medium.
    Easy1->setChecked(s.LevelSetting() == engine::Level::Easy);
    Medium1->setChecked(s.LevelSetting() == engine::Level::Medium);
    Hard1->setChecked(s.LevelSetting() == engine::Level::Hard);
    None1->setChecked(s.ScoreSetting() == engine::ScoreMode::None);
    Normal1->setChecked(engine::normalChecked(s));
    Vegas1->setChecked(engine::vegasChecked(s));
    Timed1->setChecked(engine::timedChecked(s));
    Dragndrop1->setChecked(engine::dragAndDropInput(s));
    Amigacolors1->setChecked(engine::amigaColoursOn(s));
    const Preferences& own = model_.preferences();
    FitTable1->setChecked(own.fitTableToWindow);
    ShowWinnable1->setChecked(own.showIfWinnable);
    WinnableOnly1->setChecked(own.winnableDealsOnly);
    ShowDealNumber1->setChecked(own.showDealNumber);
    ResumeGame1->setChecked(own.resumeGame);
    Soundon1->setChecked(engine::soundOn(s));
    Musicon1->setChecked(music_.musicOn());
    // Quatro greys these out; the items of Level and Score go with their submenus. Undo and Redo
    // are not set here but in gestureEnded.
    for (QAction* klondikeOnly : {AutoFinish1, Highscorelist1, Level1, Score1, Dragndrop1}) {
        klondikeOnly->setEnabled(klondike);
    }
}

QAction* MainWindow::action(const QString& name) const {
    // The search goes by the object names addCommand sets, so renaming an item there breaks
    // lookups by name without a compile error.
    return findChild<QAction*>(name);
}

QString MainWindow::panelText(int panel) const {
    return panels_.at(static_cast<std::size_t>(panel))->text();
}

// The colour depends on both the options and the loaded set, so this has to run again after a
// change to either.
void MainWindow::applyTableColour() {
    table_->setTableColour(windowColour(model_.settings, model_.pictures.colours()));
}

// Goes together with applyTableColour: a new table colour or a new set needs both, or the
// pictures' corners keep the former colour.
void MainWindow::RecolourCorners() {
    const auto& set = model_.pictures.colours();
    model_.pictures.RecolourCorners(windowColour(model_.settings, set), model_.settings.TableColour());
    table_->update();
}

bool MainWindow::useCardSet(const std::string& path) {
    const bool isSet = model_.pictures.load(path);
    model_.table.setCardSetLoaded(true);
    // Only after the load do the pictures answer with the new set's colours, which this step and
    // the next both use.
    RecolourCorners();
    applyTableColour();
    table_->update();
    return isSet;
}

// The game in progress goes on with the new pictures; the choice is kept in the options,
// which only File > Save settings writes.
void MainWindow::Opencardset1Click() {
    const std::string path = chooseCardSet();
    if (path.empty()) return;
    // The name goes to the options first: a path they cannot hold ends here, with the present
    // pictures still on the table.
    if (!model_.settings.setCardSetName(path)) {
        platform::showMessage(messages::kCardSetPathTooLong, messages::kSystemErrorCaption);
        return;
    }
    useCardSet(path);
}

void MainWindow::SaveSettings1Click() {
    SaveSettings(model_.settings, startupFolder_);
}

void MainWindow::Background1Click() {
    QColor colour = colourOfPacked(model_.settings.TableColour());
    if (!chooseColour(colour)) return;
    model_.settings.setTableColour(packedOf(colour));
    applyTableColour();
    RecolourCorners();
}

void MainWindow::Cardselect1Click() {
    QColor colour = colourOfPacked(model_.settings.SelectColour());
    if (chooseColour(colour)) model_.settings.setSelectColour(packedOf(colour));
}

void MainWindow::Amigacolors1Click() {
    model_.settings.setAmigaColours(engine::flipped(model_.settings.AmigaColours()));
    if (model_.pictures.colours().kind == cardset::Variant::Amiga) {
        applyTableColour();
        RecolourCorners();
    }
}

void MainWindow::Undo1Click() {
    model_.table.Undo1Click();
}

// The help page of the start folder; nothing at all when it is missing.
void MainWindow::Help2Click() {
    platform::showHelpFile(QString::fromStdString(startupFolder_.DataFilePath(kHelpFile)), this);
}

void MainWindow::AboutKlondike1Click() {
    if (!About_) {
        About_ = new About(QString::fromStdString(startupFolder_.DataFilePath(kHelpFile)),
                           QString::fromStdString(startupFolder_.path()), this);
    }
    About_->exec();
}

HighScore& MainWindow::highScoreWindow() {
    if (!HighScore_) HighScore_ = new HighScore(highScores_, startupFolder_, this);
    return *HighScore_;
}

EndGame& MainWindow::endGame() {
    if (!EndGame_) EndGame_ = new EndGame(*environment_.effects, startupFolder_.DataFilePath(kEndGameSoundFile), this);
    return *EndGame_;
}

// The first song waits for the window: the sound device and the synthesiser load after it
// is on the screen.
void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Show events come again when a hidden window returns; without this test startSoon would be
    // called each time.
    if (shownOnce_) return;
    shownOnce_ = true;
    music_.startSoon();
}

midi1& MainWindow::playlistEditor() {
    if (!midi1_) midi1_ = new midi1(startupFolder_, this);
    return *midi1_;
}

void MainWindow::Midiplaylist1Click() {
    midi1& editor = playlistEditor();
    // A false answer leaves the playlist alone. Otherwise the entries and StartSong are read from
    // the editor, which outlives its edit call.
    if (!editor.edit(music_.playlist())) return;
    music_.usePlaylist(editor.entries(), editor.StartSong);
}

// Changes the option alone; the check mark follows in addCommand's wrapper, so a direct call
// leaves the mark as it was.
void MainWindow::Soundon1Click() {
    model_.settings.setSoundOn(engine::flipped(model_.settings.SoundOn()));
}

// The text is more than display: klondikeWon reads this panel and the time panel back to rank the
// result.
void MainWindow::showScore(const std::string& text) {
    panels_[kScorePanel]->setText(QString::fromStdString(text));
}
void MainWindow::showTime(const std::string& text) {
    panels_[kTimePanel]->setText(QString::fromStdString(text));
}

// A running clock keeps its second: only a stopped clock starts.
void MainWindow::startClock() {
    if (!Timer2.isActive()) Timer2.start();
}

void MainWindow::stopClock() {
    Timer2.stop();
}

// The argument is not needed, as both updates read the variant from the options, which must
// already name the new one when the call comes.
void MainWindow::variantSwitched(bool) {
    updateStatusBar();
    updateActions();
}

// Quatro shows the bar only for the help the player asked for, without Klondike's panels.
void MainWindow::updateStatusBar() {
    const bool klondike = engine::isKlondike(model_.settings);
    for (QLabel* panel : panels_) panel->setVisible(klondike);
    statusBar()->setVisible(model_.table.state().DisplayClass != 1 && (klondike || solverHelp_->wantsBar()));
}

void MainWindow::gestureEnded(bool undoAvailable) {
    Undo1->setEnabled(undoAvailable);
    Redo1->setEnabled(model_.table.canRedo());
}

// A deal found in the background comes after the command's own update.
void MainWindow::gameDealt() {
    table_->hideKeyboardMark();
    updateTitle();
    updateActions();
}

void MainWindow::SelectDeal1Click() {
    const auto number = chooseDealNumber(model_.table.state().DealNumber);
    if (number) model_.selectDeal(*number);
}

void MainWindow::updateTitle() {
    QString title = kCaption;
    if (model_.preferences().showDealNumber) title += QString("– deal %1").arg(model_.table.state().DealNumber);
    setWindowTitle(title);
}

StatisticsWindow& MainWindow::statisticsWindow() {
    if (!Statistics_) Statistics_ = new StatisticsWindow(*tallyLink_, environment_.workArea, this);
    return *Statistics_;
}

void MainWindow::usePreferences(const Preferences& changed) {
    // The model comes first, and the table is then set from what the model holds rather than from
    // the argument.
    model_.changePreferences(changed);
    table_->setFitToWindow(model_.preferences().fitTableToWindow);
    updateTitle();
}

WindowSize MainWindow::windowSize() const {
    // A maximised window gives the size it would return to, so a 900 by 700 window is kept as 900,
    // 700, true, not at the screen's size. Where Qt has no valid normal geometry yet, the current
    // one serves.
    const QRect normal = normalGeometry().isValid() ? normalGeometry() : geometry();
    return {normal.width(), normal.height(), isMaximized()};
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Only a start with a fitted table uses the kept size, so only then is it refreshed here.
    if (model_.preferences().fitTableToWindow) {
        Preferences changed = model_.preferences();
        changed.window = windowSize();
        model_.changePreferences(changed);
    }
    // main normally leaves through _Exit, which runs no destructors, so the model has to finish
    // its work here and not in a destructor.
    model_.quit();
    QMainWindow::closeEvent(event);
}

void MainWindow::quatroRefused() {
    platform::showMessage(messages::kScreenTooSmall, messages::kSystemErrorCaption);
}

// A result good enough for the ten best opens the list for the player's name, without
// waiting; any other won game ends with the end-game screen.
void MainWindow::klondikeWon(bool highScoreEligible) {
    if (highScoreEligible) {
        // The ranking reads the panel texts, so showScore and showTime must have put up the final
        // values first. No row means the result found no place, and the end-game screen follows.
        const auto row =
            highScores_.RankGameResult(panelText(kScorePanel).toStdString(), panelText(kTimePanel).toStdString());
        if (row) {
            highScoreWindow().showNameEntry(*row);
            return;
        }
    }
    showEndGame();
}

void MainWindow::quatroWon() {
    showEndGame();
}

// A player at the keys closes it with them; the ring goes with the game that was won.
void MainWindow::showEndGame() {
    // Set before exec(), which returns only when the screen is closed, and asked while the
    // keyboard mark may still show, since the last line hides it.
    endGame().setClosedByKeys(table_->keyboardMarkShown());
    endGame().exec();
    table_->hideKeyboardMark();
}

}  // namespace game
