// The autosave, the backup archive and the restore.
#include "state/pub_backup.h"

#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>

#include <cerrno>
#include <cstring>
#include <exception>
#include <filesystem>
#include <system_error>

#include "engine/log.h"
#include "platform/files.h"
#include "server/net_work_utils.h"
#include "state/content.h"
#include "state/file_utils.h"
#include "state/json_codec.h"
#include "state/pub_data.h"
#include "state/record_checks.h"
#include "state/security_helper.h"
#include "state/zip_helper.h"

namespace fs = std::filesystem;

namespace state {
namespace {

// ExpZip builds its mkdtemp pattern from this and RemoveStaleRestoreFolders deletes by it; if the
// two differed, the leftovers of a stopped restore would stay on disk.
constexpr const char* kRestorePrefix = "restore-";
constexpr const char* kRestoreRefused = "读档失败 , 原存档保持不变!";

void Step(const char* name) {
  if (PubBackup::restoreStepHook) PubBackup::restoreStepHook(name);
}

// Area "s1" and meid "42" give "s1_42.zip". It dereferences playerEntity, so AutoSave tests that
// first.
std::string UploadName() {
  return PubData::area.value_or("") + "_" + PubData::playerEntity->meid.value_or("") + ".zip";
}

// "" when the file holds a save the game can start with, else why not.
std::string CheckRestoredSave(const std::string& file) {
  std::string error;
  std::optional<std::string> text = platform::ReadWholeFile(file, error);
  if (!text) return "the archive holds no Player.json (" + error + ")";
  if (text->find_first_not_of(" \t\r\n") == std::string::npos)
    return "the archive's Player.json is empty";
  if (PubData::bkfy.empty()) PubData::bkfy = Content::settings().cipherKey;
  CipherResult plain = SecurityHelper::AESDecrypt(*text, PubData::bkfy);
  if (!plain.ok()) return "the archive's Player.json does not decipher: " + plain.error;
  try {
    // The very reader and checks of the next start: a restore never installs a save it refuses.
    ReadPlayerRecord(*plain.text);
  } catch (const JsonError& e) {
    return "the archive's Player.json is not a player record: " + std::string(e.what());
  }
  return "";
}

// Moves each unpacked file into the player folder, Player.json last: for a file system that cannot
// swap two folders. Each rename replaces one file whole, so the save is the old or the new one.
std::string MoveFilesInto(const fs::path& from, const fs::path& to) {
  std::error_code ec;
  const fs::path save = from / "Player.json";
  // The listed paths begin with `from`, which lexically_relative strips: from/img/a.png goes to
  // to/img/a.png. An early return in this loop comes before Player.json is touched, so the old
  // save file is still there. Files that exist only in the player folder stay, unlike after a
  // swap.
  for (const std::string& file : ZipHelper::GetCompressFiles(from.string())) {
    if (fs::path(file) == save) continue;
    const fs::path target = to / fs::path(file).lexically_relative(from);
    // create_directories returns false for a folder that already exists, so the error code, not
    // the result, tells a failure.
    fs::create_directories(target.parent_path(), ec);
    if (ec) return "cannot create " + target.parent_path().string() + ": " + ec.message();
    if (::rename(file.c_str(), target.c_str()) != 0) return "cannot move " + file + ": " + std::strerror(errno);
  }
  if (::rename(save.c_str(), (to / "Player.json").c_str()) != 0)
    return "cannot put the restored save in place: " + std::string(std::strerror(errno));
  return "";
}

// The unpacked folder takes the place of the player folder; the old one ends up at `staging`.
std::string ReplacePlayerFolder(const fs::path& staging, const fs::path& player) {
  if (PubBackup::swapFolders) {
    if (::renameat2(AT_FDCWD, staging.c_str(), AT_FDCWD, player.c_str(), RENAME_EXCHANGE) == 0) return "";
    // These codes mean that the kernel or the file system does not support the exchange, so moving
    // file by file is worth a try. Another error is returned with nothing moved.
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
      return "cannot swap the player folder: " + std::string(std::strerror(errno));
  }
  engine::Log::Warning("restore: this file system cannot swap folders; the files are moved one by one");
  return MoveFilesInto(staging, player);
}

bool Refuse(const std::string& why) {
  engine::Log::Error("restore refused, the save is unchanged: " + why);
  PubData::CreateNotice("友情提醒", kRestoreRefused);
  return false;
}

}  // namespace

// The local save comes first, so a failed upload cannot cost it. A missing client is thrown as an
// exception to share the log line with a failure to build or send the summary.
void PubBackup::AutoSaveData() {
  PubData::SavePlayerData();
  try {
    if (!server::NetWorkUtils::pd) throw std::runtime_error("this scene has no server client");
    server::NetWorkUtils::pd->UploadRoles(PubData::GetPlayerMess2Dic());
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("AutoSaveData: the summary was not uploaded: ") + e.what());
  }
}

void PubBackup::AutoSave() {
  if (FileUtils::GetInstance().savesHeld()) {
    engine::Log::Info("AutoSave: a restored save waits for the next start; nothing is archived");
    return;
  }
  server::NetWorkUtils* client = server::NetWorkUtils::pd;
  // Tested before the archive is touched, because the new one is written at the same path as the
  // one being uploaded.
  if (client && client->InFlight(server::calls::UploadSave)) {
    engine::Log::Info("AutoSave: an archive upload is on its way; no second one is started");
    return;
  }
  PubData::SavePlayerData();
  // persistDataPath is dereferenced just below and playerEntity in UploadName, so both must be set
  // from here on.
  if (!PubData::persistDataPath || !PubData::playerEntity) {
    engine::Log::Error("AutoSave: the archive path is not set");
    PubData::CreateMessage("压缩文件异常,存档失败", -1);
    return;
  }
  const std::string& archive = *PubData::persistDataPath;
  std::error_code ec;
  fs::remove(archive, ec);
  // The password is the same setting ExpZip unpacks with; both sides must change together, or an
  // archive made here cannot be restored.
  const ZipResult zipped =
      ZipHelper::Compress(FileUtils::playerPath, archive, 9, Content::settings().archivePassword);
  if (!zipped) {
    engine::Log::Error("AutoSave: " + zipped.error);
    PubData::CreateMessage("压缩文件异常,存档失败", -1);
    return;
  }
  // Tested this late so that the archive is written even without a client.
  if (!client) {
    engine::Log::Error("AutoSave: this scene has no server client; the archive is not uploaded");
    return;
  }
  client->UploadSave(archive, UploadName());
}

bool PubBackup::ExpZip() {
  // The last gate of a restore: a battle or an arena match may have started since it was asked for.
  const engine::GameObject* battle = PubData::pd ? PubData::pd->attackPanel.get() : nullptr;
  if (PubData::isPKAttack || (battle && battle->activeSelf())) {
    PubData::CreateNotice("友情提醒", "请退出战斗页面,再点击读取!");
    return false;
  }
  const std::string archive = PubData::persistDataPath.value_or("");
  std::error_code ec;
  if (archive.empty() || !fs::is_regular_file(archive, ec)) {
    PubData::CreateNotice("友情提醒", "解压文件失败,请联系管理员!");
    return false;
  }
  FileUtils& files = FileUtils::GetInstance();
  const fs::path player = FileUtils::playerPath;
  fs::create_directories(FileUtils::persistDataPath, ec);
  // mkdtemp overwrites the six X in place, so the string must be writable and afterwards holds the
  // real name, such as restore-a1B2c3. The folder lies beside the player folder because rename
  // works only within one file system.
  std::string pattern = (fs::path(FileUtils::persistDataPath) / (std::string(kRestorePrefix) + "XXXXXX")).string();
  if (!::mkdtemp(pattern.data())) return Refuse("cannot make a folder to unpack into: " + std::string(std::strerror(errno)));
  const fs::path staging = pattern;
  // From here on an exit has to call this, or the unpacked copy stays beside the player folder
  // until RemoveStaleRestoreFolders runs.
  const auto drop = [&staging] {
    std::error_code removeError;
    fs::remove_all(staging, removeError);
    if (removeError) engine::Log::Warning("restore: cannot remove " + staging.string() + ": " + removeError.message());
  };

  const ZipResult unpacked = ZipHelper::Extract(archive, staging.string(), Content::settings().archivePassword);
  Step("extracted");
  if (!unpacked) {
    drop();
    return Refuse(unpacked.error);
  }
  if (const std::string why = CheckRestoredSave((staging / "Player.json").string()); !why.empty()) {
    drop();
    return Refuse(why);
  }
  Step("checked");
  if (const std::string why = ReplacePlayerFolder(staging, player); !why.empty()) {
    drop();
    return Refuse(why);
  }
  // The record in memory is the old player's: it must not reach the restored file.
  files.HoldSaves();
  Step("replaced");
  // After a swap, staging holds the old player folder, so this deletes the previous save for good;
  // after a move one by one, just the emptied folders are left in it.
  drop();
  Step("cleaned");
  fs::remove(archive, ec);
  // The new save is in place by now, so a leftover archive is only logged and the restore still
  // counts as done.
  if (ec) engine::Log::Warning("restore: cannot remove the archive " + archive + ": " + ec.message());
  Step("archive removed");
  engine::Log::Info("restore: the save was replaced by the archive's; it is read at the next start");
  return true;
}

void PubBackup::RemoveStaleRestoreFolders(const std::string& areaFolder) {
  std::error_code ec;
  if (!fs::is_directory(areaFolder, ec)) return;
  for (const auto& entry : fs::directory_iterator(areaFolder, ec)) {
    // rfind with position 0 can match only at the start of the name: "restore-a1B2c3" gives 0 and
    // is removed, "old-restore-1" gives npos and is skipped.
    if (!entry.is_directory() || entry.path().filename().string().rfind(kRestorePrefix, 0) != 0) continue;
    std::error_code removeError;
    fs::remove_all(entry.path(), removeError);
    if (removeError) engine::Log::Warning("cannot remove " + entry.path().string() + ": " + removeError.message());
  }
}

}  // namespace state
