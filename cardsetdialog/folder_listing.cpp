/*
 * Lists mounted volumes, subfolders and card-set files for the open dialog. Paths travel as raw
 * bytes and become text only for sorting and for looking up a volume, so a name that is not valid
 * text can still be opened. Subfolders and files share one filtered and sorted directory walk.
 * Errors met while walking a folder are taken as codes and shorten the list instead of throwing.
 */
#include "cardsetdialog/folder_listing.h"

#include <QFile>
#include <QStorageInfo>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <system_error>
#include <utility>

#include "platform/data_folders.h"
#include "platform/find_file.h"
#include "platform/qt/shown_text.h"

namespace cardsetdialog {
namespace {

namespace fs = std::filesystem;

// The text must encode back to the very same bytes; a byte that was replaced in decoding makes the
// two differ.
bool decodable(const std::string& path) {
    return QFile::encodeName(platform::shownText(path)).toStdString() == path;
}

bool hidden(const std::string& name) {
    return !name.empty() && name.front() == '.';
}

bool isCardSetName(const std::string& name) {
    const auto endsWith = [&name](const std::string& suffix) {
        // The length is tested first: for a name shorter than the suffix the subtraction would
        // wrap and substr would throw.
        return name.size() >= suffix.size() &&
               platform::equalIgnoringCase(name.substr(name.size() - suffix.size()), suffix);
    };
    return endsWith(".vxc") || endsWith(".vexa");
}

// The visible entries of `folder` that `wanted` takes, by name, sorted as they are shown;
// names that show alike keep their byte order.
std::vector<std::string> entriesOf(const std::string& folder,
                                   const std::function<bool(const fs::directory_entry&)>& wanted) {
    // Each name is decoded once, not at every comparison: a folder may hold thousands.
    std::vector<std::pair<QString, std::string>> entries;
    std::error_code error;
    // An unreadable folder gives no entries, and an error midway ends the walk with the names
    // found so far.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::string name = it->path().filename().string();
        // std::move is only a cast here; the name is moved inside emplace_back, after shownText
        // has made its text.
        if (!hidden(name) && wanted(*it)) entries.emplace_back(platform::shownText(name), std::move(name));
    }
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        const int shown = a.first.compare(b.first, Qt::CaseInsensitive);
        return shown != 0 ? shown < 0 : a.second < b.second;
    });
    std::vector<std::string> names;
    names.reserve(entries.size());
    for (auto& entry : entries) names.push_back(std::move(entry.second));
    return names;
}

}  // namespace

QStringList driveRoots() {
    QStringList roots;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (volume.isValid() && volume.isReady()) roots << volume.rootPath();
    }
    // A root path that is mounted more than once is listed once.
    roots.removeDuplicates();
    roots.sort();
    return roots;
}

std::optional<std::string> playerDataFolder() {
    const auto folder = platform::playerDataFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    std::error_code error;
    if (!folder || !fs::is_directory(*folder, error)) return std::nullopt;
    return folder->string();
}

QString driveOf(const std::string& folder) {
    // The volume is looked up by text, which a folder that is not UTF-8 has none of: its
    // nearest folder that has one lies on the same volume unless a volume is mounted on
    // the folder itself.
    const std::vector<std::string> chain = folderChain(folder);
    // Searched from the deepest folder up. If only "X" in "/a/X/b" does not decode, the last two
    // paths fail and "/a" is taken; if none passes, "/" is.
    const auto nearest = std::find_if(chain.rbegin(), chain.rend(), decodable);
    return QStorageInfo(nearest == chain.rend() ? QString("/") : platform::shownText(*nearest)).rootPath();
}

std::string absoluteFolder(const std::string& folder) {
    std::error_code error;
    // Works on the text alone, so ".." drops the part before it even where that part is a link.
    // "/a/b/../c/" becomes "/a/c/", and the next line takes off the last separator but leaves a
    // root alone.
    fs::path path = fs::absolute(folder, error).lexically_normal();
    if (!path.has_filename() && path != path.root_path()) path = path.parent_path();
    return path.string();
}

std::vector<std::string> folderChain(const std::string& folder) {
    fs::path path = absoluteFolder(folder);
    std::vector<std::string> chain{path.string()};
    // The parent of a root is the root itself, so the first test is what ends the loop. "/a/b"
    // gives "/", "/a", "/a/b".
    while (path != path.root_path() && path.has_parent_path()) {
        path = path.parent_path();
        chain.insert(chain.begin(), path.string());
    }
    return chain;
}

std::vector<std::string> subfoldersOf(const std::string& folder) {
    std::vector<std::string> paths;
    for (const std::string& name : entriesOf(folder, [](const fs::directory_entry& entry) {
             std::error_code error;
             // Follows links, so a link to a folder is listed; a failed query counts as no folder.
             return entry.is_directory(error);
         })) {
        paths.push_back(pathIn(folder, name));
    }
    return paths;
}

std::vector<std::string> cardSetFilesIn(const std::string& folder) {
    return entriesOf(folder, [](const fs::directory_entry& entry) {
        std::error_code error;
        // The name is tested first, which spares a file query for other names. A folder named like
        // a card set is left out.
        return isCardSetName(entry.path().filename().string()) && entry.is_regular_file(error);
    });
}

std::string pathIn(const std::string& folder, const std::string& name) {
    return (fs::path(folder) / name).string();
}

}  // namespace cardsetdialog
