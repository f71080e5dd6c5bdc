// FileUtils: the file service of the save: its paths, the new player, and reading and writing the
// enciphered save file DATA/{area}/Player/Player.json.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace state {

// What became of a read or a write that can fail for reasons the player must hear about.
enum class FileStatus {
  Done,    // read and installed, or written
  NoFile,  // no save at the path (an empty or all-blank file counts as none): nothing changed
  Failed,  // error() says why; the file on disk is as it was
};

struct FileResult {
  FileStatus status = FileStatus::Done;
  std::string error;

  bool done() const { return status == FileStatus::Done; }
  static FileResult Ok() { return {}; }
  static FileResult None() { return {FileStatus::NoFile, {}}; }
  static FileResult Fail(std::string why) { return {FileStatus::Failed, std::move(why)}; }
};

class FileUtils {
 public:
  // The paths are fixed from PubData::area and the data folder at the first call.
  static FileUtils& GetInstance();
  // Drops the service so that the next GetInstance fixes the paths again (tests).
  static void ResetForTests();

  static inline std::string persistDataPath;  // DATA/{area}
  static inline std::string playerPath;       // DATA/{area}/Player
  static inline std::string playerFilePath;   // DATA/{area}/Player/Player.json
  // Where a save is staged before it is renamed into place. Not under Player/, which the backup
  // archives whole, so a crash mid-save never leaves a stray file in the archive.
  static inline std::string tempPath;  // DATA/{area}/tmp

  // Creates the area and Player folders where missing.
  FileResult InitDir();
  // Creates an empty Player.json where missing.
  FileResult InitJsonFiles();
  // Builds the new player, writes it and installs it in the state service.
  FileResult InitPlayer();
  FileResult InitJsonData();
  // InitDir, InitJsonFiles, InitPlayer, then PubData::isFirst and isFired.
  FileResult CreatePlayer();

  // Writes PubData::playerEntity to the save file. A save while the file does not exist writes
  // nothing and says nothing; any other failure (a record that the reader would refuse included)
  // is logged and toasted, and the old file is kept.
  void SavePlayerJson();
  // Enciphers the JSON and puts it in place of the file at path; false without writing when no
  // file exists there, and false (logged, old file kept) when the write fails.
  bool WriteAll(const std::string& path, const std::string& json);
  // The same, telling a missing file from a failed write.
  FileResult Write(const std::string& path, const std::string& json);

  FileResult ReadPlayerJson();
  // Reads, deciphers, parses and checks the save at path (ReadPlayerRecord) and installs it in the
  // state service. A file that cannot be read, deciphered or parsed, or whose record fails the
  // checks, fails with a message naming it and the fault, and changes nothing.
  FileResult ReadAll(const std::string& path);
  // A plain JSON file; nullopt when there is none (or it does not parse, which is logged).
  std::optional<nlohmann::json> ReadJson(const std::string& path);

  // Completed writes of this run (tests and the benchmark watch it).
  std::int64_t writeCount() const { return writeCount_; }

  // Once a restore has put another save in place, the record in memory is the one it replaced: from
  // then until the game quits no write reaches the save file (a save is logged and skipped).
  void HoldSaves() { savesHeld_ = true; }
  bool savesHeld() const { return savesHeld_; }

 private:
  FileUtils();
  std::int64_t writeCount_ = 0;
  bool savesHeld_ = false;
};

}  // namespace state
