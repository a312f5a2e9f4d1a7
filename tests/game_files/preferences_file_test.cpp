// "Preferences.ini": the player's own options read and written back, with every line the
// game does not know kept, and a file that cannot be read whole never written over.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "game/files/preferences_file.h"
#include "tests/support/temp_folder.h"

namespace {

using game::Preferences;
using game::PreferencesFile;
using game::PreferencesSave;

// Where nothing can be read, as with a missing file or a folder of that name, the result is an
// empty string. The last test relies on this when it compares the content before and after a save.
std::string contentOf(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

void write(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

TEST(PreferencesFile, AMissingFileGivesTheDefaultsAndASaveReadsBack) {
    const fixture::TempFolder folder;
    const game::StartupFolder start(folder.str());
    PreferencesFile file = PreferencesFile::read(start);
    // Reading without a file is no error: the object holds the defaults and can be saved from at
    // once.
    EXPECT_EQ(file.preferences(), Preferences());

    Preferences changed;
    changed.showDealNumber = true;
    changed.resumeGame = true;
    changed.fitTableToWindow = true;
    changed.window = game::WindowSize{2560, 1377, true};
    ASSERT_EQ(file.save(changed, start), PreferencesSave::Saved);
    // All eight keys are written, including the two left at their defaults, and each line ends in
    // a plain LF.
    EXPECT_EQ(contentOf(folder.file(game::kPreferencesFileName)),
              "show-deal-number=yes\nwinnable-deals-only=no\nshow-if-winnable=no\nfit-table-to-window=yes\n"
              "resume-game=yes\nwindow-width=2560\nwindow-height=1377\nwindow-maximised=yes\n");
    // A successful save also updates the object, so it need not be read again.
    EXPECT_EQ(file.preferences(), changed);
    EXPECT_EQ(PreferencesFile::read(start).preferences(), changed);
}

// Notes, keys of other versions and damaged lines stay where they are; a damaged value counts
// for nothing and the lines around it still do; the later of two lines wins.
TEST(PreferencesFile, EveryLineTheGameDoesNotUnderstandSurvivesARewrite) {
    const fixture::TempFolder folder;
    const game::StartupFolder start(folder.str());
    // The name differs in case from kPreferencesFileName, and the lines end in CR LF, to show what
    // a rewrite keeps and what it changes.
    write(folder.file("preferences.INI"),
          "# kept by hand\r\n"
          "show-deal-number=no\r\n"
          "winnable-deals-only=perhaps\r\n"
          "colour-theme=dark\r\n"
          "  fit-table-to-window = yes\r\n"
          "show-deal-number=yes\r\n"
          "a line of nothing\r\n"
          "window-width=1900\r\n"
          "window-height=12abc\r\n");
    PreferencesFile file = PreferencesFile::read(start);
    Preferences expected;
    // The second show-deal-number line overrides the first, and the spaces around the key and
    // value of fit-table-to-window do no harm. "perhaps" leaves winnable-deals-only at its
    // default, and "12abc" is no height, so the good width of 1900 gives no window by itself.
    expected.showDealNumber = true;
    expected.fitTableToWindow = true;
    EXPECT_EQ(file.preferences(), expected) << "no window without a height that counts";

    Preferences changed = file.preferences();
    changed.winnableDealsOnly = true;
    changed.window = game::WindowSize{1366, 705, false};
    ASSERT_EQ(file.save(changed, start), PreferencesSave::Saved);
    EXPECT_FALSE(std::filesystem::exists(folder.file(game::kPreferencesFileName)))
        << "the file of the folder is written, whatever the case of its name";
    // A line with a usable value is rewritten in its place: the width goes from 1900 to 1366, and
    // fit-table-to-window loses its spaces. A damaged line stays, and a good line for the same key
    // is added at the end, where it wins as the later of the two. Keys the file never had are
    // added there too, and CR LF becomes LF throughout.
    EXPECT_EQ(contentOf(folder.file("preferences.INI")),
              "# kept by hand\n"
              "show-deal-number=no\n"
              "winnable-deals-only=perhaps\n"
              "colour-theme=dark\n"
              "fit-table-to-window=yes\n"
              "show-deal-number=yes\n"
              "a line of nothing\n"
              "window-width=1366\n"
              "window-height=12abc\n"
              "winnable-deals-only=yes\n"
              "show-if-winnable=no\n"
              "resume-game=no\n"
              "window-height=705\n"
              "window-maximised=no\n");
    // The damaged height of 12abc is still in the file, so this read depends on the later line
    // with 705 taking over.
    EXPECT_EQ(PreferencesFile::read(start).preferences(), changed);
}

TEST(PreferencesFile, AFileThatCannotBeReadWholeOrWrittenIsLeftAsItIs) {
    // One good line, then a single line of 71,680 characters. The good line could be understood by
    // itself, but saving from it would lose the rest.
    const std::string longFile = "resume-game=yes\n" + std::string(70 * 1024, '#') + "\n";
    // prepare puts the folder into its state before anything is read, and start then makes the
    // StartupFolder the game would get. They are separate because some cases differ only in the
    // second.
    struct Case {
        const char* what;
        std::function<void(const fixture::TempFolder&)> prepare;
        std::function<game::StartupFolder(const fixture::TempFolder&)> start;
        PreferencesSave outcome;
    };
    // Refused is expected where the folder takes no saves or where something already stands under
    // the file's name that cannot be read whole. Failed is expected where the write itself has no
    // folder to go to.
    const Case cases[] = {
        {"a folder that refuses saves", [](const fixture::TempFolder&) {},
         [](const fixture::TempFolder& f) { return game::StartupFolder(f.str(), "no saves here"); },
         PreferencesSave::Refused},
        {"a file too long to read whole",
         [&](const fixture::TempFolder& f) { write(f.file(game::kPreferencesFileName), longFile); },
         [](const fixture::TempFolder& f) { return game::StartupFolder(f.str()); }, PreferencesSave::Refused},
        {"a folder in the file's place",
         [](const fixture::TempFolder& f) { std::filesystem::create_directory(f.file(game::kPreferencesFileName)); },
         [](const fixture::TempFolder& f) { return game::StartupFolder(f.str()); }, PreferencesSave::Refused},
        {"a folder that is gone", [](const fixture::TempFolder&) {},
         [](const fixture::TempFolder& f) { return game::StartupFolder(f.file("gone")); }, PreferencesSave::Failed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new folder for each case, so nothing a case prepared reaches the next one.
        const fixture::TempFolder folder;
        c.prepare(folder);
        const game::StartupFolder start = c.start(folder);
        PreferencesFile file = PreferencesFile::read(start);
        const std::string before = contentOf(folder.file(game::kPreferencesFileName));
        Preferences changed;
        // An option that is off by default, so the last check of the loop can tell whether an
        // unsuccessful save still changed the object.
        changed.showIfWinnable = true;
        EXPECT_EQ(file.save(changed, start), c.outcome);
        EXPECT_EQ(contentOf(folder.file(game::kPreferencesFileName)), before);
        EXPECT_FALSE(file.preferences().showIfWinnable);
    }
}

}  // namespace
