/*
 * Answers from the file system at each call and keeps nothing in between. The folder functions
 * give whole paths, while cardSetFilesIn gives names the caller has to join to the folder.
 */
#include "game/opendialog/folder_listing.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

namespace game {

QStringList driveRoots() {
    QStringList roots;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        // A volume that is not ready, such as a drive without its disc, is left out.
        if (volume.isValid() && volume.isReady()) roots << volume.rootPath();
    }
    roots.removeDuplicates();
    roots.sort();
    return roots;
}

QString driveOf(const QString& folder) {
    return QStorageInfo(folder).rootPath();
}

QStringList folderChain(const QString& folder) {
    QStringList chain;
    QDir dir(QDir::cleanPath(QFileInfo(folder).absoluteFilePath()));
    // Each parent goes in front of the last, so "/a/b" gives "/", "/a", "/a/b"; cdUp fails at the
    // root and ends the loop.
    chain.prepend(dir.absolutePath());
    while (dir.cdUp()) chain.prepend(dir.absolutePath());
    return chain;
}

QStringList subfoldersOf(const QString& folder) {
    const QDir dir(folder);
    QStringList paths;
    for (const QString& name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase)) {
        paths << dir.absoluteFilePath(name);
    }
    return paths;
}

QStringList cardSetFilesIn(const QString& folder) {
    // Name filters match without regard to case unless QDir::CaseSensitive is given.
    return QDir(folder).entryList({"*.vxc", "*.vexa"}, QDir::Files, QDir::Name | QDir::IgnoreCase);
}

}  // namespace game
