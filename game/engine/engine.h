#pragma once
// The rules of Klondike and Quatro, free of any window. The window owns a GameState and the
// SettingsRecord, calls the operations below for its menu commands, mouse events and clock
// ticks, and carries out the effects it receives through TableEvents.
#include "game/engine/auto_finish.h"
#include "game/engine/cards.h"
#include "game/engine/deal.h"
#include "game/engine/debug_print.h"
#include "game/engine/game_state.h"
#include "game/engine/geometry.h"
#include "game/engine/input.h"
#include "game/engine/klondike.h"
#include "game/engine/options.h"
#include "game/engine/pick.h"
#include "game/engine/piles.h"
#include "game/engine/quatro.h"
#include "game/engine/recording_events.h"
#include "game/engine/scoring.h"
#include "game/engine/settings_record.h"
#include "game/engine/table_check.h"
#include "game/engine/table_events.h"
#include "game/engine/undo_history.h"
