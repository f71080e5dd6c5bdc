// The arena match: start, spawn of both teams and their tallies, the frame step with the match
// countdown and the time-out verdict, the end pause, and the way back to the arena panel.
#include "battle/pk_attack.h"

#include <cmath>
#include <cstdio>

#include "battle/attack_utils.h"
#include "battle/pk_attack_manager.h"
#include "battle/pk_player_script.h"
#include "engine/countdown.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rich_text.h"
#include "state/content.h"
#include "state/pub_data.h"

namespace battle {
namespace {

using engine::GameObject;
using state::PubData;

// Own-side and opponent-side figures of a hero number; their copies are named "PK" + number.
const std::string kOwnTemplates = "Prefabs/PKPlayers/PK";
const std::string kOpponentTemplates = "Prefabs/PKEnemys/PK";

// Gets the fighter component of a figure just spawned. A template without one still yields a
// usable pointer, because the component is added after the error is logged; DoAttack relies on
// this and uses the result without a null test.
template <class FighterType>
FighterType* FighterOn(GameObject* figure) {
  if (auto* f = figure->GetComponent<FighterType>()) return f;
  engine::Log::Error("figure " + figure->name + " has no arena fighter component; one is added");
  return figure->AddComponent<FighterType>();
}

// The tag ties the figure to ClearEnemys, which finds the previous match's figures by "Finish"
// alone. Scale and position are local, so the figure takes its place from the slot it is put
// under.
GameObject* Spawn(const std::string& path, GameObject* slot) {
  GameObject* figure = GameObject::Instantiate(engine::Resources::LoadTemplate(path), slot);
  figure->tag = "Finish";
  figure->localScale = {1, 1, 1};
  figure->localPosition = {};
  return figure;
}

// The first tally under a key stays; a later fighter with the same key leaves the map as it is.
void RegisterTally(const Fighter& f, const std::string& name) {
  if (!PubData::restAttack) PubData::restAttack.emplace();
  const std::string key = f.TallyKey();
  if (PubData::restAttack->contains(key)) return;
  state::SuccessEntity tally;
  tally.index = f.point;
  tally.mrNo = f.pce.mrNO;
  tally.mrName = name;
  PubData::restAttack->insert_or_assign(key, tally);
}

// Halves round away from zero, so 1.5 becomes "2".
std::string Whole(float seconds) { return std::to_string(static_cast<long long>(std::llround(seconds))); }

std::string TwoDecimals(double v) {
  char text[64];
  std::snprintf(text, sizeof text, "%.2f", v);
  return text;
}

// One whole-second countdown step on a counter above 0.
void CountDown(float& seconds, float& accumulator) {
  engine::Countdown countdown(seconds, accumulator);
  countdown.Tick(engine::Time::deltaTime);
  // Both values are read back so that the next frame goes on from where this one stopped.
  seconds = countdown.seconds();
  accumulator = countdown.accumulator();
}

}  // namespace

void PKAttack::Awake() {
  if (pd && pd != this) {
    GameObject::Destroy(this);
    return;
  }
  pd = this;
}

void PKAttack::OnDestroy() {
  if (pd == this) pd = nullptr;
}

void PKAttack::OnEnable() {
  // A duplicate that Awake has given up must not start a match, since the match writes shared
  // PubData state.
  if (pd != this) return;
  // Set before Attack, because the hero conversion in DoAttack depends on it.
  PubData::isPKAttack = true;
  if (auto* image = go().GetComponent<engine::ui::Image>()) image->sprite = PubData::attackBG.value_or("");
  Attack();
}

void PKAttack::Attack() {
  if (TimeTxt) TimeTxt->text.clear();
  atotalTime = 2;
  ratotalTime = static_cast<float>(state::Content::PK_RUN_TIME);
  isLoad = false;
  // The old figures go before DoAttack spawns new ones under the same tag; in the other order the
  // new teams would be removed too.
  ClearEnemys();
  isEndAttack = isPlayerEnd = isAttackEnd = false;
  PubData::isAttack = false;
  InitRoles1();
  InitRoles2();
  DoAttack();
  // Both names come from the server (the player's through a rename).
  if (P1Txt) P1Txt->text = engine::ui::EscapeRichText(PubData::playerEntity ? PubData::playerEntity->meName.value_or("") : "");
  if (P2Txt) P2Txt->text = engine::ui::EscapeRichText(PubData::currPKUserName);
  if (runTimeTxt) runTimeTxt->text = Whole(ratotalTime);
}

void PKAttack::ClearEnemys() {
  const std::vector<GameObject*> finished = GameObject::FindGameObjectsWithTag("Finish");
  for (auto it = finished.rbegin(); it != finished.rend(); ++it) GameObject::Destroy(*it);
}

void PKAttack::InitRoles1() {
  plays1.clear();
  if (!PubData::playerEntity) return;
  const auto& roles = PubData::playerEntity->roles;
  // Looks at the first four places and skips empty ones, so the battle order closes up: places {A,
  // empty, C, D} give plays1 = {A, C, D}, and C fights from position 2.
  for (std::size_t i = 0; i < roles.size() && i < 4; ++i)
    if (roles[i]) plays1.push_back(roles[i]->mrNO.value_or(""));
}

void PKAttack::InitRoles2() { plays2 = {"Player002", "Player003", "Player001", "Player004"}; }

void PKAttack::DoAttack() {
  playObjs1.clear();
  playObjs2.clear();
  playScs1.clear();
  playScs2.clear();
  // Starts the match with an empty tally map, so the result panel sees this match's fighters
  // alone.
  PubData::restAttack.emplace();

  for (std::size_t k = 0; k < plays1.size() && k < pos1.size(); ++k) {
    GameObject* slot = pos1[k].get();
    const state::MeRoleEntity* hero = nullptr;
    for (const state::RolePtr& r : PubData::playerEntity->roles)
      if (r && r->mrNO == plays1[k]) {
        hero = r.get();
        break;
      }
    // A hero without a number is held in plays1 as "", which an unset mrNO does not equal, so no
    // record is found for it and its slot stays free.
    if (!slot || !hero) continue;
    // Battle positions count from 1 while the slots count from 0: pos1[0] is position 1.
    const std::int32_t i = static_cast<std::int32_t>(k) + 1;
    GameObject* figure = Spawn(kOwnTemplates + plays1[k], slot);
    playObjs1.emplace_back(figure);
    // isPKAttack is set, so the conversion leaves the advert layer out.
    state::ComboEntity ce = AttackUtils::ConventPlayEntity(*hero);
    ce.point = i;
    ce.isDeat = false;
    auto* fighter = FighterOn<PKPlayerScript1>(figure);
    fighter->point = i;
    fighter->SetPlayPanel(ppanel.get());
    // ce is moved away here and must not be read afterwards; the tally below therefore takes the
    // name from the fighter's own pce.
    fighter->SetPersons(figure, std::move(ce), pcenter.get(), ecenter.get(), stateImg);
    playScs1.emplace_back(fighter);
    // The result panel searches the name for this same prefix to colour the player's rows, so the
    // two strings must change together.
    RegisterTally(*fighter, "(我方)" + fighter->pce.mrName.value_or(""));
  }

  for (std::size_t k = 0; k < PubData::pkCombos.size() && k < pos2.size(); ++k) {
    GameObject* slot = pos2[k].get();
    if (!slot) continue;
    // Derived from the slot index, so a missing slot leaves a gap: with the second slot null, the
    // third opponent still has position 3.
    const std::int32_t j = static_cast<std::int32_t>(k) + 1;
    state::ComboEntity ce = PubData::pkCombos[k];
    GameObject* figure = Spawn(kOpponentTemplates + ce.mrNO.value_or(""), slot);
    playObjs2.emplace_back(figure);
    ce.point = j;
    ce.isDeat = false;
    auto* fighter = FighterOn<PKPlayerScript2>(figure);
    fighter->point = j;
    fighter->SetPersons(figure, std::move(ce), pcenter.get(), ecenter.get(), stateImg);
    playScs2.emplace_back(fighter);
    RegisterTally(*fighter, "(敌方)" + fighter->pce.mrName.value_or(""));
  }
  // Set last, because Update does nothing until both teams stand.
  isLoad = true;
}

// Three stages by flag: Running until isEndAttack, then Over until isAttackEnd, then idle until
// Attack resets the flags.
void PKAttack::Update() {
  if (!isLoad) return;
  if (!isEndAttack) Running();
  else if (!isAttackEnd) Over();
}

void PKAttack::Running() {
  lastFrame_ = scheduler_.Step(playScs1, playScs2, ps1, ps2);
  p1hp = lastFrame_.heroHp;
  p2hp = lastFrame_.enemyHp;
  if (lastFrame_.enemiesDead) isEndAttack = true;
  // Both sides down in the same frame is a loss.
  if (lastFrame_.heroesDead) isEndAttack = isPlayerEnd = true;
  if (ratotalTime > 0) {
    CountDown(ratotalTime, raintervalTime);
    if (runTimeTxt) runTimeTxt->text = Whole(ratotalTime);
  }
  // Tested outside the branch above, so the verdict falls in the same frame in which the countdown
  // reaches 0. The comparison is exact: a negative value would neither count on nor end the match.
  if (ratotalTime == 0) TimeUp();
}

void PKAttack::TimeUp() {
  // Ends the fight with fighters still standing. With 300.25 health on both sides, p1hp > p2hp is
  // false, isPlayerEnd becomes true and the notice names the blue side as winner.
  isEndAttack = true;
  // Equal health is a loss.
  isPlayerEnd = !(p1hp > p2hp);
  const char* verdict = isPlayerEnd ? "蓝方获胜!" : "红方获胜!";
  PubData::CreateNotice("倒计时结束", "红方剩余气血:" + TwoDecimals(p1hp) + "\r\n蓝方剩余气血:" + TwoDecimals(p2hp) +
                                          "\r\n" + verdict);
}

void PKAttack::Over() {
  // Written before the step, so the pause shows 2 first, and the call that brings the counter to 0
  // goes on to the result without showing "0".
  if (TimeTxt) TimeTxt->text = Whole(atotalTime);
  if (atotalTime > 0) CountDown(atotalTime, aintervalTime);
  if (atotalTime != 0) return;
  isAttackEnd = true;
  // Must be set before the result panel is shown, because that panel's OnEnable reads it to add or
  // take a star.
  PubData::currPlayerSuccess = !isPlayerEnd;
  if (successPanel) successPanel->SetActive(true);
  if (attackPanel) attackPanel->SetActive(false);
  if (contrPanel) contrPanel->SetActive(false);
}

void PKAttack::DestoryGameObj(GameObject* obj) { GameObject::Destroy(obj); }

// Undoes what Over hid, so the field and the top bar are there for the next match.
void PKAttack::AttackSuccessClick() {
  if (attackPanel) attackPanel->SetActive(true);
  if (contrPanel) contrPanel->SetActive(true);
  // The fight panel has to be hidden here, since showing it again is what starts the next match.
  if (pkAttackPanel) pkAttackPanel->SetActive(false);
  if (successPanel) successPanel->SetActive(false);
  if (pkMainPanel) pkMainPanel->SetActive(true);
  PubData::isPKAttack = false;
  // Rereads the star and match counts, which this match has changed.
  if (PKAttackManager::pd) PKAttackManager::pd->InitPKPanel();
}

}  // namespace battle
