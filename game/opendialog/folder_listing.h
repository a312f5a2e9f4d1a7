#pragma once
// What the open dialog's drive, folder and file lists show, read from the file system.
#include <QString>
#include <QStringList>

namespace game {

// The root paths of the mounted volumes, sorted.
QStringList driveRoots();

// The root path of the volume that holds `folder`.
QString driveOf(const QString& folder);

// The absolute paths from the root down to `folder` itself.
QStringList folderChain(const QString& folder);

// The absolute paths of the folder's visible subfolders, sorted without regard to case.
QStringList subfoldersOf(const QString& folder);

// The bare names of the folder's card-set files, "*.vxc" and "*.vexa" in any letter case,
// sorted without regard to case.
QStringList cardSetFilesIn(const QString& folder);

}  // namespace game
