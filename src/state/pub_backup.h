// The state service's backup rules: the autosave with its summary upload, the backup archive made
// for upload, and the restore of a downloaded archive over the player folder. PubData inherits them,
// so they are called as PubData::Name.
#pragma once

#include <functional>
#include <string>

namespace state {

struct PubBackup {
  // Saves, then uploads the player summary and the hero sheets.
  static void AutoSaveData();
  // Saves, archives the player folder at PubData::persistDataPath and uploads the archive. An
  // archive that cannot be written shows "压缩文件异常,存档失败" and nothing is uploaded; while an
  // upload is on its way, or once a restore has replaced the save, it does nothing.
  static void AutoSave();
  // Puts the archive at PubData::persistDataPath in place of the player folder. The archive is
  // unpacked into a folder of its own beside the player folder, its "Player.json" must decipher and
  // read as a player record, and only then does that folder take the place of the player folder, in
  // one step; from then on no save reaches the file until the game quits. On any failure the save
  // stays exactly as it was, the player is told so, and saving goes on. True when the save was
  // replaced.
  static bool ExpZip();
  // The folders a restore leaves beside the player folder when the game stops in the middle of it;
  // the start-up removes them.
  static void RemoveStaleRestoreFolders(const std::string& areaFolder);

  // Called after each step of a restore with the step's name (tests stop the game there).
  static inline std::function<void(const char* step)> restoreStepHook;
  // Whether the restore may swap the unpacked folder and the player folder in one step; where the
  // file system cannot, it moves the files one by one (tests take that way by turning this off).
  static inline bool swapFolders = true;
};

}  // namespace state
