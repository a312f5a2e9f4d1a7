// The music as the player meets it: the song order, the failures and their messages, the
// Music menu and the playlist editor, on real songs played by the real players.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "game/session/music_control.h"
#include "game/side_screens/playlist_editor.h"
#include "game/window/main_window.h"
#include "platform/message.h"
#include "platform/qt/window_thread.h"
#include "tests/support/current_folder.h"
#include "tests/support/shown_messages.h"
#include "tests/support/text_fit.h"
#include "tests/windows/test_classes.h"

using game::MusicControl;

namespace {

// The folder with chime.mid and chime.mp3, set by the build as a string literal. song() copies
// from it, so the tests play copies in their own folder.
const QString kChime = QStringLiteral(VADI_TEST_SONGS);

// A music control with a song panel and a count of songs started.
struct Music {
    // control comes last because its initialiser uses settings and window and its callback writes
    // panel and started. Those must be built before it and outlive it, and destruction in reverse
    // order keeps that true at the end of a test.
    engine::SettingsRecord settings;
    QString panel;
    int started = 0;
    QObject window;
    MusicControl control{settings,
                         {[this](const std::string& song) {
                              // An empty name clears the panel when the music stops, so it does
                              // not count. started thus counts songs named, including one that is
                              // skipped while it still loads.
                              panel = QString::fromStdString(song);
                              if (!song.empty()) ++started;
                          },
                          [] {}},
                         platform::postTo(&window)};
    // Begins in silence, so a test sees only the states its own calls bring about; the start-up
    // test sets Midi itself.
    Music() { settings.setMusicState(engine::MusicState::Off); }
};

// toStdString gives UTF-8, so a path that is not valid text cannot pass through here unchanged.
// The test with the Latin-1 name builds its Playlist from raw bytes instead.
game::Playlist entries(QStringList paths) {
    game::Playlist result;
    for (const QString& path : paths) result.push_back(path.toStdString());
    return result;
}

// A named pipe that no writer opens. A reader still waiting on it after 20 s, or when the
// pipe goes, is let go by a writer that comes and closes at once, so that a player that
// waits fails its test instead of hanging the run.
class NamedPipe {
public:
    explicit NamedPipe(const QString& path) : path_(QFile::encodeName(path)) {
        ::mkfifo(path_.constData(), 0600);
        // The thread starts in the constructor's body, when the mutex, the condition and both
        // flags already exist, since it uses them at once.
        watchdog_ = std::thread([this] {
            std::unique_lock lock(mutex_);
            // wait_for gives back the value of leaving_: false means the 20 s ran out, true means
            // the destructor woke the thread early. Only in the first case is a reader looked for
            // and waitedOn_ set.
            if (!going_.wait_for(lock, std::chrono::seconds(20), [this] { return leaving_; })) {
                waitedOn_ = letReaderGo();
            }
        });
    }
    ~NamedPipe() {
        {
            // The flag changes under the mutex so that the watchdog cannot check it, miss the
            // change and then sleep through the notice for the rest of its 20 s.
            const std::lock_guard lock(mutex_);
            leaving_ = true;
        }
        going_.notify_one();
        watchdog_.join();
        // Runs after the join, for a reader that came to wait before the watchdog's time was up.
        // With the thread gone, no lock is needed.
        letReaderGo();
    }
    bool waitedOn() {
        const std::lock_guard lock(mutex_);
        return waitedOn_;
    }

private:
    // A writer can open the pipe without waiting only while a reader has it open.
    bool letReaderGo() const {
        // With O_NONBLOCK, opening a pipe for writing fails at once if no process has it open for
        // reading. Success therefore proves there was a reader, and it also ends that reader's
        // wait in open; the close that follows gives it end of file.
        const int writer = ::open(path_.constData(), O_WRONLY | O_NONBLOCK);
        if (writer < 0) return false;
        ::close(writer);
        return true;
    }

    QByteArray path_;
    std::mutex mutex_;
    std::condition_variable going_;
    bool leaving_ = false;
    bool waitedOn_ = false;
    std::thread watchdog_;
};

// The texts from top to bottom, so one comparison checks both the content and the order of the
// list.
QStringList rows(const QListWidget& list) {
    QStringList result;
    for (int row = 0; row < list.count(); ++row) result << list.item(row)->text();
    return result;
}

}  // namespace

// Qt Test runs each private slot as a test, with init before it and cleanup after it, and does so
// again for every row of a _data slot. Each run thus has an empty folder of its own. Q_OBJECT in a
// .cpp file needs the generated music_test.moc included at the end.
class MusicTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> folder_;
    // Declared after folder_ and reset before it, so that it ends while the folder still exists.
    std::optional<fixture::CurrentFolder> current_;

    QString file(const QString& name) const { return folder_->filePath(name); }
    // Copies the chime on the first call for a name and afterwards only returns the path, so a
    // test may ask for the same song twice.
    QString song(const QString& name) const {
        const QString path = file(name);
        if (!QFile::exists(path)) {
            // The last character picks the format: "b.mp3" ends in 3 and becomes a copy of
            // chime.mp3, while "a.mid" becomes a copy of chime.mid.
            const QString source = kChime + (name.endsWith("3") ? "/chime.mp3" : "/chime.mid");
            QFile::copy(source, path);
        }
        return path;
    }
    void writeText(const QString& name, const QByteArray& bytes) {
        QFile out(file(name));
        // QVERIFY returns from this helper only. A failed open marks the test as failed, but the
        // caller runs on.
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }

private slots:
    void init() {
        folder_ = std::make_unique<QTemporaryDir>();
        current_.emplace(folder_->path().toStdString());
    }
    void cleanup() {
        current_.reset();
        // Byte by byte: Qt cannot name a file whose name is not text in the locale.
        std::filesystem::remove_all(QFile::encodeName(folder_->path()).toStdString());
        folder_.reset();
    }

    // With one song the step after the end wraps from 0 back to 0, so CurrentSong cannot show the
    // repeat. The second count in started does: one for the first play, two for the next.
    void aOneSongListPlaysAgainFromTheTop() {
        Music music;
        music.control.usePlaylist(entries({song("a.mid")}), 0);
        QCOMPARE(music.settings.MusicState(), engine::MusicState::Midi);
        QCOMPARE(music.panel, QString("a"));
        QTRY_COMPARE_WITH_TIMEOUT(music.started, 2, 15000);
        QCOMPARE(music.control.CurrentSong, 0);
        QCOMPARE(music.settings.MusicState(), engine::MusicState::Midi);
    }

    // The state follows the kind of the current song, so moving from a.mp3 to b.mid must also
    // change it from Mp3 to Midi.
    void anMp3SongThatEndsGivesWayToTheNext() {
        Music music;
        music.control.usePlaylist(entries({song("a.mp3"), song("b.mid")}), 0);
        QCOMPARE(music.settings.MusicState(), engine::MusicState::Mp3);
        QTRY_COMPARE_WITH_TIMEOUT(music.control.CurrentSong, 1, 15000);
        QCOMPARE(music.settings.MusicState(), engine::MusicState::Midi);
        QCOMPARE(music.panel, QString("b"));
    }

    void aMidiSongCutOffByNextSkipsNoSecondSong() {
        Music music;
        music.control.usePlaylist(entries({song("a.mid"), song("b.mid"), song("c.mid")}), 0);
        // The song must have finished loading before Next is clicked, or there would be no play to
        // cut off; that other case is the next test.
        QTRY_VERIFY_WITH_TIMEOUT(!music.control.songLoading(), 10000);
        music.control.Nextsong1Click();
        QCOMPARE(music.control.CurrentSong, 1);
        // Time for the notice of the cut-off song to arrive. If it were taken for a natural end,
        // the index would go on to 2 and started to 3. The wait has to stay shorter than the song,
        // whose own end would move the index too.
        QTest::qWait(600);
        QCOMPARE(music.control.CurrentSong, 1);
        QCOMPARE(music.started, 2);
        // The flag must be used up by now. If it were still set, it would swallow the real end of
        // b.mid and the music would stop there.
        QVERIFY(!music.control.SuppressNotify);
        QCOMPARE(music.settings.MusicState(), engine::MusicState::Midi);
    }

    // No play was cut off, so no notice comes for SuppressNotify to swallow: the end of the
    // song that does play moves the music on.
    void aSongSkippedWhileItLoadsLeavesTheNextEndToMoveOn() {
        Music music;
        music.control.usePlaylist(entries({song("a.mid"), song("b.mid")}), 0);
        // Checks that the click below really comes during loading; without this the test could
        // pass on the wrong path.
        QVERIFY(music.control.songLoading());
        music.control.Nextsong1Click();
        QVERIFY(!music.control.SuppressNotify);
        QTRY_COMPARE_WITH_TIMEOUT(music.control.CurrentSong, 0, 15000);
        // The three starts are a.mid, b.mid through Next, and a.mid again when b.mid ends and the
        // index wraps from 1 to 0.
        QCOMPARE(music.started, 3);
        QCOMPARE(music.settings.MusicState(), engine::MusicState::Midi);
    }

    // PlayCurrentSong names the song and returns; the song loads while the window goes on,
    // and a failure to load says so when it comes.
    void theSongIsNamedAtOnceAndLoadsWhileTheWindowGoesOn() {
        writeText("words.mid", "some words, no music");
        Music music;
        platform::MessageRecorder recorder;
        music.control.usePlaylist(entries({file("words.mid")}), 0);
        // The state is already Midi although the file holds only words: it is set before the
        // content has been judged, and goes back to Off when loading fails.
        QCOMPARE(music.settings.MusicState(), engine::MusicState::Midi);
        QCOMPARE(music.panel, QString("words"));
        QVERIFY(music.control.songLoading());
        QVERIFY(recorder.messages().empty());
        // QTRY runs the event loop while it waits, which lets the failure posted to the window
        // arrive. Until then the recorder must be empty, as checked above.
        QTRY_COMPARE_WITH_TIMEOUT(fixture::shownMessages(recorder),
                                  QStringList{"VEXA's Klondike: Error 5: The file is not a MIDI file."}, 10000);
        QVERIFY(!music.control.songLoading());
        QCOMPARE(music.settings.MusicState(), engine::MusicState::Off);
    }

    void nextAndPreviousWrapAndDoNothingWithMusicOff() {
        Music music;
        const auto list = entries({song("a.mid"), song("b.mp3"), song("c.mid")});
        music.control.usePlaylist(list, 2);
        // From the last index, 2, Next wraps to 0, and Previous then wraps from 0 back to 2. The
        // MP3 at index 1 is never reached.
        music.control.Nextsong1Click();
        QCOMPARE(music.control.CurrentSong, 0);
        music.control.Previoussong1Click();
        QCOMPARE(music.control.CurrentSong, 2);
        // The click is a toggle: it turns the music off here, and the same call further down turns
        // it on again.
        music.control.Musicon1Click();
        QCOMPARE(music.settings.MusicState(), engine::MusicState::Off);
        QCOMPARE(music.panel, QString());
        const int started = music.started;
        music.control.Nextsong1Click();
        music.control.Previoussong1Click();
        QCOMPARE(music.control.CurrentSong, 2);
        // A start that came late through the event loop would show in the count within this wait.
        QTest::qWait(300);
        QCOMPARE(music.started, started);
        music.control.Musicon1Click();  // on again, from the same song
        QCOMPARE(music.settings.MusicState(), engine::MusicState::Midi);
        QCOMPARE(music.panel, QString("c"));
    }

    void aSongThatCannotPlayTurnsTheMusicOffWithItsMessage_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing") << "gone.mid"
                                 << "Error: Cound not find music file!!!";
        // The empty name stands for a blank playlist entry. The test passes it on as an empty
        // path, because file("") would name the temporary folder instead.
        QTest::newRow("empty line") << ""
                                    << "Error: Cound not find music file!!!";
        QTest::newRow("text as MIDI") << "words.mid"
                                      << "VEXA's Klondike: Error 5: The file is not a MIDI file.";
        QTest::newRow("text as MP3") << "words.mp3"
                                     << "System error: Error playing mp3 file !!";
        QTest::newRow("wave as MIDI") << "sound.wav"
                                      << "VEXA's Klondike: Error 5: The file is not a MIDI file.";
        QTest::newRow("named pipe as MIDI") << "pipe.mid"
                                            << "VEXA's Klondike: Error 4: The file cannot be read.";
        // The two pipe rows fail with the same kind of message as any file their player cannot
        // use; the point is that they fail without waiting for a writer.
        QTest::newRow("named pipe as MP3") << "pipe.mp3"
                                           << "System error: Error playing mp3 file !!";
        QTest::newRow("1 GB with a MIDI header") << "huge.mid"
                                                 << "VEXA's Klondike: Error 4: The file cannot be read.";
    }
    // The bad song is entry 1 and a playable one is entry 0. The music must stop at the bad entry
    // with a single message, not move on to the song that would play.
    void aSongThatCannotPlayTurnsTheMusicOffWithItsMessage() {
        QFETCH(QString, name);
        QFETCH(QString, message);
        writeText("words.mid", "some words, no music");
        writeText("words.mp3", "some words, no music");
        writeText("sound.wav", "RIFF\x24\0\0\0WAVEfmt ");
        writeText("huge.mid", "MThd\0\0\0\x06\0\0\0\x01\0\x60");
        // Grows the file to 1 << 30 = 1,073,741,824 bytes. The expected answer is that it cannot
        // be read, not that it is no MIDI file.
        QVERIFY(QFile::resize(file("huge.mid"), qint64(1) << 30));
        Music music;
        std::optional<NamedPipe> pipe;
        // The pipe must exist before usePlaylist starts to load it. Being declared after music, it
        // is destroyed first, so its destructor frees a reader that is still stuck before the
        // control goes.
        if (name.startsWith("pipe")) pipe.emplace(file(name));
        platform::MessageRecorder recorder;
        music.control.usePlaylist(entries({song("a.mid"), name.isEmpty() ? QString() : file(name)}), 1);
        QTRY_COMPARE_WITH_TIMEOUT(fixture::shownMessages(recorder), QStringList{message}, 15000);
        if (pipe) QVERIFY2(!pipe->waitedOn(), "the player waited for a writer to the pipe");
        QCOMPARE(music.settings.MusicState(), engine::MusicState::Off);
        QCOMPARE(music.panel, QString());
        QCOMPARE(music.control.CurrentSong, 1);
    }

    void startUpPlaysOnlyFromAPlaylistWithSongs_data() {
        QTest::addColumn<int>("kind");  // 0 none, 1 empty file, 2 a folder, 3 songs
        // The character behind the expected MusicState; the test turns it back into the enum with
        // braces. '1' also means that one song starts, '0' that none does.
        QTest::addColumn<char>("state");
        QTest::newRow("no file") << 0 << '0';
        QTest::newRow("empty file") << 1 << '0';
        QTest::newRow("unreadable") << 2 << '0';
        QTest::newRow("songs") << 3 << '1';
    }
    void startUpPlaysOnlyFromAPlaylistWithSongs() {
        QFETCH(int, kind);
        QFETCH(char, state);
        if (kind == 1) writeText("Playlist.ini", "");
        // A folder with the playlist's name exists but cannot be read as a file. Start-up must
        // stay quiet about it and leave it in place, which the last check confirms.
        if (kind == 2) QVERIFY(QDir(folder_->path()).mkdir("Playlist.ini"));
        if (kind == 3) writeText("Playlist.ini", (song("a.mid") + "\r\n").toUtf8());
        Music music;
        // Starts with music on, so the rows without songs prove that the state is really changed
        // to '0' and was not that from the beginning.
        music.settings.setMusicState(engine::MusicState::Midi);
        platform::MessageRecorder recorder;
        music.control.ReadPlaylist(game::StartupFolder(folder_->path().toStdString()));
        // Only queues the start: the count is still 0 on return and rises once the event loop has
        // run.
        music.control.startSoon();
        QCOMPARE(music.started, 0);  // not before the window shows
        QTest::qWait(100);
        QCOMPARE(music.started, state == '1' ? 1 : 0);
        QCOMPARE(music.settings.MusicState(), engine::MusicState{state});
        QVERIFY(recorder.messages().empty());
        if (kind == 2) QVERIFY(QFileInfo(file("Playlist.ini")).isDir());
    }

    // The song panel is 50 pixels wide, but as the last panel of the bar it reaches to the
    // bar's end, so a long name shows whole, right after "Now playing :".
    void aLongSongNameShowsWholeAfterNowPlaying() {
        const QString name = "Another evening tune";
        // Written before the window is built, since the window takes its playlist from this file.
        writeText("Playlist.ini", (song(name + ".mid") + "\r\n").toUtf8());
        platform::MessageRecorder recorder;
        game::MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Midiplaylist1Click does not return until the editor closes. The click on OK is therefore
        // queued first and runs inside the editor's own event loop; the other editor tests work
        // the same way.
        QTimer::singleShot(0, &window, [&] { window.playlistEditor().BitBtn6Click(); });
        window.Midiplaylist1Click();
        QTRY_VERIFY_WITH_TIMEOUT(!window.music().songLoading(), 10000);
        QCOMPARE(window.model().settings.MusicState(), engine::MusicState::Midi);
        QCOMPARE(window.panelText(5), name);

        QList<QLabel*> panels = window.statusBar()->findChildren<QLabel*>();
        // findChildren does not order its result by position, so the labels are sorted by their
        // left edge. Index 4 is then the heading and index 5 the song.
        std::sort(panels.begin(), panels.end(), [](QLabel* a, QLabel* b) { return a->x() < b->x(); });
        QCOMPARE(panels.size(), 6);
        QCOMPARE(panels[4]->text(), QString("Now playing :"));
        QCOMPARE(panels[5]->text(), name);
        QVERIFY(panels[5]->width() >= 50);
        // Joining the texts puts the names of any that are cut off into the failure message; an
        // empty string means there are none.
        QCOMPARE(fixture::textsNotShownWhole(*window.statusBar()).join("; "), QString());
    }

    void theMusicMenuHoldsItsFiveCommandsInOrder() {
        game::MainWindow window;
        const QMenu* music = window.menuBar()->findChild<QMenu*>("Music1");
        QVERIFY(music);
        // A separator would appear here as an extra empty caption, so the comparison also fixes
        // that the menu has none.
        QStringList captions;
        for (const QAction* item : music->actions()) captions << item->text();
        QCOMPARE(captions, (QStringList{"M&usic on", "&Sound on", "&Next song", "&Previous song", "Music &playlist"}));
    }

    void insertPutsTheChosenFilesAboveTheSelectedEntryInReverse() {
        game::midi1 editor(game::StartupFolder(folder_->path().toStdString()), nullptr);
        // Replaces the file dialog with a fixed choice, so that the test needs no one to answer
        // it.
        editor.chooseSongs = [] { return QStringList{"f0", "f1"}; };
        QTimer::singleShot(0, &editor, [&] {
            editor.InsertClick();  // nothing selected: not even the file dialog
            QCOMPARE(editor.list()->count(), 4);
            editor.list()->setCurrentRow(2);
            editor.InsertClick();
            editor.BitBtn6Click();
        });
        QVERIFY(editor.edit(entries({"e0", "e1", "e2", "e3"})));
        // The result is the same as putting each file in at row 2 in turn: f0 lands above e2, then
        // f1 above f0. The selection stays with e2, now at row 4, and OK starts from there.
        QCOMPARE(rows(*editor.list()), (QStringList{"e0", "e1", "f1", "f0", "e2", "e3"}));
        QCOMPARE(editor.list()->currentRow(), 4);
        QCOMPARE(editor.StartSong, 4);
    }

    void aDraggedEntryTakesTheIndexOfTheEntryItIsDroppedOn() {
        game::midi1 editor(game::StartupFolder(folder_->path().toStdString()), nullptr);
        QTimer::singleShot(0, &editor, [&] {
            QListWidget& list = *editor.list();
            // A drag takes two calls: ListBox1DragDrop while the dragged row is current, then
            // ListBox1EndDrag with the drop point in viewport coordinates, as visualItemRect gives
            // them.
            list.setCurrentRow(0);
            editor.ListBox1DragDrop();
            editor.ListBox1EndDrag(list.visualItemRect(list.item(2)).center());
            // Moving down, a goes from 0 to 2 and b and c close up. Moving up, d goes from 3 to 1
            // and c and a make room. Both times the entry ends at the index it was dropped on.
            QCOMPARE(rows(list), (QStringList{"b", "c", "a", "d"}));
            list.setCurrentRow(3);
            editor.ListBox1DragDrop();
            editor.ListBox1EndDrag(list.visualItemRect(list.item(1)).center());
            QCOMPARE(rows(list), (QStringList{"b", "d", "c", "a"}));
            // The point lies below the entries only while the four rows leave part of the viewport
            // empty.
            editor.ListBox1EndDrag(QPoint(5, list.viewport()->height() - 2));  // below the last entry
            QCOMPARE(rows(list), (QStringList{"b", "d", "c", "a"}));
            editor.BitBtn5Click();
        });
        QVERIFY(!editor.edit(entries({"a", "b", "c", "d"})));
    }

    void aDoubleClickStartsAtTheEntryOrStopsWithoutOne() {
        game::midi1 editor(game::StartupFolder(folder_->path().toStdString()), nullptr);
        QTimer::singleShot(0, &editor, [&] {
            QListWidget& list = *editor.list();
            QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(1)).center());
        });
        QVERIFY(editor.edit(entries({"a", "b", "c"})));
        QCOMPARE(editor.StartSong, 1);
        // The same editor is opened again after row 1 was double-clicked. The result -1 shows that
        // no selection is carried over, and edit still returns true, so the caller must be ready
        // for a negative start.
        QTimer::singleShot(0, &editor, [&] { editor.ListBox1DblClick(); });
        QVERIFY(editor.edit(entries({"a", "b", "c"})));
        QCOMPARE(editor.StartSong, -1);
        QTimer::singleShot(0, &editor, [&] { editor.BitBtn6Click(); });
        QVERIFY(editor.edit(entries({"a", "b", "c"})));
        // OK with nothing selected starts from the first song, unlike the double click without an
        // entry.
        QCOMPARE(editor.StartSong, 0);
    }

    void okOnTheEditorRestartsOrStopsTheMusic() {
        Music music;
        music.control.usePlaylist(entries({song("a.mid"), song("b.mid")}), 1);
        music.control.usePlaylist(music.control.playlist(), 0);  // OK at once
        QCOMPARE(music.control.CurrentSong, 0);
        QCOMPARE(music.panel, QString("a"));
        // An empty list with start -1 is what the editor can hand over after Clear. The index must
        // end at 0, not at -1.
        music.control.usePlaylist({}, -1);  // Clear, then OK
        QCOMPARE(music.settings.MusicState(), engine::MusicState::Off);
        QCOMPARE(music.control.CurrentSong, 0);
        QCOMPARE(music.panel, QString());
        QTest::qWait(300);
        // Only the two calls with songs count as starts, and nothing that was still loading may
        // start later.
        QCOMPARE(music.started, 2);
    }

    void saveThenCancelWritesTheFileButKeepsThePlaylist() {
        writeText("Playlist.ini", "one.mid\r\ntwo.mid\r\n");
        game::MainWindow window;
        QTimer::singleShot(0, &window, [&] {
            game::midi1& editor = window.playlistEditor();
            // takeItem gives the item to the caller, who must delete it.
            delete editor.list()->takeItem(0);
            editor.SaveClick();
            editor.BitBtn5Click();
        });
        window.Midiplaylist1Click();
        QFile saved(file("Playlist.ini"));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), QByteArray("two.mid\r\n"));
        // Save writes the list as the dialog shows it, but the control takes the list over only on
        // OK. After Cancel the file holds one song and the control still has two.
        QCOMPARE(window.music().playlist(), entries({"one.mid", "two.mid"}));
    }

    // Music > Music playlist > Save, then OK, on a song whose name is Latin-1: the file keeps
    // the path's bytes and the song plays.
    void aSongPathThatIsNoTextKeepsItsBytesThroughTheEditorAndPlays() {
        // Put together as bytes, because 0xE9 and 0xFC as used here are not valid UTF-8 and would
        // not survive a trip through QString in such a locale.
        const QByteArray path = QFile::encodeName(folder_->path()) + "/caf\xE9 m\xFCsic.mid";
        std::filesystem::copy_file((kChime + "/chime.mid").toStdString(), path.toStdString());
        writeText("Playlist.ini", path + "\r\n");
        game::MainWindow window;
        QTimer::singleShot(0, &window, [&] {
            game::midi1& editor = window.playlistEditor();
            // The list shows decoded text, from which the bytes may not be recoverable. The exact
            // match in the saved file shows that the editor does not rely on that text alone.
            QCOMPARE(editor.list()->item(0)->text(), QFile::decodeName(path));
            editor.SaveClick();
            editor.BitBtn6Click();
        });
        platform::MessageRecorder recorder;
        window.Midiplaylist1Click();
        QFile saved(file("Playlist.ini"));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), path + "\r\n");
        QCOMPARE(window.music().playlist(), game::Playlist{path.toStdString()});
        QTRY_VERIFY_WITH_TIMEOUT(!window.music().songLoading(), 10000);
        QCOMPARE(fixture::shownMessages(recorder), QStringList());
        QCOMPARE(window.model().settings.MusicState(), engine::MusicState::Midi);
    }

    void aSaveThatFailsSaysSoAndKeepsTheDialog() {
        // A folder that is not empty cannot be replaced by a file, so the save must fail, and its
        // content must still be there afterwards.
        QVERIFY(QDir(folder_->path()).mkpath("Playlist.ini/inside"));
        game::midi1 editor(game::StartupFolder(folder_->path().toStdString()), nullptr);
        platform::MessageRecorder recorder;
        QTimer::singleShot(0, &editor, [&] {
            editor.SaveClick();
            QVERIFY(editor.isVisible());
            QCOMPARE(rows(*editor.list()), (QStringList{"a", "b"}));
            editor.BitBtn5Click();
        });
        editor.edit(entries({"a", "b"}));
        QCOMPARE(fixture::shownMessages(recorder),
                 QStringList{"System error: Cannot create file " + file("Playlist.ini")});
        QVERIFY(QFileInfo(file("Playlist.ini/inside")).isDir());
    }
};

// qExec returns the number of failed tests, so 0 means success and the caller can use it as an
// exit code.
int runMusicTests(int argc, char** argv) {
    MusicTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "music_test.moc"
