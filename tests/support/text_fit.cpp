#include "tests/support/text_fit.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <QTextDocumentFragment>
#include <algorithm>
#include <optional>
#include <vector>

namespace fixture {
namespace {

// A text as its widget lays it out: where it is drawn and where it may be drawn, both in the
// widget's own coordinates.
struct ShownText {
    QString text;
    QRect drawn;
    QRect room;
};

QRect placed(const QWidget& widget, Qt::Alignment alignment, const QSize& size, const QRect& room) {
    return QStyle::alignedRect(widget.layoutDirection(), alignment, size, room);
}

// What QLabel leaves for its text: inside the frame and the margin, less the indent that a
// framed label keeps on its aligned sides.
QRect labelRoom(const QLabel& label, const QFontMetrics& metrics) {
    const int margin = label.margin();
    QRect room = label.contentsRect().adjusted(margin, margin, -margin, -margin);
    int indent = label.indent();
    if (indent < 0 && label.frameWidth() > 0) indent = metrics.horizontalAdvance(u'x') / 2 - margin;
    if (indent > 0) {
        const Qt::Alignment alignment = QStyle::visualAlignment(label.layoutDirection(), label.alignment());
        if (alignment & Qt::AlignLeft) room.setLeft(room.left() + indent);
        if (alignment & Qt::AlignRight) room.setRight(room.right() - indent);
        if (alignment & Qt::AlignTop) room.setTop(room.top() + indent);
        if (alignment & Qt::AlignBottom) room.setBottom(room.bottom() - indent);
    }
    return room;
}

std::optional<ShownText> labelText(const QLabel& label) {
    if (label.text().isEmpty()) return std::nullopt;
    const bool rich =
        label.textFormat() == Qt::RichText || (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(label.text()));
    const QString text = rich ? QTextDocumentFragment::fromHtml(label.text()).toPlainText() : label.text();
    const QFontMetrics metrics(label.font());
    const QRect room = labelRoom(label, metrics);
    return ShownText{text, placed(label, label.alignment(), metrics.size(0, text), room), room};
}

// QLineEdit keeps two pixels beside its text inside the contents that its style gives it.
std::optional<ShownText> fieldText(const QLineEdit& field) {
    if (field.text().isEmpty()) return std::nullopt;
    QStyleOptionFrame option;
    option.initFrom(&field);
    option.rect = field.rect();
    option.lineWidth = field.hasFrame() ? field.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &field) : 0;
    option.state |= QStyle::State_Sunken;
    if (field.isReadOnly()) option.state |= QStyle::State_ReadOnly;
    constexpr int kTextMargin = 2;
    const QRect contents = field.style()
                               ->subElementRect(QStyle::SE_LineEditContents, &option, &field)
                               .marginsRemoved(field.textMargins())
                               .adjusted(kTextMargin, 0, -kTextMargin, 0);
    const QFontMetrics metrics(field.font());
    return ShownText{field.text(), placed(field, field.alignment(), metrics.size(0, field.text()), contents), contents};
}

// The caption, after the icon when there is one, centred in the button's contents.
std::optional<ShownText> buttonText(const QPushButton& button) {
    if (button.text().isEmpty()) return std::nullopt;
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    option.icon = button.icon();
    option.iconSize = button.iconSize();
    const QRect contents = button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
    const QFontMetrics metrics(button.font());
    constexpr int kIconGap = 4;  // the styles' gap between a button's icon and its caption
    QSize size = metrics.size(Qt::TextShowMnemonic, button.text());
    if (!button.icon().isNull()) size.rwidth() += button.iconSize().width() + kIconGap;
    return ShownText{button.text(), placed(button, Qt::AlignCenter, size, contents), contents};
}

// The style gives the title a place a little larger than its text; the box must hold it.
std::optional<ShownText> groupTitle(const QGroupBox& box) {
    if (box.title().isEmpty()) return std::nullopt;
    QStyleOptionGroupBox option;
    option.initFrom(&box);
    option.text = box.title();
    option.lineWidth = 1;
    option.textAlignment = box.alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (box.isFlat()) option.features |= QStyleOptionFrame::Flat;
    const QRect title = box.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &box);
    const QSize size = QFontMetrics(box.font()).size(Qt::TextShowMnemonic, box.title());
    const Qt::Alignment alignment = (box.alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter;
    return ShownText{box.title(), placed(box, alignment, size, title), box.rect()};
}

std::optional<ShownText> shownText(const QWidget& widget) {
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) return labelText(*label);
    if (const auto* field = qobject_cast<const QLineEdit*>(&widget)) return fieldText(*field);
    if (const auto* button = qobject_cast<const QPushButton*>(&widget)) return buttonText(*button);
    if (const auto* box = qobject_cast<const QGroupBox*>(&widget)) return groupTitle(*box);
    return std::nullopt;
}

// The room a widget leaves its children: inside its frame, when it has one.
QRect roomForChildren(const QWidget& widget) {
    if (const auto* frame = qobject_cast<const QFrame*>(&widget)) return frame->contentsRect();
    return widget.rect();
}

// Whether `other` is painted over `widget`: a child of it, or a later branch than the
// widget's own under the parent they share (later siblings are stacked higher).
bool paintedOver(const QWidget& other, const QWidget& widget) {
    if (widget.isAncestorOf(&other)) return true;
    if (other.isAncestorOf(&widget)) return false;
    std::vector<const QWidget*> ownBranch;
    for (const QWidget* step = &widget; step; step = step->parentWidget()) ownBranch.push_back(step);
    const QWidget* otherBranch = &other;
    const QWidget* shared = other.parentWidget();
    auto sharedAt = ownBranch.end();
    while (shared && (sharedAt = std::find(ownBranch.begin(), ownBranch.end(), shared)) == ownBranch.end()) {
        otherBranch = shared;
        shared = shared->parentWidget();
    }
    if (!shared || sharedAt == ownBranch.begin()) return false;
    const QObjectList& stack = shared->children();
    return stack.indexOf(otherBranch) > stack.indexOf(*(sharedAt - 1));
}

QString nameOf(const QWidget& widget) {
    return widget.objectName().isEmpty() ? QString(widget.metaObject()->className()) : widget.objectName();
}

QRect inWindow(const QWidget& widget, const QRect& rect, const QWidget& window) {
    return QRect(widget.mapTo(&window, rect.topLeft()), rect.size());
}

}  // namespace

QStringList textsNotShownWhole(const QWidget& area) {
    const QWidget& window = *area.window();
    std::vector<const QWidget*> shown;
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        if (widget->window() == &window && widget->isVisibleTo(&window)) shown.push_back(widget);
    }
    QStringList faults;
    for (const QWidget* widget : shown) {
        if (widget != &area && !area.isAncestorOf(widget)) continue;
        const std::optional<ShownText> text = shownText(*widget);
        if (!text) continue;
        const QString what = QString("%1 \"%2\"").arg(nameOf(*widget), text->text);
        if (!text->room.contains(text->drawn)) faults << what + ": cut by its own box";
        const QRect drawn = inWindow(*widget, text->drawn, window);
        for (const QWidget* outer = widget->parentWidget(); outer; outer = outer->parentWidget()) {
            if (!inWindow(*outer, roomForChildren(*outer), window).contains(drawn)) {
                faults << what + ": cut by " + nameOf(*outer);
            }
            if (outer == &window) break;
        }
        for (const QWidget* other : shown) {
            if (other == widget || !paintedOver(*other, *widget)) continue;
            if (inWindow(*other, other->rect(), window).intersects(drawn))
                faults << what + ": covered by " + nameOf(*other);
        }
    }
    return faults;
}

}  // namespace fixture
