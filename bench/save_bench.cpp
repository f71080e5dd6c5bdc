// The save's cost: SavePlayerJson of a maximal player record against enciphering and writing the
// same JSON bytes alone; and the read at start of that record and of a save whose bag holds 20,000
// entries. The last line printed is the figure the build log keeps.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/log.h"
#include "platform/data_folder.h"
#include "state/content.h"
#include "state/file_utils.h"
#include "state/json_codec.h"
#include "state/pub_data.h"
#include "state/records_player.h"
#include "state/security_helper.h"

namespace fs = std::filesystem;
using namespace state;

namespace {

// Gives every number and flag of a flat record a value that the save writes in full: floats with
// seven significant digits, integers of several digits.
template <class R>
struct FillNumbers {
  R& record;
  // Goes up by one for each member visited, whatever its type, so neighbouring fields differ.
  // Starting from 3, the first member gets 1234.967 as a float, 100004 as an integer or "SET4" as
  // an optional string; members of other types stay as they are.
  int seed;
  template <class C, class M>
  void operator()(std::string_view, M C::*member) {
    auto& field = record.*member;
    ++seed;
    if constexpr (std::is_same_v<M, float>) {
      field = 1234.567f + static_cast<float>(seed) * 0.1f;
    } else if constexpr (std::is_same_v<M, bool>) {
      // Tested before the integers, because bool counts as an integral type too and would
      // otherwise take the branch below.
      field = true;
    } else if constexpr (std::is_integral_v<M>) {
      field = static_cast<M>(100000 + seed);
    } else if constexpr (std::is_same_v<M, std::optional<std::string>>) {
      field = "SET" + std::to_string(seed);
    }
  }
};

template <class R>
void Fill(R& record, int seed) {
  // R::Fields calls the filler with the name and member pointer of each field, so a field added
  // there is filled without a change here.
  FillNumbers<R> filler{record, seed};
  R::Fields(filler);
}

// Equal seeds give equal items, and the seed is also the tail of itemCode. The callers keep their
// ranges apart: heroes use 0 to 58, the bag 1000 to 1017, the pages 2000 to 2299 and the benches
// 3000 and 3001.
ItemPtr MakeEquipment(int seed) {
  auto item = std::make_shared<Item>();
  item->itemID = "TZ00" + std::to_string(seed % 8 + 1);
  item->itemName = "天罡战甲";
  item->itemType = 1;
  item->itemCode = 2403151230450000 + seed;
  item->itemImagePath = "EquipImg/TZ00" + std::to_string(seed % 8 + 1);
  item->itemCount = 1;
  item->itemLevel = 120;
  item->itemDesc = "传说中的神兵，锻造于天外陨铁。";
  item->itemSale = 98000;
  item->itemIsEquip = true;
  item->itemEquipLevel = 120;
  item->itemPType = 5;
  item->itemPLev = 10;
  item->itemExp = 123456;
  item->itemNextExp = 654321;
  item->equipItem = std::make_shared<EquipItem>();
  // Fill comes before the set name and the enhancement level, since it would overwrite values
  // given earlier.
  Fill(*item->equipItem, seed);
  item->equipItem->setName = "天罡套装";
  // The highest enhancement level, so that the record is one the reader takes.
  item->equipItem->itemPower = 14;
  return item;
}

RolePtr MakeHero(int index) {
  auto hero = std::make_shared<MeRoleEntity>();
  const std::string no = "Player00" + std::to_string(index + 1);
  hero->mrid = "2403151230450" + std::to_string(index);
  hero->mrNO = no;
  hero->mrName = "侠客" + std::to_string(index);
  hero->mrLevel = 120;
  hero->mrPowerLevel = 10;
  hero->mrType = index + 1;
  hero->mrImage = "Players/" + no;
  hero->mrISAct = 1;
  hero->mrExp = 99999999;
  hero->mrNextExp = 123456789;
  hero->ps = 1000;
  hero->title = "武林盟主";
  hero->currspeed = 612.5f;
  // All layers are of one type and start from the same seed, so within a hero they hold the same
  // numbers. They are there for their length in the save; mrAttr is not worked out from the
  // others.
  for (auto* layer : {&hero->mrSignAttr, &hero->mrLevelAttr, &hero->mrDiyAttr, &hero->mrEquipAttr,
                      &hero->mrPetsAttr, &hero->mrSetEquipAttr, &hero->mrEquipPowerAttr, &hero->mrPowerAttr,
                      &hero->mrSkillRunAttr, &hero->mrTempAttr, &hero->mrGGAttr, &hero->mrAttr})
    Fill(*layer, index * 100);
  // The optional needs a value before Fill can dereference it; the same goes for skillstr below.
  hero->mrDiyCount = RoleDiyAttr{};
  Fill(*hero->mrDiyCount, index);
  hero->diySum = 600;
  hero->skillstr = std::vector<std::string>{};
  for (int s = 0; s < 3; ++s) {
    SkillEntity skill;
    Fill(skill, s);
    // Set after Fill, which leaves a "SET" text here. Skill 1 becomes SKILL011, and its skillstr
    // entry SKILL011_5 carries the level given below.
    skill.seNO = "SKILL0" + std::to_string(10 + s);
    skill.seName = "降龙十八掌";
    skill.seLevel = 5;
    hero->skills.push_back(skill);
    hero->skillstr->push_back(*skill.seNO + "_5");
    SkillPro pro;
    Fill(pro, s);
    hero->skillPro.push_back(pro);
  }
  hero->fetterNo = "F00" + std::to_string(index % 3 + 1);
  hero->fetterSpeed = 0.15f;
  auto& eq = hero->roleEquiping;
  // Pointers to the hero's own slots, so the loop below fills the hero and not copies.
  ItemPtr* slots[] = {&eq.headItem,   &eq.chestItem,  &eq.pantsItem, &eq.sloulderItem, &eq.shieldItem,
                      &eq.swordItem, &eq.glovesItem, &eq.bootsItem, &eq.petItem};
  int slot = 0;
  // Nine slots fit in the step of ten between heroes, so no two heroes share a seed: hero 1 takes
  // 10 to 18.
  for (auto* s : slots) *s = MakeEquipment(index * 10 + slot++);
  return hero;
}

PlayerPtr MakeMaximalPlayer() {
  auto player = NewPlayerEntity("001", "240315123045123");
  player->meName = "逍遥子";
  player->gem = 4999999;
  player->glod = 99999999;
  player->meMaxSkyLevel = 300;
  for (int m = 2; m <= 39; ++m) player->maps.push_back(m);
  for (int i = 0; i < 6; ++i) player->roles.push_back(MakeHero(i));
  // at() throws if the new record has no such bag, instead of quietly adding one.
  auto& bag = player->bas.at("ebag")->bagContent;
  for (int i = 0; i < 18; ++i) {
    auto item = MakeEquipment(1000 + i);
    bag.insert_or_assign(std::to_string(item->itemCode), item);
  }
  for (int page = 0; page < 10; ++page) {
    auto& slots = (*player->ibags)[static_cast<std::size_t>(page)];
    // Drops whatever the new record put on the page, so each holds exactly 30 items, 300 over the
    // ten pages.
    slots.clear();
    for (int i = 0; i < 30; ++i) slots.push_back(MakeEquipment(2000 + page * 30 + i));
  }
  for (const char* bench : {"merge", "rest", "uplevel", "power", "rest2", "open"}) {
    auto& places = (*player->modify)[bench];
    // The benches repeat the same two seeds, so their items are equal in content but separate
    // objects.
    places.insert_or_assign("left", MakeEquipment(3000));
    places.insert_or_assign("right", MakeEquipment(3001));
  }
  // The band keys run 0, 10, up to 120. With two types of three places each that makes 13 * 2 * 3
  // = 78 chests.
  for (int band = 0; band < 13; ++band) {
    auto& byType = (*player->chests)[band * 10];
    for (int type = 1; type <= 2; ++type) {
      auto& places = byType[type];
      for (int place = 1; place <= 3; ++place) {
        auto chest = std::make_shared<ChestEntity>();
        Fill(*chest, band * 10 + place);
        chest->cimg = "Chests/chest" + std::to_string(place);
        places.insert_or_assign(place, chest);
      }
    }
  }
  return player;
}

// A save of a new player whose bag holds `entries` equipment items.
PlayerPtr MakeBigBagPlayer(int entries) {
  auto player = NewPlayerEntity("001", "240315123045123");
  auto& bag = player->bas.at("ebag")->bagContent;
  bag.reserve(static_cast<std::size_t>(entries));
  for (int i = 0; i < entries; ++i) {
    auto item = std::make_shared<Item>();
    item->itemID = "TF00" + std::to_string(i % 8 + 1);
    item->itemName = "青锋剑";
    item->itemType = 1;
    item->itemCode = 2403151230450000 + i;
    item->itemImagePath = "equip_f1_01";
    item->itemCount = 1;
    item->itemLevel = 2;
    item->itemSale = 1200;
    item->itemEquipLevel = 10;
    item->equipItem = std::make_shared<EquipItem>();
    item->equipItem->itemEquipType = i % 8 + 1;
    item->equipItem->itemEquipHP = 120.5f;
    item->equipItem->itemEquipAk = 45.25f;
    item->equipItem->itemEquipPCount = 321;
    // The code is different for each entry, so no key replaces another and the bag really reaches
    // `entries`. Entry 9 gets TF002_2403151230450009.
    bag.insert_or_assign(*item->itemID + "_" + std::to_string(item->itemCode), item);
  }
  return player;
}

// One time per iteration. The library may call a benchmark several times while it looks for an
// iteration count; those rounds are appended too, and main takes the median over all of them.
std::vector<double> saveMicros;
std::vector<double> rawMicros;
std::vector<double> loadMicros;
std::vector<double> bigBagMicros;
// The plain text of the maximal record, made once in main so that BM_CipherAndWrite does not time
// the record walk.
std::string json;
std::string rawTarget;
std::string bigBagFile;

// Takes a copy, so sorting leaves the caller's order alone. For 4, 1, 3, 2 it gives (2 + 3) / 2 =
// 2.5; no samples, as when a filter leaves a benchmark out, give 0.
double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const auto n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Keeps its own clock beside the library's, because the closing line needs a median of single
// iterations.
template <class F>
void Timed(benchmark::State& state, std::vector<double>& out, F&& body) {
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    body();
    const auto end = std::chrono::steady_clock::now();
    out.push_back(std::chrono::duration<double, std::micro>(end - start).count());
  }
}

void BM_SavePlayerJson(benchmark::State& state) {
  // The outcome is not looked at here; main compares the write count with the number of samples
  // afterwards.
  Timed(state, saveMicros, [] { FileUtils::GetInstance().SavePlayerJson(); });
}

// The same bytes through the cipher and onto the disk with the same durability (staged file,
// flush, rename), without the record walk.
void BM_CipherAndWrite(benchmark::State& state) {
  // Beside the target, so the rename stays within one file system and replaces the old file in one
  // step.
  const std::string staged = rawTarget + ".staged";
  Timed(state, rawMicros, [&] {
    auto cipher = SecurityHelper::AESEncrypt(json, PubData::bkfy);
    if (!cipher.ok()) throw std::runtime_error(cipher.error);
    const int fd = ::open(staged.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) throw std::runtime_error("cannot open " + staged);
    const std::string& bytes = *cipher.text;
    // A short write counts as a failure. The fsync comes before the rename, so the bytes are on
    // disk before the name points to them, and waiting for the disk is part of the figure.
    if (::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) || ::fsync(fd) != 0)
      throw std::runtime_error("cannot write " + staged);
    ::close(fd);
    if (::rename(staged.c_str(), rawTarget.c_str()) != 0) throw std::runtime_error("cannot rename " + staged);
  });
}

// Reading, deciphering, checking and installing the save, as the game does at start. The game
// reads once, with no record installed: the one the last round installed is freed untimed.
void TimedRead(benchmark::State& state, std::vector<double>& out, const std::string& file) {
  for (auto _ : state) {
    // These references are dropped together: one left behind could keep parts of the old record
    // alive, to be freed inside the timed read.
    PubData::playerEntity.reset();
    PubData::EBag.reset();
    PubData::IBag.reset();
    PubData::modifyItem.reset();
    PubData::chests = std::make_shared<ChestTable>();
    const auto start = std::chrono::steady_clock::now();
    const FileResult result = FileUtils::GetInstance().ReadAll(file);
    const auto end = std::chrono::steady_clock::now();
    // Checked after the clock has stopped. Nothing here catches the exception, so a failed read
    // ends the whole run.
    if (!result.done()) throw std::runtime_error("the save was not read: " + result.error);
    out.push_back(std::chrono::duration<double, std::micro>(end - start).count());
  }
}

// Reads the player file as BM_SavePlayerJson left it, so that benchmark has to run first for the
// figure to be of the maximal record.
void BM_LoadMaximal(benchmark::State& state) { TimedRead(state, loadMicros, FileUtils::playerFilePath); }

void BM_LoadBigBag(benchmark::State& state) {
  // Made here, after the save benchmarks: a heap grown by this record would speed their large
  // allocations up and make their figures incomparable with earlier runs.
  if (bigBagFile.empty()) {
    bigBagFile = FileUtils::persistDataPath + "/bigbag.json";
    // Write() replaces a file that exists; it never makes one.
    if (std::FILE* f = std::fopen(bigBagFile.c_str(), "w")) std::fclose(f);
    // Made only on the first call, as later calls find bigBagFile set. It happens before TimedRead
    // starts a clock, so it is in no sample.
    const FileResult written = FileUtils::GetInstance().Write(bigBagFile, ToJson(MakeBigBagPlayer(20000)));
    if (!written.done()) throw std::runtime_error("cannot write the big bag: " + written.error);
  }
  TimedRead(state, bigBagMicros, bigBagFile);
}

// Benchmarks run in the order they are registered, and this order is needed: TimedRead drops
// PubData::playerEntity, which main installs only once, so the save must be timed before any read.
BENCHMARK(BM_SavePlayerJson)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(BM_CipherAndWrite)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(BM_LoadMaximal)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(BM_LoadBigBag)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

  // An array and not a pointer to a literal, because mkdtemp writes the final name into it.
  char folder[] = "/tmp/save_bench.XXXXXX";
  if (!::mkdtemp(folder)) {
    std::fprintf(stderr, "cannot make a scratch folder\n");
    return 1;
  }
  // The scratch folder must be in place before FileUtils sets up its files, so that the
  // benchmark's saves land there.
  platform::DataFolder::Set(folder);
  platform::Settings settings;
  settings.cipherKey = SecurityHelper::GeyRandomAESKey();
  Content::ApplySettings(settings);
  PubData::area = "001";
  auto& files = FileUtils::GetInstance();
  // Both calls run, in this order, before the loop looks at the first result.
  for (auto result : {files.InitDir(), files.InitJsonFiles()}) {
    if (!result.done()) {
      std::fprintf(stderr, "%s\n", result.error.c_str());
      return 1;
    }
  }
  PubData::playerEntity = MakeMaximalPlayer();
  json = ToJson(PubData::playerEntity);
  // BM_CipherAndWrite enciphers with this key, so both sides of the ratio use the one made above.
  PubData::bkfy = settings.cipherKey;
  rawTarget = FileUtils::persistDataPath + "/raw.json";

  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();

  const auto writes = files.writeCount();
  std::error_code ec;
  // Taken before the folder is removed.
  const auto bytes = fs::file_size(FileUtils::playerFilePath, ec);
  fs::remove_all(folder, ec);
  // Fewer writes than samples means that some timed saves returned without writing, which would
  // make the median too low, so no figures are printed.
  if (writes == 0 || static_cast<std::size_t>(writes) < saveMicros.size()) {
    std::fprintf(stderr, "the save did not write every time (%lld of %zu)\n", static_cast<long long>(writes),
                 saveMicros.size());
    return 1;
  }
  const double save = Median(saveMicros);
  const double raw = Median(rawMicros);
  // The ratio is 0 when there are no raw samples, which avoids a division by zero. The big bag's
  // median is kept in microseconds like the others and divided here: 85000 prints as 85.0.
  std::printf("save_us=%.1f raw_us=%.1f ratio=%.2f bytes=%llu load_us=%.1f bigbag_ms=%.1f\n", save, raw,
              raw > 0 ? save / raw : 0.0, static_cast<unsigned long long>(bytes), Median(loadMicros),
              Median(bigBagMicros) / 1000.0);
  return 0;
}
