/*
 * Asks for a deal number in a modal dialog. One check, dealNumberOf, both enables OK while the
 * player types and converts the accepted text, so the button and the result cannot disagree.
 */
#include "game/side_screens/deal_number_dialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace game {

std::optional<std::uint32_t> dealNumberOf(const QString& text) {
    bool ok = false;
    const qulonglong number = text.toULongLong(&ok);
    // 4294967295 passes and 4294967296 does not; a number too long for 64 bits already fails in
    // the conversion.
    if (!ok || text.isEmpty() || number > 4294967295ULL) return std::nullopt;
    // The conversion skips spaces around a number, so " 5 " would pass without this test.
    for (const QChar c : text) {
        if (!c.isDigit()) return std::nullopt;
    }
    return static_cast<std::uint32_t>(number);
}

std::optional<std::uint32_t> askDealNumber(QWidget* parent, std::uint32_t current) {
    QDialog dialog(parent);
    dialog.setObjectName("SelectDeal");
    dialog.setWindowTitle("Select deal");
    auto* layout = new QVBoxLayout(&dialog);
    auto* caption = new QLabel("&Deal number:", &dialog);
    auto* number = new QLineEdit(QString::number(current), &dialog);
    number->setObjectName("DealNumber");
    // Ten digits still allow 9999999999, which is above the limit, so the validator alone is not
    // enough.
    number->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]{1,10}"), number));
    number->selectAll();
    caption->setBuddy(number);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    layout->addWidget(caption);
    layout->addWidget(number);
    layout->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    // Runs only on changes: the number shown at first is valid, so OK starts enabled.
    QObject::connect(number, &QLineEdit::textChanged, ok,
                     [ok](const QString& text) { ok->setEnabled(dealNumberOf(text).has_value()); });
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dealNumberOf(number->text());
}

}  // namespace game
