// A battle field whose fighters the test drives by hand: a map battle is launched (real figures,
// cards and templates), then the battle panel's frame step is switched off and each fighter gets
// the combatant the case needs. Frames still run routines, animators and tweens.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/state_img.h"
#include "battle_fixture.h"
#include "state/pub_data.h"

namespace battle::testing {

// A combatant with plain round values: level 10, 1000 health, attack 100 against defence 60.
inline state::ComboEntity Plain(const char* no, std::int32_t point) {
  state::ComboEntity c;
  c.mrNO = no;
  c.mrName = no;
  c.mrLevel = 10;
  c.hp = c.maxhp = 1000;
  c.ak = 100;
  c.mak = 200;
  c.bk = 60;
  c.mbk = 100;
  c.hit = c.mhit = 100;
  c.hpnAdd = 35;
  c.hpnByDamage = 10;
  c.speed = 0.6f;
  c.point = point;
  return c;
}

// A skill with the values a case needs.
inline state::SkillEntity MakeSkill(const char* no, std::int32_t range, std::int32_t isMain, std::int32_t attr,
                                const char* code = "", std::int32_t seconds = 0, float xhit = 0, float xval = 0) {
  state::SkillEntity s;
  s.seNO = no;
  s.seName = no;
  s.seRang = range;
  s.seIsMain = isMain;
  s.seAttr = attr;
  s.seType = isMain == 1 ? 3 : attr == 1 ? 1 : 2;
  s.seWHit = 1;
  s.seFHit = 1;
  if (*code) s.seFAttr = std::string(code);
  s.seAttrTime = seconds;
  s.seAttrXHit = xhit;
  s.seAttrXVal = xval;
  return s;
}

class FieldScene : public BattleScene {
 protected:
  // `heroes` heroes against `enemies` enemies; every fighter gets Plain values.
  void BuildField(int heroes = 4, int enemies = 4) {
    std::vector<state::RolePtr> team;
    const char* numbers[] = {"Player001", "Player002", "Player003", "Player004"};
    for (int i = 0; i < heroes; ++i) team.push_back(MakeHero(numbers[i], 20));
    BuildScene(team);
    PubData::playerEntity->attackMove = 0;
    MapSetUp s;
    s.perWave = enemies;
    s.waves = 1;
    Launch(s);
    attack().enabled = false;
    PubData::isAttack = false;
    for (int i = 0; i < heroes; ++i) Reset(hero(i + 1), Plain(numbers[i], i + 1));
    for (int j = 0; j < enemies; ++j) {
      const std::string no = "Enemy00" + std::to_string(j + 1);
      Reset(enemy(j + 1), Plain(no.c_str(), j + 1));
    }
  }
  Fighter& hero(int position) { return *attack().playScs.at(static_cast<std::size_t>(position - 1)); }
  Fighter& enemy(int position) { return *attack().eneScs.at(static_cast<std::size_t>(position - 1)); }
  FighterList& heroes() { return attack().playScs; }
  FighterList& enemies() { return attack().eneScs; }
  // The fighter bound again with another combatant (bars, card and texts follow), and its tally
  // key registered.
  void Reset(Fighter& f, state::ComboEntity c) {
    MainAttack& a = attack();
    f.SetPersons(f.gameObject(), std::move(c), a.pcenter.get(), a.ecenter.get(), a.stateImg);
    const std::string key = f.TallyKey();
    state::SuccessEntity tally;
    tally.index = f.point;
    tally.mrNo = f.pce.mrNO;
    PubData::restAttack->insert_or_assign(key, tally);
  }
  const state::SuccessEntity& tally(Fighter& f) { return PubData::restAttack->at(f.TallyKey()); }
  std::string animState(Fighter& f) { return f.playerAnimator->currentState(); }
  // Status icons of a fighter (on its card or its figure), live ones only.
  std::vector<StateImg*> icons(Fighter& f) {
    std::vector<StateImg*> out;
    engine::GameObject* panel = f.card.statePanel ? f.card.statePanel.get() : f.statePanel.get();
    if (!panel) return out;
    for (engine::GameObject* child : panel->children())
      if (!child->destroyPending())
        if (auto* s = child->GetComponent<StateImg>()) out.push_back(s);
    return out;
  }
  static state::SkillEntity Skill(const char* no, std::int32_t range, std::int32_t isMain, std::int32_t attr,
                                  const char* code = "", std::int32_t seconds = 0, float xhit = 0, float xval = 0) {
    return MakeSkill(no, range, isMain, attr, code, seconds, xhit, xval);
  }
  static void Run(int frames) { engine::Engine::Get().RunFrames(frames); }
};

}  // namespace battle::testing
