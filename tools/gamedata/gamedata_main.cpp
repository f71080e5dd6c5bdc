// gamedata: checks the data folder and writes the game's resources, enciphered with the key of
// the settings file (the user's own when --settings is not given, created when missing).
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "platform/settings.h"
#include "tools/gamedata/checker.h"
#include "tools/gamedata/data_set.h"
#include "tools/gamedata/resources.h"

namespace {

// Loads the data folder, checks it, and then either prints a summary or writes the resources. Each
// stage runs only if the one before reported nothing, and problems go to the error stream, one per
// line. The exit code tells the stage that failed: 2 for the arguments, 1 for the data, 3 for the
// cipher key or the writing.
constexpr const char* kUsage =
    "usage: gamedata --data DIR [--settings FILE] --out DIR\n"
    "       gamedata --data DIR --check\n"
    "Checks the definition data in DIR and writes SkillsJSON.txt, EnemyDatas.txt, Equips.txt and\n"
    "mNoSend.txt (enciphered with the settings' key) and Prefabs/EnemyData/Enemy001.json into --out.\n";

struct Args {
  std::optional<std::filesystem::path> data, settings, out;
  bool check = false;
};

std::optional<Args> Parse(int argc, char** argv) {
  Args a;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const auto value = [&]() -> std::optional<std::filesystem::path> {
      if (i + 1 >= argc) return std::nullopt;
      // Moves the loop's own index on, so the value is not read as an option in the next round.
      return std::filesystem::path(argv[++i]);
    };
    if (arg == "--data") a.data = value();
    else if (arg == "--settings") a.settings = value();
    else if (arg == "--out") a.out = value();
    else if (arg == "--check") a.check = true;
    else return std::nullopt;
  }
  // Exactly one of --check and --out must be given: both make true == true and neither makes false
  // == false, and either way the usage is shown.
  if (!a.data || (a.check == a.out.has_value())) return std::nullopt;
  return a;
}

}  // namespace

int main(int argc, char** argv) {
  const auto args = Parse(argc, argv);
  if (!args) {
    std::cerr << kUsage;
    return 2;
  }

  const auto loaded = gamedata::LoadDataSet(*args->data);
  auto problems = loaded.problems;
  // The rules are checked only on a set that loaded without problems; otherwise a single
  // unreadable file would bring a flood of lines about missing definitions.
  if (problems.empty()) problems = gamedata::CheckDataSet(loaded.data);
  if (!problems.empty()) {
    for (const auto& p : problems) std::cerr << "gamedata: " << p << "\n";
    std::cerr << "gamedata: " << problems.size() << " problem(s) in " << args->data->string() << "\n";
    return 1;
  }
  const auto& d = loaded.data;
  // Returns before the settings are touched, so a check needs no key and creates no settings file.
  if (args->check) {
    std::cout << "gamedata: " << args->data->string() << " is complete: " << d.skills.size() << " skills, "
              << d.enemies.size() << " enemies, " << d.equips.size() << " equipment pieces, " << d.bannedWords.size()
              << " banned words, " << d.maps.places.size() << " map places\n";
    return 0;
  }

  std::string key;
  std::filesystem::path settingsFile;
  try {
    settingsFile = args->settings ? *args->settings : platform::DefaultSettingsPath();
    key = platform::LoadOrCreateSettings(settingsFile).cipherKey;
  } catch (const std::exception& e) {
    std::cerr << "gamedata: no cipher key: " << e.what() << "\n";
    return 3;
  }
  const auto written = gamedata::WriteResources(d, key, *args->out);
  // WriteResources returns its problems as lines; an empty list means success.
  if (!written.empty()) {
    for (const auto& p : written) std::cerr << "gamedata: " << p << "\n";
    return 3;
  }
  std::cout << "gamedata: resources written to " << args->out->string() << " (key of " << settingsFile.string()
            << ")\n";
  return 0;
}
