#pragma once
// The window test classes, each in its own file: each function runs its class through
// QTest::qExec and returns what that returns.

int runAboutBoxTests(int argc, char** argv);
int runCatalogTests(int argc, char** argv);
int runConverterWindowTests(int argc, char** argv);
int runEndGameTests(int argc, char** argv);
int runGameWindowTests(int argc, char** argv);
int runHighScoreWindowTests(int argc, char** argv);
int runHintTests(int argc, char** argv);
int runKeyboardTests(int argc, char** argv);
int runMusicTests(int argc, char** argv);
int runOpenBestandTests(int argc, char** argv);
int runPicturesTests(int argc, char** argv);
int runPlatformQtTests(int argc, char** argv);
int runStatisticsTests(int argc, char** argv);
int runViewerWindowTests(int argc, char** argv);
