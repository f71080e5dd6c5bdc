// The computer-made accounts a new store starts with, so that a new player finds arena opponents
// in every level bracket. Their heroes are built like a player's hero of the same level who spends
// the points and wears basic equipment, from the game's own class tables.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/localserver/envelope.h"
#include "tools/localserver/store.h"

namespace localserver {

inline constexpr const char* kBotArea = "001";

// The upload sheet of one hero (class 1 warrior ... 6 tank) at a level.
Json BotSheet(const std::string& area, const std::string& userId, int heroClass, int level);

std::vector<Account> ComputerMadeAccounts(int64_t nowMs);

// Float text as the game writes it: at most 7 significant digits, no trailing zeros, exponent
// form from 10000000 up and below 0.0001 ("1.234568E+07", "5E-05").
std::string FloatText(double value);

}  // namespace localserver
