#pragma once
// The card table for screen readers: the table widget's accessible object has one child per
// place (a tableau pile, the stock, the waste, a foundation; in Quatro a grid row and the card
// in hand) and each place one child per card it shows. Names and places read as a player says
// them; the keyboard's place is the focused card, and every move of it or of the cards is told.
namespace game {

class TableView;

// Makes a table widget answer with the interface above, from the end of its constructor.
void installTableAccessibility(TableView& view);
// A screen reader hears of the keyboard's new place, or of the cards changed under it.
void announceKeyboardFocus(TableView& view);
void announceCardsChanged(TableView& view);

}  // namespace game
