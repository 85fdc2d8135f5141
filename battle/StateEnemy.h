// StateEnemy.h -- a fighter's state and its side.
#pragma once

#include <cstdint>

enum class state_enemy : int32_t { pursue = 0, attack = 1, exploused = 2, stanned = 3, escape = 4 };

// players: the player's creature; enemys: the opponent.
enum class WhosBot : int32_t { players = 0, enemys = 1 };

// The enumerator's name, as the defeat log line writes it.
inline const char* WhosBotName(WhosBot w) { return w == WhosBot::players ? "players" : "enemys"; }
