#pragma once
// The rules of Klondike and Quatro, free of any window. The window owns the SettingsRecord and
// one Table, calls the Table's rules for its menu commands, mouse events and clock ticks; the
// table widget carries out what the Table asks of a TableSurface, the window what it tells a
// GameStatus. The rules themselves (namespace engine::rules) are reached only through the
// Table; what is here besides it reads a table without changing it.
#include "game/engine/auto_finish.h"
#include "game/engine/card_text.h"
#include "game/engine/cards.h"
#include "game/engine/deal.h"
#include "game/engine/game_state.h"
#include "game/engine/game_status.h"
#include "game/engine/geometry.h"
#include "game/engine/options.h"
#include "game/engine/piles.h"
#include "game/engine/quatro.h"
#include "game/engine/scoring.h"
#include "game/engine/settings_record.h"
#include "game/engine/shuffle.h"
#include "game/engine/slot_pictures.h"
#include "game/engine/table.h"
#include "game/engine/table_surface.h"
#include "game/engine/table_text.h"
#include "game/engine/undo_history.h"
