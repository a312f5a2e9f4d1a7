#pragma once
// Starting the card-set viewer on a file and waiting until the artist closes it.
#include <QString>
#include <QStringList>

namespace converter {

// Where the viewer is looked for, in order: the folder that was current when the
// converter started, the converter's own folder, then PATH.
QStringList viewerCandidates(const QString& startFolder, const QString& programFolder);

// Runs the first candidate that starts, with `cardSetPath` as its one argument, and keeps
// the event loop running (so windows repaint) until it ends. False when none started.
bool runViewerAndWait(const QStringList& candidates, const QString& cardSetPath);

}  // namespace converter
