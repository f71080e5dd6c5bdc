// The title scene's first step: the save area, then the player record read from the save file or
// created for a newcomer.
#pragma once

#include <string>

namespace state {

// PubData::area = "001"; creates DATA/001; reads DATA/001/Player/Player.json into the state
// service, or creates the new player when there is no save (an empty or all-blank file counts as
// none).
// Returns "" when a player record is installed, else a message for the player naming the file; a
// save that exists but cannot be read is left exactly as it is, never replaced by a new player.
std::string LoadOrCreatePlayer();

}  // namespace state
