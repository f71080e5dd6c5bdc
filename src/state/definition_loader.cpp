// Reads, deciphers and parses the four definition resources and installs the catalogues they make.
#include "state/definition_loader.h"

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/log.h"
#include "engine/resources.h"
#include "state/json_codec.h"
#include "state/pub_data.h"
#include "state/record_checks.h"
#include "state/security_helper.h"
#include "state/split.h"

namespace state {
namespace {

std::string Fault(std::string_view resource, std::string_view what) {
  return "the definition resource \"" + std::string(resource) + "\" " + std::string(what);
}

// The deciphered text of a resource, or the message saying why there is none.
std::optional<std::string> Decipher(std::string_view resource, std::string& error) {
  std::string why;
  std::optional<std::string> text = engine::Resources::LoadText(resource, &why);
  if (!text) {
    error = Fault(resource, "is missing: " + why);
    return std::nullopt;
  }
  CipherResult plain = SecurityHelper::AESDecrypt(text, PubData::bkfy);
  if (!plain.ok()) {
    error = Fault(resource, "cannot be deciphered: " + plain.error);
    return std::nullopt;
  }
  return std::move(plain.text);
}

void CheckEntry(const SkillEntity& skill, std::string_view path) { CheckCatalogueSkill(skill, path); }
void CheckEntry(const EnemyData&, std::string_view) {}
void CheckEntry(const ItemPtr& item, std::string_view path) { CheckCatalogueItem(*item, path); }

// Reads the list and checks each entry the way a save's records are checked.
template <class List>
bool ReadList(std::string_view resource, List& out, std::string& error) {
  std::optional<std::string> text = Decipher(resource, error);
  if (!text) return false;
  try {
    FromJson(*text, out);
    for (std::size_t k = 0; k < out.size(); ++k) CheckEntry(out[k], "[" + std::to_string(k) + "]");
  } catch (const JsonError& e) {
    error = Fault(resource, std::string("is malformed: ") + e.what());
    return false;
  }
  return true;
}

std::string Load() {
  std::string error;
  std::vector<SkillEntity> skills;
  if (!ReadList("SkillsJSON", skills, error)) return error;

  std::vector<EnemyData> enemies;
  if (!ReadList("EnemyDatas", enemies, error)) return error;
  // The full-strength enemies are the last three definitions.
  if (enemies.size() < 3)
    return Fault("EnemyDatas", "is malformed: it holds " + std::to_string(enemies.size()) +
                                   " enemy definitions, at least 3 are needed");

  std::vector<ItemPtr> items;
  if (!ReadList("Equips", items, error)) return error;

  std::optional<std::string> words = Decipher("mNoSend", error);
  if (!words) return error;

  // Everything read: only now is the state service changed, so a failure above leaves it as it was.
  PubData::skList = std::move(skills);
  for (const SkillEntity& s : *PubData::skList) (s.seType == 1 ? PubData::skwList : PubData::skfList).push_back(s);

  PubData::edList = std::move(enemies);
  const auto& ed = *PubData::edList;
  PubData::edFullList = {ed[ed.size() - 1], ed[ed.size() - 2], ed[ed.size() - 3]};

  PubData::itemList = std::vector<ItemPtr>{};
  PubData::itemPowList = std::vector<ItemPtr>{};
  std::size_t dropped = 0;
  for (ItemPtr& item : items) {
    const std::optional<std::string>* tier = item->equipItem ? &item->equipItem->setPowLev : nullptr;
    if (tier && *tier == "0") PubData::itemList->push_back(std::move(item));
    else if (tier && *tier == "1") PubData::itemPowList->push_back(std::move(item));
    else ++dropped;
  }
  if (dropped > 0)
    engine::Log::Warning("Equips: " + std::to_string(dropped) + " entries of no known tier are left out");
  PubData::InitSetEquips();
  PubData::InitItem();

  // One word a line; an empty text is one empty word.
  const std::vector<std::string_view> lines = Split(*words, "\r\n");
  PubData::SetNoSend(std::vector<std::string>(lines.begin(), lines.end()));
  return {};
}

}  // namespace

std::string LoadDefinitionResources() {
  std::string error = Load();
  if (!error.empty()) engine::Log::Error(error);
  return error;
}

}  // namespace state
