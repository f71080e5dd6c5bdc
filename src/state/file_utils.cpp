// The file service: paths, folders, the new player, and the enciphered save file.
#include "state/file_utils.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>

#include "engine/log.h"
#include "platform/data_folder.h"
#include "platform/files.h"
#include "state/content.h"
#include "state/json_codec.h"
#include "state/pub_data.h"
#include "state/record_checks.h"
#include "state/records_player.h"
#include "state/security_helper.h"
#include "state/utils.h"

namespace fs = std::filesystem;

namespace state {
namespace {

std::unique_ptr<FileUtils>& Instance() {
  static std::unique_ptr<FileUtils> instance;
  return instance;
}

// PubData::bkfy starts empty and takes the configured key at the first read or write of the save;
// a key already set is kept.
void EnsureKey() {
  if (PubData::bkfy.empty()) PubData::bkfy = Content::settings().cipherKey;
}

enum class Presence { Present, Missing, Unknown };

Presence Probe(const std::string& path, std::string& error) {
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0) return Presence::Present;
  if (errno == ENOENT || errno == ENOTDIR) return Presence::Missing;
  error = std::strerror(errno);
  return Presence::Unknown;
}

// The whole file in one read of its size (a large save is read without regrowing a buffer).
std::optional<std::string> ReadSave(const std::string& path, std::string& error) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    error = std::strerror(errno);
    return std::nullopt;
  }
  struct stat st {};
  std::string text;
  if (::fstat(fd, &st) == 0 && st.st_size > 0) text.resize(static_cast<std::size_t>(st.st_size));
  std::size_t done = 0;
  while (true) {
    // A file that grew since fstat is read on to its end.
    if (done == text.size()) text.resize(text.size() + 65536);
    const ssize_t n = ::read(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      error = std::strerror(errno);
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  ::close(fd);
  text.resize(done);
  return text;
}

void InstallPlayer(const PlayerPtr& player, bool takeChests) {
  PubData::playerEntity = player;
  auto bag = player->bas.find("ebag");
  PubData::EBag = bag == player->bas.end() ? nullptr : bag->second;
  PubData::IBag = player->ibags;
  PubData::modifyItem = player->modify;
  if (takeChests) PubData::chests = player->chests;
}

// Writes bytes to a fresh file in the staging folder, flushes it to the disk and renames it over
// target, so that target holds either the old or the new content whatever happens in between.
FileResult ReplaceFile(const std::string& target, const std::string& bytes) {
  std::error_code ec;
  fs::create_directories(FileUtils::tempPath, ec);
  if (ec) return FileResult::Fail("cannot create the folder " + FileUtils::tempPath + ": " + ec.message());

  std::string temp = FileUtils::tempPath + "/" + fs::path(target).filename().string() + ".XXXXXX";
  const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) return FileResult::Fail("cannot create a file in " + FileUtils::tempPath + ": " + std::strerror(errno));

  const auto fail = [&](const std::string& what, int err) {
    ::unlink(temp.c_str());
    return FileResult::Fail(what + " " + target + ": " + std::strerror(err));
  };
  for (std::size_t done = 0; done < bytes.size();) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      const int err = errno;
      ::close(fd);
      return fail("cannot write the save for", err);
    }
    done += static_cast<std::size_t>(n);
  }
  if (::fsync(fd) != 0) {
    const int err = errno;
    ::close(fd);
    return fail("cannot flush the save for", err);
  }
  if (::close(fd) != 0) return fail("cannot close the save for", errno);
  if (::rename(temp.c_str(), target.c_str()) != 0) return fail("cannot put the new save in place of", errno);

  // The rename itself reaches the disk only with its folder.
  const std::string folder = fs::path(target).parent_path().string();
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0 || ::fsync(dir) != 0)
    engine::Log::Warning("cannot flush the folder " + folder + ": " + std::strerror(errno));
  if (dir >= 0) ::close(dir);
  return FileResult::Ok();
}

}  // namespace

FileUtils::FileUtils() {
  if (!PubData::area) engine::Log::Warning("FileUtils: the save area is not set; using the data folder itself");
  const std::string data = platform::DataFolder::Get().string();
  persistDataPath = data + "/" + PubData::area.value_or("");
  playerPath = persistDataPath + "/Player";
  playerFilePath = playerPath + "/Player.json";
  tempPath = persistDataPath + "/tmp";
}

FileUtils& FileUtils::GetInstance() {
  auto& instance = Instance();
  if (!instance) instance.reset(new FileUtils());
  return *instance;
}

void FileUtils::ResetForTests() {
  Instance().reset();
  persistDataPath.clear();
  playerPath.clear();
  playerFilePath.clear();
  tempPath.clear();
}

FileResult FileUtils::InitDir() {
  for (const auto& folder : {persistDataPath, playerPath}) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) return FileResult::Fail("cannot create the folder " + folder + ": " + ec.message());
  }
  return FileResult::Ok();
}

FileResult FileUtils::InitJsonFiles() {
  // O_EXCL: an existing save, even an empty one, is never truncated here.
  const int fd = ::open(playerFilePath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd >= 0) {
    ::close(fd);
    return FileResult::Ok();
  }
  if (errno == EEXIST) return FileResult::Ok();
  return FileResult::Fail("cannot create the save file " + playerFilePath + ": " + std::strerror(errno));
}

FileResult FileUtils::InitPlayer() {
  auto player = NewPlayerEntity(PubData::area.value_or(""), std::to_string(Utils::InitPlayerID()));
  std::string json;
  try {
    json = ToJson(player);
  } catch (const JsonError& e) {
    return FileResult::Fail("cannot write the new player: " + std::string(e.what()));
  }
  auto written = Write(playerFilePath, json);
  if (written.status == FileStatus::NoFile)
    return FileResult::Fail("the save file " + playerFilePath + " is missing");
  if (!written.done()) return written;
  // The chest table stays the service's own until the chest shop mirrors it into the record.
  InstallPlayer(player, /*takeChests=*/false);
  return FileResult::Ok();
}

FileResult FileUtils::InitJsonData() { return InitPlayer(); }

FileResult FileUtils::CreatePlayer() {
  for (auto step : {&FileUtils::InitDir, &FileUtils::InitJsonFiles, &FileUtils::InitPlayer}) {
    auto result = (this->*step)();
    if (!result.done()) return result;
  }
  PubData::isFirst = true;
  PubData::isFired = true;
  return FileResult::Ok();
}

void FileUtils::SavePlayerJson() {
  if (savesHeld_) {
    engine::Log::Info("the save is not written: a restored save waits for the next start");
    return;
  }
  std::string json;
  try {
    // A record the reader would refuse is not written: the old save stays readable.
    if (PubData::playerEntity) CheckPlayerRecord(*PubData::playerEntity);
    json = ToJson(PubData::playerEntity);
  } catch (const JsonError& e) {
    engine::Log::Error("the player record cannot be saved: " + std::string(e.what()));
    PubData::CreateMessage("文档保存失败!请联系管理员", -1);
    return;
  }
  // An absent record gives the text null; nothing that short is a player.
  if (json.size() <= 10) {
    PubData::CreateMessage("文档保存失败!请联系管理员", -1);
    return;
  }
  if (Write(playerFilePath, json).status == FileStatus::Failed)
    PubData::CreateMessage("文档保存失败!请联系管理员", -1);
}

bool FileUtils::WriteAll(const std::string& path, const std::string& json) { return Write(path, json).done(); }

FileResult FileUtils::Write(const std::string& path, const std::string& json) {
  if (savesHeld_ && path == playerFilePath)
    return FileResult::Fail("the save file " + path + " holds a restored save until the game quits");
  std::string error;
  switch (Probe(path, error)) {
    case Presence::Missing:
      return FileResult::None();
    case Presence::Unknown:
      engine::Log::Error("cannot look at the save file " + path + ": " + error);
      return FileResult::Fail("cannot look at the save file " + path + ": " + error);
    case Presence::Present:
      break;
  }
  EnsureKey();
  auto cipher = SecurityHelper::AESEncrypt(json, PubData::bkfy);
  FileResult result = cipher.ok() ? ReplaceFile(path, *cipher.text)
                                  : FileResult::Fail("cannot encipher the save for " + path + ": " + cipher.error);
  if (!result.done()) {
    engine::Log::Error(result.error + "; the old file is kept");
    return result;
  }
  ++writeCount_;
  return result;
}

FileResult FileUtils::ReadPlayerJson() { return ReadAll(playerFilePath); }

FileResult FileUtils::ReadAll(const std::string& path) {
  std::string error;
  switch (Probe(path, error)) {
    case Presence::Missing:
      return FileResult::None();
    case Presence::Unknown:
      return FileResult::Fail("cannot look at the save file " + path + ": " + error);
    case Presence::Present:
      break;
  }
  auto text = ReadSave(path, error);
  if (!text) return FileResult::Fail("cannot read the save file " + path + ": " + error);
  // A save that was created but never written (the game stopped right after making it), or that
  // holds nothing but white space: no save, and the new player goes in its place.
  if (std::all_of(text->begin(), text->end(), [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }))
    return FileResult::None();

  EnsureKey();
  auto plain = SecurityHelper::AESDecrypt(*text, PubData::bkfy);
  if (!plain.ok()) return FileResult::Fail("the save file " + path + " cannot be deciphered: " + plain.error);
  PlayerPtr player;
  try {
    player = ReadPlayerRecord(*plain.text);
  } catch (const JsonError& e) {
    return FileResult::Fail("the save file " + path + " does not hold a player record the game can use: " +
                            std::string(e.what()));
  }
  InstallPlayer(player, /*takeChests=*/true);
  return FileResult::Ok();
}

std::optional<nlohmann::json> FileUtils::ReadJson(const std::string& path) {
  std::string error;
  if (Probe(path, error) == Presence::Missing) return std::nullopt;
  auto text = platform::ReadWholeFile(path, error);
  if (!text) {
    engine::Log::Error("cannot read " + path + ": " + error);
    return std::nullopt;
  }
  auto parsed = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
  if (parsed.is_discarded()) {
    engine::Log::Error(path + " is not JSON");
    return std::nullopt;
  }
  return parsed;
}

}  // namespace state
