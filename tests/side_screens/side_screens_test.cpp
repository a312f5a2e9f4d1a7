/*
 * Runs three test classes in turn under one QApplication and exits with 1 on failure.
 */
#include <QApplication>

#include "side_screens_tests.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    int failures = runPicturesTests(argc, argv);
    failures += runEndGameTests(argc, argv);
    failures += runAboutBoxTests(argc, argv);
    return failures == 0 ? 0 : 1;
}
