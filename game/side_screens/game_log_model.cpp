/*
 * Presents the tally's list of games backwards as a read-only table. Three signals of the link
 * drive it: a new list, a game added and a game judged. The last two compare the list's length
 * with the model's own row count, and fall back to a full reset when the two do not fit.
 */
#include "game/side_screens/game_log_model.h"

#include "game/files/game_log.h"
#include "game/side_screens/tally_link.h"

namespace game {

namespace {

// The log file's own header, each word capitalised.
QStringList logColumns() {
    QStringList columns;
    for (const QString& column : QString(kGameLogHeader).split(','))
        columns << column.left(1).toUpper() + column.mid(1);
    return columns;
}

}  // namespace

GameLogModel::GameLogModel(TallyLink& link, QObject* parent)
    : QAbstractTableModel(parent),
      tally_(link.tally()),
      columns_(logColumns()),
      rows_(static_cast<int>(tally_.games().size())) {
    connect(&link, &TallyLink::gamesChanged, this, &GameLogModel::readAnew);
    connect(&link, &TallyLink::gameAdded, this, &GameLogModel::added);
    connect(&link, &TallyLink::gameJudged, this, &GameLogModel::judged);
}

int GameLogModel::rowCount(const QModelIndex& parent) const {
    // The rows have no children, so a valid parent has none to count.
    return parent.isValid() ? 0 : rows_;
}

int GameLogModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

// Formats the game's whole log line for each cell and cuts out the field at the column's place, so
// column 2 shows the third field.
QVariant GameLogModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rows_) return {};
    // With 5 rows, row 0 reads game 4 and row 4 reads game 0.
    const LoggedGame& game = tally_.games()[static_cast<std::size_t>(rows_ - 1 - index.row())];
    // The very fields the file and the export hold.
    return QString::fromStdString(LogLine(game)).section(',', index.column(), index.column());
}

QVariant GameLogModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < columns_.size())
        return columns_[section];
    return QAbstractTableModel::headerData(section, orientation, role);
}

void GameLogModel::added() {
    // Anything but one game more (games the tally could only now save, say) is a new list.
    if (tally_.games().size() != static_cast<std::size_t>(rows_) + 1) {
        readAnew();
        return;
    }
    // The newest game is row 0, so the insertion is at the top. Qt wants the count to change
    // between the begin and end calls.
    beginInsertRows(QModelIndex(), 0, 0);
    ++rows_;
    endInsertRows();
}

void GameLogModel::judged(std::size_t game) {
    // A differing length means the row worked out below could belong to another game.
    if (tally_.games().size() != static_cast<std::size_t>(rows_) || game >= tally_.games().size()) {
        readAnew();
        return;
    }
    // The reverse of the lookup in data(): with 5 rows, game 4 is row 0.
    const int row = rows_ - 1 - static_cast<int>(game);
    emit dataChanged(index(row, 0), index(row, columnCount() - 1), {Qt::DisplayRole});
}

void GameLogModel::readAnew() {
    // Announced before the count changes, so that views drop their old indexes first.
    beginResetModel();
    rows_ = static_cast<int>(tally_.games().size());
    endResetModel();
}

}  // namespace game
