// The loading of the four definition resources (skills, enemies, equipment, banned words) into the
// state service's catalogues when the main screen opens.
#pragma once

#include <string>

namespace state {

// Reads "SkillsJSON", "EnemyDatas", "Equips" and "mNoSend" from the engine's resources folder,
// deciphers each with PubData::bkfy and installs them: skList with skwList / skfList, edList with
// edFullList (its last three entries, last first), itemList / itemPowList by tier with the set and
// level indexes and the code-built items (InitSetEquips, InitItem), and the banned words
// (SetNoSend). Returns "" when everything is installed. A resource that is missing, cannot be
// deciphered or is malformed gives a message naming it, and then nothing at all is installed:
// start-up stops there and shows the message.
std::string LoadDefinitionResources();

}  // namespace state
