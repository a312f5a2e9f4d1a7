// The one program of the window tests: `window_tests CLASS [QtTest options]` runs one test
// class in a fresh application, as QTEST_MAIN would, and returns what QtTest returns.
#include <QApplication>
#include <cstdio>
#include <string_view>

#include "tests/windows/test_classes.h"

namespace {

struct TestClass {
    std::string_view name;
    int (*run)(int argc, char** argv);
};

constexpr TestClass kTestClasses[] = {
    {"AboutBoxTest", runAboutBoxTests},
    {"CatalogTest", runCatalogTests},
    {"ConverterWindowTest", runConverterWindowTests},
    {"EndGameTest", runEndGameTests},
    {"GameWindowTest", runGameWindowTests},
    {"HighScoreWindowTest", runHighScoreWindowTests},
    {"HintTest", runHintTests},
    {"KeyboardTest", runKeyboardTests},
    {"MusicTest", runMusicTests},
    {"OpenBestandTest", runOpenBestandTests},
    {"PicturesTest", runPicturesTests},
    {"PlatformQtTest", runPlatformQtTests},
    {"StatisticsTest", runStatisticsTests},
    {"ViewerWindowTest", runViewerWindowTests},
};

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    application.setAttribute(Qt::AA_Use96Dpi, true);
    if (argc >= 2) {
        for (const TestClass& testClass : kTestClasses) {
            if (testClass.name != argv[1]) continue;
            // QtTest reads the options after the class name, and the program's name before them.
            argv[1] = argv[0];
            return testClass.run(argc - 1, argv + 1);
        }
    }
    std::fprintf(stderr, "usage: %s CLASS [QtTest options]; the classes:\n", argv[0]);
    for (const TestClass& testClass : kTestClasses) {
        std::fprintf(stderr, "  %.*s\n", static_cast<int>(testClass.name.size()), testClass.name.data());
    }
    return 2;
}
