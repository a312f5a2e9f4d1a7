/*
 * Asks for a save path with Qt's dialog and turns the answer back into file-system bytes. The
 * folder and name offered are kept at hand, because bytes lost in becoming text can be recovered
 * only by comparing the answer with them.
 */
#include "viewer/window/save_path_choice.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <filesystem>
#include <system_error>

#include "cardsetdialog/folder_listing.h"
#include "platform/qt/shown_text.h"

namespace viewer {
namespace {

// Text left unchanged returns the known bytes; other text is encoded the way Qt encodes file
// names.
std::string localPartOf(const QString& shown, const std::string& known) {
    return shown == platform::shownText(known) ? known : QFile::encodeName(shown).toStdString();
}

// A current folder that cannot be determined gives an empty path, not an exception.
std::string currentFolder() {
    std::error_code error;
    return std::filesystem::current_path(error).string();
}

}  // namespace

std::string chooseSavePathByDialog(QWidget* owner, const std::string& suggestedName) {
    const std::string folder = currentFolder();
    QFileDialog dialog(owner);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDirectory(platform::shownText(folder));
    dialog.setNameFilter("VEXA (*.VXC *.VEXA *.vxc *.vexa)");
    dialog.setDefaultSuffix("VXC");
    dialog.selectFile(platform::shownText(suggestedName));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return localPathOfAnswer(dialog.selectedFiles().first(), folder, suggestedName);
}

std::string localPathOfAnswer(const QString& answer, const std::string& folder, const std::string& name) {
    const QFileInfo chosen(answer);
    // Folder and name are matched separately, so a new name typed in the offered folder still
    // keeps that folder's exact bytes.
    return cardsetdialog::pathIn(localPartOf(chosen.absolutePath(), folder), localPartOf(chosen.fileName(), name));
}

}  // namespace viewer
