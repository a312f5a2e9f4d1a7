#pragma once
// The log of finished games as a table, newest first, read straight from the tally's list.
// Each change the tally tells of touches only its own rows: a game decided repaints its
// row, a game added inserts one, and only a list read anew shows everything again.
#include <QAbstractTableModel>
#include <QStringList>
#include <cstddef>

namespace game {

class GameTally;
class TallyLink;

class GameLogModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit GameLogModel(TallyLink& link, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    void added();
    void judged(std::size_t game);
    void readAnew();

    GameTally& tally_;
    const QStringList columns_;
    // The games the views know of. The tally's list is already longer when it says a game
    // was added: rows are counted from these, never from the list, until the views are told.
    int rows_ = 0;
};

}  // namespace game
