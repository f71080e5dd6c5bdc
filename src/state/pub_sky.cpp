// Ladder floor records, their texts and the reward claim.
#include "state/pub_sky.h"

#include <stdexcept>
#include <string_view>

#include "state/pub_data.h"
#include "state/split.h"
#include "state/utils.h"

namespace state {
namespace {

// Throws when no record is loaded, so the rules below use the reference unchecked. It refers to
// the loaded record itself: writes through it change the player.
PlayerEntity& Player() {
  if (!PubData::playerEntity) throw std::runtime_error("no player record is loaded");
  return *PubData::playerEntity;
}

// CreateSkyEntity indexes this list with its own literal bounds, so a change of length must be
// carried over there. The same holds for kRewards.
constexpr const char* kPowerCodes[] = {"ak", "bk", "mak", "mbk", "bob", "mbob"};
// GetSkyRes uses only the part before "_"; the "5%" is display text, and the 0.05 really added is
// set there.
constexpr const char* kRewards[] = {"exp_5%", "glod_5%", "gem_5%"};

std::string_view PowerPrefix(std::string_view code) {
  if (code == "ak") return "物理攻击增加 ";
  if (code == "bk") return "物理防御增加 ";
  if (code == "mak") return "法术攻击增加 ";
  if (code == "mbk") return "法术防御增加 ";
  if (code == "bob") return "物理暴击增加 ";
  if (code == "mbob") return "法术暴击增加 ";
  return "";
}

std::string_view RewardPrefix(std::string_view kind) {
  if (kind == "exp") return "经验增加 ";
  if (kind == "glod") return "金币增加 ";
  if (kind == "gem") return "钻石增加 ";
  return "";
}

// The text before the first "_" and the one after it ("" when there is none); both view `text`.
std::pair<std::string_view, std::string_view> Halves(const std::string& text) {
  // The first part is read unchecked, so Split must give at least one part even for an empty text.
  const std::vector<std::string_view> parts = Split(text, "_");
  return {parts[0], parts.size() > 1 ? parts[1] : std::string_view()};
}

}  // namespace

// The record is built fresh and assigned whole, so no modifier or reward of the previous floor
// lingers. Floor 9 gets a modifier, floor 10 a reward, floor 30 both.
void PubSky::CreateSkyEntity() {
  PlayerEntity& p = Player();
  SkyEntity floor;
  floor.lev = p.meMaxSkyLevel;
  if (floor.lev % 3 == 0) {
    const std::int32_t a = Utils::GetRandom(0, 6);
    const std::int32_t n = Utils::GetRandom(10, 36);
    floor.pow = std::string(kPowerCodes[a]) + "_" + std::to_string(n);
  }
  if (floor.lev % 10 == 0) floor.res = kRewards[Utils::GetRandom(0, 3)];
  p.skyEntity = floor;
}

std::string PubSky::ParseSkyPower() {
  // Kept in a named local because code and percent are views into it.
  const std::string pow = Player().skyEntity.pow.value_or("");
  const auto [code, percent] = Halves(pow);
  // The stored modifier holds a bare number, so the "%" is added here; reward texts carry their
  // own.
  return std::string(PowerPrefix(code)) + std::string(percent) + "%";
}

std::string PubSky::ParseRes() {
  const std::string res = Player().skyEntity.res.value_or("");
  const auto [kind, shown] = Halves(res);
  return std::string(RewardPrefix(kind)) + std::string(shown);
}

void PubSky::GetSkyRes() {
  PlayerEntity& p = Player();
  const std::string res = p.skyEntity.res.value_or("");
  if (res.empty()) return;
  const std::string_view kind = Halves(res).first;
  // An unknown kind gives nullptr and changes nothing.
  float* bonus = kind == "exp" ? &p.skyExp : kind == "glod" ? &p.skyGlod : kind == "gem" ? &p.skyGem : nullptr;
  // The limit is tested before the addition, so a bonus slightly below 2.0 still takes the whole
  // step.
  if (bonus && *bonus < 2.0f) *bonus = PubData::FloatAdd(*bonus, 0.05f);
}

}  // namespace state
