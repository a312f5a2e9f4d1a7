#pragma once
// Help > About: the logo, two blocks about the game and its card sets, two pictures that a
// click on a block's title shows and a click on the picture hides, and links to the help
// page and the card-set folder.
#include <QDialog>
#include <QString>
#include <QUrl>
#include <functional>
#include <map>

class QLabel;

namespace game {

class About : public QDialog {
    Q_OBJECT
public:
    using LinkOpener = std::function<void(const QUrl&)>;

    // The help page file and the folder the game started in, which holds the card sets.
    About(const QString& helpPagePath, const QString& startFolder, QWidget* parent = nullptr);

    // Links open with the desktop's browser or file manager unless the tests replace it.
    void setLinkOpener(LinkOpener opener) { openLink_ = std::move(opener); }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* link(QWidget* parent, const char* name, const QString& caption, const QUrl& target, int x, int y,
                 bool bold);
    void Label1Click();
    void Image3Click();
    void Label6Click();
    void Image2Click();
    void FormClose();

    LinkOpener openLink_;
    std::map<QObject*, QUrl> links_;
    QLabel* Label1;
    QLabel* Label6;
    QLabel* Image2;
    QLabel* Image3;
};

}  // namespace game
