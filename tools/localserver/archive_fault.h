// A copy of a backup archive whose one entry carries a hostile name, for the tests of the game's
// restore (entry names such as "/Player.json" or "../x" must be refused there).
#pragma once

#include <optional>
#include <string>

namespace localserver {

// The first entry of `archive` (deciphered with `password`) written again, enciphered the same
// way, as the only entry of a new archive under `entryName`. nullopt with `why` set on failure.
std::optional<std::string> ArchiveWithEntryName(const std::string& archive, const std::string& password,
                                                const std::string& entryName, std::string& why);

}  // namespace localserver
