/*
 * Gives screen readers a three-level tree over the painted table: the table, its places, their
 * cards. The table object makes place and card objects on demand, keeps them by (place, index) in
 * ids_ and deletes them when it goes. They hold no card data, only their numbers, and ask the view
 * through Places each time, so an object outlives changes of the table and may turn invalid
 * meanwhile. The announce functions find the table object through the factory that
 * installTableAccessibility() sets up, compare the words of the card under the keyboard with told,
 * and send events.
 */
#include "game/window/table_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <map>
#include <utility>

#include "game/engine/spoken_table.h"
#include "game/window/table_view.h"

namespace game {

namespace {

// Where a place's cards lie, for the game on the table now.
class Places {
public:
    explicit Places(const TableView& view) : view_(view) {}

    bool klondike() const { return view_.klondikeShown(); }
    const engine::GameState& state() const { return view_.tableState(); }
    int count() const { return engine::PlaceCount(klondike()); }
    int cardCount(int place) const { return engine::CardCountOf(state(), klondike(), place); }
    // Readers count by place and index, the view by column and row; this and placeOf() translate
    // between the two.
    engine::TableSlot slotOf(int place, int index) const {
        return engine::SlotOfPlaceCard(state(), klondike(), {place, index});
    }
    engine::PlaceCard placeOf(engine::TableSlot slot) const { return engine::PlaceCardOf(state(), klondike(), slot); }

private:
    const TableView& view_;
};

class TableAccessible;

// A card, or the empty cell of a place; it reads the table afresh on every question.
class CardAccessible : public QAccessibleInterface {
public:
    CardAccessible(TableAccessible& table, int place, int index) : table_(table), place_(place), index_(index) {}

    bool isValid() const override;
    // No QObject stands behind a card, so Qt knows it by the id that registerAccessibleInterface()
    // gives in interfaceFor().
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override;

private:
    engine::SpokenSlot spoken() const;

    TableAccessible& table_;
    int place_;
    int index_;
};

// A place: a pile, the stock, the waste, a foundation, a Quatro grid row or the card in hand.
class PlaceAccessible : public QAccessibleInterface {
public:
    PlaceAccessible(TableAccessible& table, int place) : table_(table), place_(place) {}

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::List; }
    QAccessible::State state() const override { return {}; }

private:
    TableAccessible& table_;
    int place_;
};

class TableAccessible : public QAccessibleWidget {
public:
    explicit TableAccessible(TableView* view) : QAccessibleWidget(view, QAccessible::Pane, "Card table") {}
    ~TableAccessible() override {
        // Qt's cache owns the registered interfaces and would keep them, each with a reference to
        // a table that is gone.
        for (const auto& [key, id] : ids_) QAccessible::deleteAccessibleInterface(id);
    }

    const TableView& view() const { return *static_cast<const TableView*>(widget()); }
    Places places() const { return Places(view()); }

    int childCount() const override { return places().count(); }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount()) return nullptr;
        return interfaceFor(index, -1);
    }
    // Pointers can be compared because interfaceFor() gives the same object for the same key;
    // places not asked for before are made on the way.
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (int place = 0; place < childCount(); ++place) {
            if (interfaceFor(place, -1) == child) return place;
        }
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        for (int place = 0; place < childCount(); ++place) {
            // Passes over the place itself: the answer is the card at the point, two levels down.
            QAccessibleInterface* found = interfaceFor(place, -1)->childAt(x, y);
            if (found != nullptr) return found;
        }
        return nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        if (!view().keyboardMarkShown()) return nullptr;
        return cardAt(view().keyboardSlot());
    }

    QAccessibleInterface* cardAt(engine::TableSlot slot) const {
        const engine::PlaceCard card = places().placeOf(slot);
        return interfaceFor(card.place, card.index);
    }
    // A card that now reads otherwise gets a new object: Orca reads a card afresh only when
    // the focus lands on an object it has not stood on, and this Qt's change events carry no
    // text it could read instead.
    QAccessibleInterface* renewed(QAccessibleInterface* card) {
        // Searches by object, as the caller passes no key. The key is copied before erase() frees
        // its node, and the function returns at once, since the iterator is no longer valid. The
        // passed pointer is dead afterwards, and callers go on with the returned one. A card not
        // found in ids_ comes back unchanged.
        for (auto at = ids_.begin(); at != ids_.end(); ++at) {
            if (QAccessible::accessibleInterface(at->second) != card) continue;
            QAccessible::deleteAccessibleInterface(at->second);
            const auto key = at->first;
            ids_.erase(at);
            return interfaceFor(key.first, key.second);
        }
        return card;
    }
    // Index -1 is the place itself. Made once and kept, so a reader's reference stays good.
    QAccessibleInterface* interfaceFor(int place, int index) const {
        // Key (2, -1) is the third place, (2, 0) its first card.
        const auto key = std::make_pair(place, index);
        const auto known = ids_.find(key);
        if (known != ids_.end()) return QAccessible::accessibleInterface(known->second);
        // Children keep a non-const reference to the table, while Qt asks through const methods;
        // ids_ is mutable for the same reason.
        auto* self = const_cast<TableAccessible*>(this);
        QAccessibleInterface* made = index < 0 ? static_cast<QAccessibleInterface*>(new PlaceAccessible(*self, place))
                                               : new CardAccessible(*self, place, index);
        ids_.emplace(key, QAccessible::registerAccessibleInterface(made));
        return made;
    }
    QRect onScreen(engine::TableSlot slot) const {
        // The view answers in its own coordinates, but accessible rectangles are in screen
        // coordinates.
        const QRect shown = view().shownSlotRect(slot.column, slot.row);
        return QRect(view().mapToGlobal(shown.topLeft()), shown.size());
    }

    // What a screen reader last heard of the keyboard's card.
    QString told;

private:
    mutable std::map<std::pair<int, int>, QAccessible::Id> ids_;
};

bool CardAccessible::isValid() const {
    const Places places = table_.places();
    // A kept object can outlive its card: when a pile shrinks from 5 cards to 3, indexes 3 and 4
    // turn invalid, and they become valid again if it grows back.
    return place_ < places.count() && index_ < places.cardCount(place_);
}
QWindow* CardAccessible::window() const {
    return table_.window();
}
QAccessibleInterface* CardAccessible::parent() const {
    return table_.interfaceFor(place_, -1);
}
engine::SpokenSlot CardAccessible::spoken() const {
    const Places places = table_.places();
    return engine::SpeakSlot(places.state(), places.klondike(), places.slotOf(place_, index_));
}
QString CardAccessible::text(QAccessible::Text t) const {
    if (!isValid()) return {};
    if (t == QAccessible::Name) return QString::fromStdString(spoken().name);
    if (t == QAccessible::Description) return QString::fromStdString(spoken().description);
    return {};
}
QRect CardAccessible::rect() const {
    return isValid() ? table_.onScreen(table_.places().slotOf(place_, index_)) : QRect();
}
QAccessible::State CardAccessible::state() const {
    QAccessible::State state;
    state.focusable = true;
    state.selectable = true;
    // Returns before slotOf(), which would otherwise be asked for an index the place no longer
    // has.
    if (!isValid()) {
        state.invalid = true;
        return state;
    }
    const TableView& view = table_.view();
    const engine::TableSlot slot = table_.places().slotOf(place_, index_);
    const engine::TableSlot focus = view.keyboardSlot();
    // The mark alone is not enough: without the widget's own focus, as when another window is
    // active, no card claims to be focused.
    state.focused = view.keyboardMarkShown() && view.hasFocus() && focus.column == slot.column && focus.row == slot.row;
    state.selected = spoken().picked;
    return state;
}

bool PlaceAccessible::isValid() const {
    return place_ < table_.places().count();
}
QWindow* PlaceAccessible::window() const {
    return table_.window();
}
QAccessibleInterface* PlaceAccessible::parent() const {
    return &table_;
}
int PlaceAccessible::childCount() const {
    return isValid() ? table_.places().cardCount(place_) : 0;
}
QAccessibleInterface* PlaceAccessible::child(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return table_.interfaceFor(place_, index);
}
int PlaceAccessible::indexOfChild(const QAccessibleInterface* child) const {
    for (int index = 0; index < childCount(); ++index) {
        if (table_.interfaceFor(place_, index) == child) return index;
    }
    return -1;
}
QAccessibleInterface* PlaceAccessible::childAt(int x, int y) const {
    // The last card drawn at a point is the one seen there.
    for (int index = childCount() - 1; index >= 0; --index) {
        QAccessibleInterface* card = child(index);
        if (card->rect().contains(x, y)) return card;
    }
    return nullptr;
}
QString PlaceAccessible::text(QAccessible::Text t) const {
    if (t != QAccessible::Name || !isValid()) return {};
    const Places places = table_.places();
    return QString::fromStdString(engine::PlaceName(places.state(), places.klondike(), places.slotOf(place_, 0)));
}
QRect PlaceAccessible::rect() const {
    QRect area;
    // Uniting with an empty rectangle gives the other one, so the first card sets the area and
    // invalid cards add nothing; a place without cards keeps the null rectangle.
    for (int index = 0; index < childCount(); ++index) area = area.united(child(index)->rect());
    return area;
}

QAccessibleInterface* tableFactory(const QString& className, QObject* object) {
    // Qt asks with the object's class name and then with those of its base classes; null passes
    // the question on to other factories. The literal has to match the name with its namespace
    // that the class's meta-object gives, and that match is what makes the cast below right.
    if (className == QLatin1String("game::TableView") && object != nullptr && object->isWidgetType()) {
        return new TableAccessible(static_cast<TableView*>(object));
    }
    return nullptr;
}

}  // namespace

void installTableAccessibility(TableView& view) {
    // A static initialiser runs once per process, so further tables do not add the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(tableFactory);
        return true;
    }();
    (void)installed;
    // With a screen reader on, the widget was asked for while it was still being built as a
    // plain widget, and got a plain widget's object: that one goes, and the table's comes.
    if (!QAccessible::isActive()) return;
    QAccessibleInterface* early = QAccessible::queryAccessibleInterface(&view);
    if (early != nullptr && dynamic_cast<TableAccessible*>(early) == nullptr) {
        // Qt caches one interface per object; with this one gone, the next query goes to
        // tableFactory().
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(early));
    }
}

namespace {

TableAccessible* tableOf(TableView& view) {
    // Null means that there is nobody to tell or no keyboard place to speak of, and both announce
    // functions then do nothing.
    if (!QAccessible::isActive() || !view.keyboardMarkShown()) return nullptr;
    return dynamic_cast<TableAccessible*>(QAccessible::queryAccessibleInterface(&view));
}

QString heard(QAccessibleInterface* card) {
    return card->text(QAccessible::Name) + '\n' + card->text(QAccessible::Description);
}

void tell(QAccessibleInterface* target, QAccessible::Event event) {
    // Built from the interface and not from a QObject, since cards have none.
    QAccessibleEvent told(target, event);
    QAccessible::updateAccessibility(&told);
}

}  // namespace

void announceKeyboardFocus(TableView& view) {
    TableAccessible* table = tableOf(view);
    if (table == nullptr) return;
    QAccessibleInterface* card = table->cardAt(view.keyboardSlot());
    // Remembered so that the next announceCardsChanged() stays silent unless the words under the
    // keyboard change.
    table->told = heard(card);
    tell(card, QAccessible::Focus);
}

// When the card under the keyboard reads otherwise, its name and place changed: the focus
// moves to the card's new object, which Orca reads, and the change is told for readers that
// keep names.
void announceCardsChanged(TableView& view) {
    TableAccessible* table = tableOf(view);
    if (table == nullptr) return;
    QAccessibleInterface* card = table->cardAt(view.keyboardSlot());
    const QString now = heard(card);
    // heard() holds at least its line break, so a table that has told nothing yet, with told still
    // empty, counts as changed.
    if (now == table->told) return;
    table->told = now;
    // When a move uncovers a card at the keyboard's slot, its words differ from told, so the
    // object for that place and index is replaced here, and the old pointer must not be used
    // below.
    QAccessibleInterface* renewed = table->renewed(card);
    tell(renewed, QAccessible::Focus);
    tell(renewed, QAccessible::NameChanged);
    tell(renewed, QAccessible::DescriptionChanged);
}

}  // namespace game
