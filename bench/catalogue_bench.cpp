// Cost of loading the definition resources written by the resource tool from data/: the whole load
// (read, decipher, parse, index) and its three parts apart. Ends with the line
// "load_ms=<median milliseconds of a whole load> bytes=<total resource bytes>".
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/resources.h"
#include "platform/settings.h"
#include "state/definition_loader.h"
#include "state/json_codec.h"
#include "state/pub_data.h"
#include "state/security_helper.h"

namespace {

namespace fs = std::filesystem;

// The order matters: Texts() and Plain() keep it, and the benchmarks below take index 0 as the
// skills, 1 as the enemies and 2 as the items. The fourth is read, deciphered and counted in the
// byte total, but BM_Parse does not parse it.
constexpr const char* kResources[] = {"SkillsJSON", "EnemyDatas", "Equips", "mNoSend"};
// Odd, so the sorted times have a true middle: ms[15], with 15 loads on either side.
constexpr int kTimedLoads = 31;

// Set once by WriteResources; Fresh() hands it to the loader and Plain() deciphers with it.
std::string g_key;
fs::path g_folder;

// Writes the resources into a temporary folder with a key of its own; false when the tool fails.
bool WriteResources(fs::path& tempDir) {
  std::string tmpl = (fs::temp_directory_path() / "jianghu-bench-XXXXXX").string();
  // mkdtemp replaces the X characters in place, so it needs a writable string, and tmpl holds the
  // real path afterwards.
  if (!mkdtemp(tmpl.data())) return false;
  tempDir = tmpl;
  const fs::path settingsFile = tempDir / "settings.json";
  // This comes before the tool runs: the settings file must already hold the key the tool is
  // pointed to.
  g_key = platform::LoadOrCreateSettings(settingsFile).cipherKey;
  g_folder = tempDir / "resources";
  // The quotes keep a path with spaces as one argument. Only standard output is dropped, so the
  // tool's error messages still show.
  const std::string command = std::string("\"") + JIANGHU_GAMEDATA_EXE + "\" --data \"" + JIANGHU_DATA_DIR +
                              "\" --settings \"" + settingsFile.string() + "\" --out \"" + g_folder.string() +
                              "\" > /dev/null";
  return std::system(command.c_str()) == 0;
}

// Puts the statics back to their start so that one load cannot profit from the last. The key is
// set after the reset, which could otherwise clear it.
void Fresh() {
  state::PubData::ResetStatics();
  state::PubData::bkfy = g_key;
}

std::vector<std::string> Texts() {
  std::vector<std::string> texts;
  // A resource that cannot be read becomes an empty string instead of being left out, so the later
  // ones keep their index.
  for (const char* name : kResources) texts.push_back(engine::Resources::LoadText(name).value_or(""));
  return texts;
}

std::vector<std::string> Plain(const std::vector<std::string>& texts) {
  std::vector<std::string> plain;
  for (const auto& t : texts) plain.push_back(state::SecurityHelper::AESDecrypt(t, g_key).text.value_or(""));
  return plain;
}

void BM_LoadDefinitions(benchmark::State& st) {
  for (auto _ : st) {
    st.PauseTiming();
    // The reset frees the previous round's definitions, a cost that does not belong to a load.
    Fresh();
    st.ResumeTiming();
    // The loader returns an error text, so an empty one means success.
    if (!state::LoadDefinitionResources().empty()) st.SkipWithError("the resources did not load");
  }
}
BENCHMARK(BM_LoadDefinitions)->Unit(benchmark::kMillisecond);

void BM_Decipher(benchmark::State& st) {
  const auto texts = Texts();
  for (auto _ : st) benchmark::DoNotOptimize(Plain(texts));
}
BENCHMARK(BM_Decipher)->Unit(benchmark::kMillisecond);

void BM_Parse(benchmark::State& st) {
  const auto plain = Plain(Texts());
  for (auto _ : st) {
    // Declared inside the loop so that each round parses into empty lists; freeing them is
    // therefore part of the figure.
    std::vector<state::SkillEntity> skills;
    std::vector<state::EnemyData> enemies;
    std::vector<state::ItemPtr> items;
    state::FromJson(plain[0], skills);
    state::FromJson(plain[1], enemies);
    state::FromJson(plain[2], items);
    benchmark::DoNotOptimize(items.data());
  }
}
BENCHMARK(BM_Parse)->Unit(benchmark::kMillisecond);

void BM_Index(benchmark::State& st) {
  const auto plain = Plain(Texts());
  // Parsed once. Each round rebuilds only the lists; the items they point to are the same objects
  // throughout.
  std::vector<state::ItemPtr> items;
  state::FromJson(plain[2], items);
  for (auto _ : st) {
    st.PauseTiming();
    Fresh();
    // Both lists must hold a vector before the loop below dereferences them. Items with setPowLev
    // "1" go to itemPowList, the others, including those without an equipItem, to itemList.
    state::PubData::itemList = std::vector<state::ItemPtr>{};
    state::PubData::itemPowList = std::vector<state::ItemPtr>{};
    for (const auto& item : items)
      (item->equipItem && item->equipItem->setPowLev == "1" ? *state::PubData::itemPowList : *state::PubData::itemList)
          .push_back(item);
    st.ResumeTiming();
    state::PubData::InitSetEquips();
    state::PubData::InitItem();
  }
}
BENCHMARK(BM_Index)->Unit(benchmark::kMicrosecond);

// Times whole loads outside the benchmark library, each from a fresh state. The first failing load
// ends it with -1, which main turns into exit code 1.
double MedianLoadMilliseconds() {
  std::vector<double> ms;
  for (int i = 0; i < kTimedLoads; ++i) {
    Fresh();
    const auto start = std::chrono::steady_clock::now();
    const std::string error = state::LoadDefinitionResources();
    const auto end = std::chrono::steady_clock::now();
    if (!error.empty()) {
      std::fprintf(stderr, "%s\n", error.c_str());
      return -1;
    }
    ms.push_back(std::chrono::duration<double, std::milli>(end - start).count());
  }
  std::sort(ms.begin(), ms.end());
  return ms[kTimedLoads / 2];
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  fs::path tempDir;
  if (!WriteResources(tempDir)) {
    std::fprintf(stderr, "catalogue_bench: the resource tool failed\n");
    return 1;
  }
  engine::Resources::SetFolder(g_folder.string());
  // The index step logs a line per load; keep the output to the figures.
  engine::Log::SetSinks({});

  std::uintmax_t bytes = 0;
  // These are the sizes of the enciphered files on disk, not of the plain JSON.
  for (const char* name : kResources) bytes += fs::file_size(g_folder / (std::string(name) + ".txt"));

  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  const double median = MedianLoadMilliseconds();
  state::PubData::ResetStatics();
  std::error_code ec;
  // With an error code the clean-up cannot throw, so a folder that will not go away does not cost
  // the figures.
  fs::remove_all(tempDir, ec);
  std::fflush(stderr);
  std::printf("load_ms=%.2f bytes=%ju\n", median, bytes);
  std::fflush(stdout);
  return median < 0 ? 1 : 0;
}
