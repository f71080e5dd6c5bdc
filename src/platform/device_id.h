// The device identifier sent to the game server: stable per machine, never the raw machine id.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace platform {

// 64 hex digits: SHA-256 of a game-specific prefix and the first non-empty machine id of
// /etc/machine-id and /var/lib/dbus/machine-id, or of a random id kept in DATA/device-id when
// neither can be read. Throws std::runtime_error when that file can be neither read nor made.
std::string DeviceId();

// The same with the machine-id files and the folder of the fallback id given (tests).
std::string DeviceIdFrom(const std::vector<std::filesystem::path>& machineIdFiles,
                         const std::filesystem::path& dataFolder);

}  // namespace platform
