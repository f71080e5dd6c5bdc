// The arena's scene for the battle tests: the battle scene (window layer, battle panel, state
// service) plus the arena tab's panel built into the content area, and helpers that start a match
// against a given opponent team and drive its fighters by hand.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/pk_attack.h"
#include "battle/pk_attack_success.h"
#include "battle/pk_panel.h"
#include "battle/pk_player_script.h"
#include "battle_fixture.h"
#include "engine/testing/testing.h"
#include "field_fixture.h"
#include "state/pub_data.h"

namespace battle::testing {

class ArenaScene : public BattleScene {
 protected:
  // The player's heroes, the arena tab's panel (shown, so a match can start), and the opponent's
  // combatants as the server client would leave them.
  void BuildArena(std::vector<state::RolePtr> heroes, std::vector<state::ComboEntity> opponents) {
    BuildScene(std::move(heroes));
    PubData::playerEntity->meName = "我的队伍";
    PubData::playerEntity->attackMove = 0;
    PubData::playerEntity->count.pkCount = 5;
    pkPanel = GameObject::Create("PkPanel", content);
    pkPanel->sizeDelta = {720, 1060};
    BuildPKPanel(pkPanel, panel, PubData::pd->successPanel.get());
    engine::Engine::Get().Step();
    PubData::pkCombos = std::move(opponents);
    PubData::currPKUserName = "对手";
  }
  GameObject* fight() { return pkPanel->FindChild("PKAttackPanel"); }
  GameObject* result() { return pkPanel->FindChild("PKSuccessPanel"); }
  PKAttack& match() { return *fight()->GetComponent<PKAttack>(); }

  // Shows the fight panel (the match starts); `byHand` stops its frame step so the test runs it.
  void StartMatch(bool byHand = false) {
    fight()->SetActive(true);
    if (byHand) match().enabled = false;
  }
  Fighter& own(int position) { return *match().playScs1.at(static_cast<std::size_t>(position - 1)); }
  Fighter& foe(int position) { return *match().playScs2.at(static_cast<std::size_t>(position - 1)); }
  // The fighter bound again with `c` (bars, card, texts follow) and its tally registered.
  void Reset(Fighter& f, state::ComboEntity c) {
    PKAttack& m = match();
    f.SetPersons(f.gameObject(), std::move(c), m.pcenter.get(), m.ecenter.get(), m.stateImg);
    state::SuccessEntity tally;
    tally.index = f.point;
    tally.mrNo = f.pce.mrNO;
    PubData::restAttack->insert_or_assign(f.TallyKey(), tally);
  }
  // Every fighter stands still at the given gauge.
  void Gauges(std::vector<float> own, std::vector<float> foes) {
    for (std::size_t i = 0; i < own.size(); ++i) Still(*match().playScs1.at(i), own[i]);
    for (std::size_t i = 0; i < foes.size(); ++i) Still(*match().playScs2.at(i), foes[i]);
  }
  static void Still(Fighter& f, float gauge) {
    f.pce.currspeed = gauge;
    f.pce.speed = 0;
    f.pce.tmpSpeed = 0;
  }
  // Opponents as the server's sheets give them: Plain values under hero numbers.
  static std::vector<state::ComboEntity> Opponents(int n) {
    const char* numbers[] = {"Player002", "Player003", "Player001", "Player004"};
    std::vector<state::ComboEntity> team;
    for (int i = 0; i < n; ++i) {
      state::ComboEntity c = Plain(numbers[i], i + 1);
      c.mrName = state::PubData::GetRoleNameByNo(numbers[i]);
      team.push_back(c);
    }
    return team;
  }
  static std::vector<state::RolePtr> Team(int n, std::int32_t level = 20) {
    const char* numbers[] = {"Player001", "Player002", "Player003", "Player004"};
    std::vector<state::RolePtr> team;
    for (int i = 0; i < n; ++i) team.push_back(MakeHero(numbers[i], level));
    return team;
  }
  static std::vector<std::string> WindowTexts() {
    engine::testing::RunFrames(1);
    return engine::testing::Texts("MainCanvas/BGMain");
  }
  static bool Shows(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }

  GameObject* pkPanel = nullptr;
};

}  // namespace battle::testing
