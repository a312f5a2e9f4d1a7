#pragma once
// What the open dialog's drive, folder and file lists show, read from the file system.
// Folders and files are given as their bytes (see platform/qt/shown_text.h).
#include <QString>
#include <QStringList>
#include <optional>
#include <string>
#include <vector>

namespace cardsetdialog {

// The root paths of the mounted volumes, sorted.
QStringList driveRoots();

// The player's own data folder, where the installed game keeps its card sets, when it is
// there. It lies below a hidden folder, which the folder list does not show.
std::optional<std::string> playerDataFolder();

// The root path of the volume that holds `folder`.
QString driveOf(const std::string& folder);

// `folder` as an absolute path without "." or ".." parts or a trailing separator.
std::string absoluteFolder(const std::string& folder);

// The absolute paths from the root down to `folder` itself.
std::vector<std::string> folderChain(const std::string& folder);

// The absolute paths of the folder's visible subfolders, sorted as shown without regard
// to case.
std::vector<std::string> subfoldersOf(const std::string& folder);

// The bare names of the folder's card-set files, "*.vxc" and "*.vexa" in any letter case,
// sorted as shown without regard to case.
std::vector<std::string> cardSetFilesIn(const std::string& folder);

// `name` in `folder`.
std::string pathIn(const std::string& folder, const std::string& name);

}  // namespace cardsetdialog
