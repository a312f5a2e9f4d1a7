/*
 * Collects the executable viewer paths without repeats, then tries them in order and holds the
 * caller in a nested event loop while the one that started runs.
 */
#include "converter/window/viewer_launcher.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace converter {

namespace {
constexpr const char* kViewerName = "showvxc";
}

QStringList viewerCandidates(const QString& startFolder, const QString& programFolder) {
    QStringList candidates;
    for (const QString& folder : {startFolder, programFolder}) {
        const QString path = QDir(folder).filePath(kViewerName);
        if (QFileInfo(path).isExecutable() && !candidates.contains(path)) candidates << path;
    }
    const QString onPath = QStandardPaths::findExecutable(kViewerName);
    if (!onPath.isEmpty() && !candidates.contains(onPath)) candidates << onPath;
    return candidates;
}

bool runViewerAndWait(const QStringList& candidates, const QString& cardSetPath) {
    for (const QString& program : candidates) {
        QProcess viewer;
        // An argument list, never a shell: a path with blanks arrives as one argument.
        viewer.start(program, {cardSetPath});
        // A file that passed the executable check can still fail to start, so the next candidate
        // gets its turn.
        if (!viewer.waitForStarted()) continue;
        QEventLoop loop;
        QObject::connect(&viewer, &QProcess::finished, &loop, &QEventLoop::quit);
        // A viewer that ended during waitForStarted has already sent its finished signal; entering
        // the loop then would wait forever.
        if (viewer.state() != QProcess::NotRunning) loop.exec();
        return true;
    }
    return false;
}

}  // namespace converter
