/*
 * Lists the card-set files of the current folder and shows the facts and a preview of the selected
 * one. ListCardSets fills the list silently; later selections and each showing of the dialog go
 * through showInformation, which reads the file again and decides whether the strip button is
 * visible. That button builds the shortened copy in memory and only then asks where to save it.
 * The list also serves while the dialog is hidden, since the main window steps through it by
 * position.
 */
#include "viewer/window/kaart_sets.h"

#include <QDialogButtonBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <algorithm>
#include <filesystem>
#include <initializer_list>

#include "cardset/cardset.h"
#include "cardsetdialog/card_preview.h"
#include "cardsetdialog/folder_listing.h"
#include "platform/find_file.h"
#include "platform/input_file.h"
#include "platform/message.h"
#include "platform/qt/shown_text.h"
#include "platform/save_file.h"
#include "viewer/core/catalog_facts.h"
#include "viewer/core/messages.h"
#include "viewer/core/strip_prefs.h"
#include "viewer/window/save_path_choice.h"

namespace viewer {
namespace {

// The bytes of an entry's name, beside the text the list shows.
constexpr int kLocalNameRole = Qt::UserRole;

constexpr int kLabelLeft = 8;
constexpr int kFieldLeft = 104;
constexpr int kFieldRight = 201;
constexpr int kFieldHeight = 21;
constexpr int kCaptionGap = 6;

// Sized to its text at once, because fieldLeftClearOf measures the label's geometry right after.
QLabel* fieldLabel(QWidget* parent, const char* name, const QString& caption, int top) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    label->move(kLabelLeft, top);
    label->adjustSize();
    return label;
}

// The fields keep their right edge and give up width on the left only as far as the
// widest caption needs, so that no caption runs under its field.
int fieldLeftClearOf(std::initializer_list<const QLabel*> captions) {
    // A caption whose last pixel is 103 moves the fields to 103 + 1 + 6 = 110 and leaves them 201
    // - 110 = 91 wide; captions ending at 97 or before leave the edge at 104.
    int left = kFieldLeft;
    for (const QLabel* caption : captions) left = std::max(left, caption->geometry().right() + 1 + kCaptionGap);
    return left;
}

QLineEdit* field(QWidget* parent, const char* name, int left, int top) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setReadOnly(true);
    edit->setGeometry(left, top, kFieldRight - left, kFieldHeight);
    return edit;
}

// An unreadable file arrives here as NotAmigaSet too, and so gets the reading error.
void showStripRefusal(StripRefusal refusal) {
    switch (refusal) {
        case StripRefusal::NotAmigaSet: platform::showMessage(kErrorReadingVxc, kSystemErrorCaption); break;
        case StripRefusal::LargerThanBlock: platform::showMessage(kTooLargeToStrip, kSystemErrorCaption); break;
        case StripRefusal::LargerThanFile: platform::showMessage(kTooShortToStrip, kSystemErrorCaption); break;
        case StripRefusal::None: break;
    }
}

}  // namespace

// An empty chooser is replaced by the save dialog, so StripClick can call chooseSavePath_ without
// testing it.
KaartSets::KaartSets(QWidget* parent, SaveChooser chooseSavePath)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      chooseSavePath_(chooseSavePath ? std::move(chooseSavePath) : SaveChooser(chooseSavePathByDialog)) {
    setObjectName("KaartSets");
    setWindowTitle("Cardsets");
    setFixedSize(417, 354);
    move(274, 136);
    createList();
    createInformation();
    createPreview();
    createButtons();
}

void KaartSets::createList() {
    sets_ = new QListWidget(this);
    sets_->setObjectName("Sets");
    sets_->setGeometry(0, 0, 193, 353);
    connect(sets_, &QListWidget::itemSelectionChanged, this, [this] { SetsClick(); });
    connect(sets_, &QListWidget::itemDoubleClicked, this, [this] { SetsDblClick(); });
}

void KaartSets::createInformation() {
    auto* group = new QGroupBox("Cardset Information", this);
    group->setObjectName("GroupBox2");
    group->setGeometry(200, 0, 217, 185);
    const QLabel* cardsLab = fieldLabel(group, "Label1", "Number of cards", 32);
    const QLabel* coloursLab = fieldLabel(group, "Label2", "Number of colours", 56);
    const QLabel* typeLab = fieldLabel(group, "Label3", "Type Cardset", 80);
    cardLengthLab_ = fieldLabel(group, "CardLengthLab", "Cardlength", 104);
    cardSetLengthLab_ = fieldLabel(group, "CardSetLengthLab", "Cardsetlength", 128);
    // Needs all five captions first: the fields share one left edge, set by the widest caption.
    const int left = fieldLeftClearOf({cardsLab, coloursLab, typeLab, cardLengthLab_, cardSetLengthLab_});
    nrCards_ = field(group, "NrCards", left, 24);
    nrColors_ = field(group, "NrColors", left, 48);
    typeSet_ = field(group, "TypeSet", left, 72);
    cardLength_ = field(group, "CardLength", left, 96);
    cardSetLength_ = field(group, "CardSetLength", left, 120);

    strip_ = new QPushButton("&Strip prefs", group);
    strip_->setObjectName("Strip");
    strip_->setGeometry(128, 152, 75, 25);
    // Stays hidden until showInformation meets a set with pictures to cut off.
    strip_->hide();
    connect(strip_, &QPushButton::clicked, this, [this] { StripClick(); });
}

void KaartSets::createPreview() {
    auto* frame = new QFrame(this);
    frame->setObjectName("Panel2");
    frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    frame->setGeometry(200, 192, 217, 161);

    auto* panel = new QFrame(this);
    panel->setObjectName("Panel1");
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setGeometry(206, 206, 97, 139);
    preview_ = new QLabel(panel);
    preview_->setObjectName("PreView");
    preview_->setGeometry(4, 4, cardset::kCardWidth, cardset::kCardHeight);

    auto* count = new QGroupBox("Number of sets", this);
    count->setObjectName("GroupBox1");
    count->setGeometry(310, 200, 97, 33);
    nrSets_ = new QLabel(count);
    nrSets_->setObjectName("NrSets");
    nrSets_->move(8, 16);
}

void KaartSets::createButtons() {
    // Never shown: it only lends Qt's own captions to the two buttons and is gone when the
    // function ends.
    const QDialogButtonBox standard(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);

    auto* cancel = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton),
                                   standard.button(QDialogButtonBox::Cancel)->text(), this);
    cancel->setObjectName("BitBtn2");
    cancel->setGeometry(330, 288, 75, 25);
    // With auto-default off, Cancel does not become the default button when it gains the focus, so
    // Enter still means OK.
    cancel->setAutoDefault(false);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* ok = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton),
                               standard.button(QDialogButtonBox::Ok)->text(), this);
    ok->setObjectName("BitBtn1");
    ok->setGeometry(330, 320, 75, 25);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
}

// Rebuilds the list from the current folder. `currentSetName` must already be in lower case, since
// only the entries are lowered here. A result of 0 means either a match at the top or no match at
// all; in the second case nothing is selected.
int KaartSets::ListCardSets(const std::string& currentSetName) {
    // Without this, refilling and selecting could run SetsClick and read a file for a dialog that
    // is not showing.
    const QSignalBlocker quiet(sets_);
    sets_->clear();
    for (const std::string& entry : cardsetdialog::cardSetFilesIn(".")) {
        auto* item = new QListWidgetItem(platform::shownText(entry), sets_);
        // The shown text may not lead back to the file's bytes, so they are stored beside it for
        // entryName to return.
        item->setData(kLocalNameRole, QByteArray::fromStdString(entry));
    }
    const std::string name = std::filesystem::path(currentSetName).filename().string();
    for (int position = 0; position < sets_->count(); ++position) {
        // Of names that differ only in case, such as A.vxc and a.vxc, the first one listed wins.
        if (platform::lowerCasedAscii(entryName(position)) == name) {
            selectEntry(position);
            return position;
        }
    }
    return 0;
}

int KaartSets::entryCount() const {
    return sets_->count();
}

// A position out of range, -1 included, gives an empty name, as item() answers null for it.
std::string KaartSets::entryName(int position) const {
    const QListWidgetItem* item = sets_->item(position);
    return item ? item->data(kLocalNameRole).toByteArray().toStdString() : std::string();
}

void KaartSets::selectEntry(int position) {
    sets_->setCurrentRow(position);
}

int KaartSets::selectedEntry() const {
    const QListWidgetItem* item = sets_->currentItem();
    // An item can be current without being selected, so both are checked.
    return item && item->isSelected() ? sets_->row(item) : -1;
}

// ListCardSets selects without signals, and selecting the same row again emits none, so the facts
// are brought up to date at each showing.
void KaartSets::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormActivate();
    sets_->setFocus();
}

void KaartSets::FormActivate() {
    nrSets_->setText(QString::number(sets_->count()));
    nrSets_->adjustSize();
    if (sets_->count() > 0) showInformation();
}

void KaartSets::SetsClick() {
    showInformation();
}

void KaartSets::SetsDblClick() {
    accept();
}

void KaartSets::BitBtn1Click() {
    // OK on an empty list counts as Cancel, so the caller does not go on to fetch a selection.
    if (sets_->count() > 0) {
        accept();
    } else {
        reject();
    }
}

void KaartSets::showInformation() {
    // With nothing selected the fields keep what they showed last.
    if (selectedEntry() < 0) return;
    const std::string name = entryName(selectedEntry());
    // The bare name is looked up in the current folder, which must therefore still be the one that
    // was listed.
    const CatalogFacts facts = CatalogFactsOf(cardset::ReadCardSetInfo(name));
    nrCards_->setText(QString::fromStdString(facts.numberOfCards));
    nrColors_->setText(QString::fromStdString(facts.numberOfColours));
    typeSet_->setText(QString::fromStdString(facts.typeOfSet));
    cardLength_->setText(QString::fromStdString(facts.cardLength));
    cardSetLength_->setText(QString::fromStdString(facts.cardSetLength));
    // The casts give the braced list one element type, which mixed widget types would not let the
    // compiler deduce.
    for (QWidget* length : {static_cast<QWidget*>(cardLength_), static_cast<QWidget*>(cardSetLength_),
                            static_cast<QWidget*>(cardLengthLab_), static_cast<QWidget*>(cardSetLengthLab_)}) {
        length->setVisible(facts.lengthsShown);
    }
    strip_->setVisible(facts.stripOffered);
    preview_->setPixmap(cardsetdialog::cardPreviewOf(name));
}

void KaartSets::StripClick() {
    const std::string name = entryName(selectedEntry());
    // The first 900,000 bytes are enough: StripPrefs refuses a copy longer than that before it
    // compares the copy with the bytes at hand, so a read cut off here is not mistaken for a short
    // file.
    const auto file = platform::readFileStart(name, kStripBlockSize);
    const StrippedSet stripped = file ? StripPrefs(*file) : StrippedSet{StripRefusal::NotAmigaSet, {}};
    if (stripped.refusal != StripRefusal::None) {
        showStripRefusal(stripped.refusal);
        return;
    }
    const std::string target = chooseSavePath_(this, name);
    if (target.empty()) return;
    // A successful save shows no message and leaves the list alone; a copy saved into this folder
    // can appear only after the next ListCardSets.
    switch (platform::saveFileAtomicallyTelling(target, stripped.bytes)) {
        case platform::SaveOutcome::NotCreated: platform::showMessage(kErrorOpeningVxc, kSystemErrorCaption); break;
        case platform::SaveOutcome::NotWritten: platform::showMessage(kErrorWritingVxc, kSystemErrorCaption); break;
        case platform::SaveOutcome::Saved: break;
    }
}

}  // namespace viewer
