#pragma once
// The picture of the main window: the strip of the shown set at its own size, or nothing.
#include <QImage>
#include <QWidget>

#include "cardset/cardset.h"

namespace viewer {

class StripView : public QWidget {
    Q_OBJECT
public:
    explicit StripView(QWidget* parent = nullptr);

    // Takes over the strip's pixels and shows them, replacing the picture before; none
    // leaves the view empty.
    void setStrip(std::optional<cardset::CardStrip> strip);
    const QImage& picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    cardset::Image pixels_;  // owns what picture_ shows
    QImage picture_;
};

}  // namespace viewer
