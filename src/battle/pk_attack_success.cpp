// The arena result: the tally rows, the season counters, the save and the upload.
#include "battle/pk_attack_success.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <vector>

#include "engine/log.h"
#include "server/net_work_utils.h"
#include "shell/rest_panel.h"
#include "state/pub_data.h"

namespace battle {
namespace {

using engine::GameObject;
using state::PubData;

// The result panel's content box is built 8 * 60 high for this number of rows; change both
// together.
constexpr std::size_t kMaxRows = 8;
const engine::Color kBlack{0, 0, 0, 1};

std::string Whole(float v) { return std::to_string(static_cast<long long>(std::llround(v))); }

// Runs after the local save, so a failed or skipped upload leaves the match counted on this
// device.
void Upload(const state::PlayerEntity& p) {
  if (!server::NetWorkUtils::pd) {
    engine::Log::Error("UploadPKMsg: this scene has no server client; the season counters stay local");
    return;
  }
  try {
    state::Form form = PubData::GetPlayerEntity2Dic();
    form["PKCount"] = std::to_string(p.PKCount);
    form["PKRankCount"] = std::to_string(p.PKRankCount);
    form["PKWinCount"] = std::to_string(p.PKWinCount);
    server::NetWorkUtils::pd->UploadPKMsg(form);
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("UploadPKMsg: nothing was sent: ") + e.what());
  }
}

}  // namespace

std::string MvpKey(const Tallies& tallies) {
  std::string key;
  float best = 0;
  for (const auto& [k, t] : tallies)
    if (t.attack > best) {
      best = t.attack;
      key = k;
    }
  return key;
}

// Applies the match's outcome on each showing, so the panel must be shown once per match. The sort
// buttons redraw the rows through Sort and leave the counters alone.
void PKAttackSuccess::OnEnable() {
  if (!PubData::playerEntity) return;
  PubData::isPKAttack = true;
  ClearRest();
  InitAttackRest(PubData::restAttack.value_or(Tallies{}));
  state::PlayerEntity& p = *PubData::playerEntity;
  if (PubData::currPlayerSuccess) {
    if (succImg) succImg->go().SetActive(true);
    PubData::CreateMessage("战斗胜利,获得荣耀星*1", -1);
    p.PKWinCount += 1;
    p.PKRankCount += 1;
  } else {
    if (succImg) succImg->go().SetActive(false);
    // At 0 stars a defeat takes nothing, while 3 stars become 2. The message differs so that it
    // does not announce a loss that did not happen.
    if (p.PKRankCount <= 0) {
      PubData::CreateMessage("战斗失败", -1);
    } else {
      PubData::CreateMessage("战斗失败,扣减荣耀星*1", -1);
      p.PKRankCount -= 1;
    }
  }
  p.PKCount += 1;
  PubData::SavePlayerData();
  Upload(p);
}

void PKAttackSuccess::ClearRest() { PubData::ClearItem(content.get()); }

// Appends rows without removing old ones; both callers run ClearRest first, or the rows would
// double.
void PKAttackSuccess::InitAttackRest(const Tallies& tallies) {
  GameObject* parent = content.get();
  if (!parent) return;
  if (!restPanel) {
    engine::Log::Error("the arena result has no row template; the tallies are not shown");
    return;
  }
  const std::string mvp = MvpKey(tallies);
  std::size_t rows = 0;
  for (const auto& [key, t] : tallies) {
    // The old value is compared, so eight rows are made and the ninth entry ends the loop.
    if (rows++ == kMaxRows) break;
    GameObject* o = GameObject::Instantiate(restPanel, parent);
    o->localScale = {1, 1, 1};
    auto* row = o->GetComponent<shell::RestPanel>();
    if (!row) continue;
    row->rname = t.mrName.value_or("");
    row->attack = Whole(t.attack);
    row->hit = Whole(t.hit);
    row->rehp = Whole(t.rehp);
    // When nobody dealt damage the key is "", and the second test keeps a row from being marked.
    row->isMvp = key == mvp && !mvp.empty();
    if (row->rname.find("(我方)") != std::string::npos && row->nameTxt) row->nameTxt->color = kBlack;
  }
}

void PKAttackSuccess::SortAttack() { Sort(&state::SuccessEntity::attack); }

void PKAttackSuccess::SortHit() { Sort(&state::SuccessEntity::hit); }

// Sorts a copy and writes the new order back to restAttack, so sorts build on each other: after
// sorting by damage dealt and then by damage taken, fighters with equal damage taken stay in order
// of damage dealt.
void PKAttackSuccess::Sort(float state::SuccessEntity::*by) {
  if (!PubData::restAttack) return;
  std::vector<std::pair<std::string, state::SuccessEntity>> entries(PubData::restAttack->begin(),
                                                                    PubData::restAttack->end());
  std::stable_sort(entries.begin(), entries.end(),
                   [by](const auto& a, const auto& b) { return a.second.*by > b.second.*by; });
  Tallies sorted;
  // The rows are drawn in the map's order, so the entries go into a new map in sorted sequence.
  for (auto& [key, t] : entries) sorted.insert_or_assign(key, std::move(t));
  PubData::restAttack = std::move(sorted);
  ClearRest();
  InitAttackRest(*PubData::restAttack);
}

}  // namespace battle
