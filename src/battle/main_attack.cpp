// The battle panel: battle start, waves, the spawn of heroes and enemies, the frame step and the
// end of a battle.
#include "battle/main_attack.h"

#include <algorithm>
#include <cmath>

#include "battle/attack_added.h"
#include "battle/attack_manager.h"
#include "battle/attack_utils.h"
#include "battle/player_script.h"
#include "engine/countdown.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "engine/ui/graphic.h"
#include "state/pub_data.h"
#include "state/utils.h"

namespace battle {
namespace {

using engine::GameObject;
using state::PubData;
using state::Utils;

template <class FighterType>
FighterType* FighterOn(GameObject* figure) {
  if (auto* f = figure->GetComponent<FighterType>()) return f;
  // A figure template without its fighter still fights, without bars or texts.
  engine::Log::Error("figure " + figure->name + " has no fighter component; one is added");
  return figure->AddComponent<FighterType>();
}

// The tag marks the figure for ClearEnemys, which empties the field before each wave.
GameObject* Spawn(const std::string& path, GameObject* slot) {
  GameObject* figure = GameObject::Instantiate(engine::Resources::LoadTemplate(path), slot);
  figure->tag = "Finish";
  figure->localScale = {1, 1, 1};
  figure->localPosition = {};
  return figure;
}

}  // namespace

void MainAttack::Awake() {
  // The first instance stays; a later one removes itself before it touches the hook.
  if (pd && pd != this) {
    GameObject::Destroy(this);
    return;
  }
  pd = this;
  PubData::createAttackAddedHook = CreateAttackAdded;
}

void MainAttack::OnDestroy() {
  // A duplicate destroyed by Awake also ends up here and must not clear the pointer and hook of
  // the instance in use.
  if (pd != this) return;
  pd = nullptr;
  PubData::createAttackAddedHook = nullptr;
}

void MainAttack::OnEnable() {
  if (pd != this) return;
  StartBattle();
}

void MainAttack::Start() { SetAutoLabel(); }

// Resets what belongs to the whole battle, then starts the first wave. The wave index has to be 0
// before Attack, which raises it to 1; DoAttack creates a fresh tally table only at index 1.
void MainAttack::StartBattle() {
  PubData::ClearRoleAttr();
  // The luck roll is drawn every battle, whether or not the bonus pop-up is installed yet.
  const std::int32_t luck = PubData::playerEntity ? PubData::playerEntity->luck : 0;
  // Luck counts in thousandths: with luck 50 the draws 0 to 49 succeed. The upper bound is
  // exclusive, as the draws used as list indexes further down also require.
  if (Utils::GetRandom(0, 1000) < luck && PubData::createAttackAddedHook) PubData::createAttackAddedHook();
  isFirstAttack = PubData::playerEntity && PubData::playerEntity->attackWait != 0;
  PubData::isAttacking = true;
  if (auto* image = go().GetComponent<engine::ui::Image>()) image->sprite = PubData::attackBG.value_or("");
  currIndexBo = 0;
  currBo = PubData::boCount;
  PubData::InitCurrPlayerData();
  if (GameObject* button = autoBtn ? autoBtn->gameObject() : nullptr) button->SetActive(PubData::attackType == 1);
  Attack();
}

// Sets up one wave. The old field is cleared before the new figures appear, because heroes and
// enemies carry the same tag and would otherwise be removed too.
void MainAttack::Attack() {
  if (TimeTxt) TimeTxt->text.clear();
  // The pause after the wave, in seconds; WaveEnded counts it down once one side is dead.
  atotalTime = 1;
  isLoad = false;
  ClearEnemys();
  isEndAttack = isPlayerEnd = isAttackEnd = false;
  PubData::isAttack = false;
  currIndexBo += 1;
  InitRoles();
  RoundEnemys();
  DoAttack();
  if (PubData::currIsAttackPanel) PubData::ModifRoleLayer(1);
  if (boTxt) boTxt->text = std::to_string(currIndexBo) + " / " + std::to_string(currBo);
}

void MainAttack::ClearEnemys() {
  const std::vector<GameObject*> finished = GameObject::FindGameObjectsWithTag("Finish");
  for (auto it = finished.rbegin(); it != finished.rend(); ++it) {
    engine::Log::Info("删除:" + (*it)->name);
    GameObject::Destroy(*it);
  }
}

void MainAttack::InitRoles() { plays = {"Player001", "Player002", "Player003", "Player004"}; }

// Draws boEnemys names with repetition, so one enemy can appear several times in a wave. An empty
// pool leaves ems empty, and DoAttack then spawns no enemies.
void MainAttack::RoundEnemys() {
  ems.clear();
  const auto& pool = PubData::currAttackEnemys;
  if (!pool || pool->empty()) {
    engine::Log::Error("the battle set-up has no enemies to draw from");
    return;
  }
  for (std::int32_t i = 0; i < PubData::boEnemys; ++i)
    ems.push_back((*pool)[static_cast<std::size_t>(Utils::GetRandom(0, static_cast<std::int32_t>(pool->size())))]);
}

void MainAttack::InitEnemys() { RoundEnemys(); }

// Fills the field from the lists drawn before it. The lists of the last wave are emptied first,
// since they refer to figures that ClearEnemys has destroyed.
void MainAttack::DoAttack() {
  playObjs.clear();
  enemyObjs.clear();
  enemys.clear();
  playScs.clear();
  eneScs.clear();
  PubData::currAttackEnemyDatas.clear();
  // One table for the whole battle: a hero keeps one tally over all waves.
  if (currIndexBo == 1) PubData::restAttack.emplace();

  const std::size_t heroes = std::min(PubData::currPlayerData.size(), pos.size());
  for (std::size_t k = 0; k < heroes; ++k) {
    const state::RolePtr& hero = PubData::currPlayerData[k];
    GameObject* slot = pos[k].get();
    if (!hero || !slot) continue;
    // Positions follow the slot, not the number of figures spawned: if the second hero is missing,
    // the third still gets position 3. The skill ranges rely on this for front and back row.
    const std::int32_t i = static_cast<std::int32_t>(k) + 1;
    GameObject* figure = Spawn("Prefabs/Players/" + hero->mrNO.value_or(""), slot);
    playObjs.emplace_back(figure);
    state::ComboEntity ce = AttackUtils::ConventPlayEntity(*hero);
    ce.point = i;
    ce.isDeat = false;
    auto* fighter = FighterOn<PlayerScript>(figure);
    fighter->point = i;
    fighter->SetPlayPanel(ppanel.get());
    fighter->SetPersons(figure, std::move(ce), pcenter.get(), ecenter.get(), stateImg);
    playScs.emplace_back(fighter);
    // The entity was moved into the fighter above, so from here on it is read through
    // fighter->pce.
    RegisterTally(i, fighter->pce, "(我方)" + fighter->pce.mrName.value_or(""));
  }

  std::int32_t level = PubData::GetActiRoleMaxLevel().first;
  const std::size_t foes = std::min(ems.size(), eos.size());
  for (std::size_t k = 0; k < foes; ++k) {
    GameObject* slot = eos[k].get();
    if (!slot) continue;
    const std::int32_t j = static_cast<std::int32_t>(k) + 1;
    GameObject* figure = Spawn("Prefabs/Enemys/" + ems[k], slot);
    const auto& levels = PubData::currAttackEnemyLevel;
    // The level lives outside the loop. If the starting level is not in the list, the first enemy
    // draws one that is, and the others keep it: starting at 12 with the list 20 and 25, a first
    // draw of 25 makes the whole wave level 25.
    if (levels && !levels->empty() && std::find(levels->begin(), levels->end(), level) == levels->end())
      level = (*levels)[static_cast<std::size_t>(Utils::GetRandom(0, static_cast<std::int32_t>(levels->size())))];
    auto [rank, def] = PubData::GetEnemyData(ems[k], Utils::GetRandom(1, 4), level);
    if (rank == 1) figure->localScale = {1.1f, 1.1f, 1.1f};
    if (rank == 2) figure->localScale = {1.2f, 1.2f, 1.2f};
    enemys.push_back(def);
    PubData::currAttackEnemyDatas.push_back(def);
    enemyObjs.emplace_back(figure);
    state::ComboEntity ce = AttackUtils::ConventEnemyEntity(def);
    ce.point = j;
    ce.isDeat = false;
    auto* fighter = FighterOn<EnemyScript>(figure);
    fighter->point = j;
    fighter->SetPersons(figure, std::move(ce), pcenter.get(), ecenter.get(), stateImg);
    eneScs.emplace_back(fighter);
    RegisterTally(j, fighter->pce, fighter->pce.mrName.value_or(""));
  }
  // Set last, so that Update steps the scheduler only on a fully built field.
  isLoad = true;
}

void MainAttack::RegisterTally(std::int32_t position, const state::ComboEntity& ce, const std::string& name) {
  if (!PubData::restAttack) PubData::restAttack.emplace();
  const std::string key = ce.mrNO.value_or("") + std::to_string(position);
  // An existing entry keeps its sums, which is how a hero's tally lasts over the waves. An enemy
  // with the same number at the same position in a later wave shares the entry too.
  if (PubData::restAttack->contains(key)) return;
  state::SuccessEntity tally;
  tally.index = position;
  tally.mrNo = ce.mrNO;
  tally.mrName = name;
  PubData::restAttack->insert_or_assign(key, tally);
}

void MainAttack::Update() {
  if (!isLoad) return;
  if (!isEndAttack) {
    // Only StartBattle sets this flag, so the fast-forward happens at most once per battle, in the
    // first frame of its first wave.
    if (isFirstAttack) {
      StepFirstAttackTime(false);
      isFirstAttack = false;
    }
    lastFrame_ = scheduler_.Step(playScs, eneScs, ps, es);
    if (lastFrame_.enemiesDead) isEndAttack = true;
    // Both sides down in the same frame is a defeat.
    if (lastFrame_.heroesDead) isEndAttack = isPlayerEnd = true;
    return;
  }
  lastFrame_ = SchedulerFrame{};
  WaveEnded();
}

// Runs each frame after a wave is decided. It counts the pause down, then either shows the result,
// after the last wave or a defeat in any wave, or starts the next wave.
void MainAttack::WaveEnded() {
  if (isAttackEnd) return;
  if (TimeTxt) TimeTxt->text = std::to_string(static_cast<long long>(std::llround(atotalTime)));
  if (atotalTime > 0) {
    // The countdown object lives for one frame only; its remaining time and accumulator are
    // carried in the two fields.
    engine::Countdown countdown(atotalTime, aintervalTime);
    countdown.Tick(engine::Time::deltaTime);
    atotalTime = countdown.seconds();
    aintervalTime = countdown.accumulator();
  }
  if (atotalTime != 0) return;
  if (currBo == currIndexBo || isPlayerEnd) {
    // From now on WaveEnded returns at its first line, so the result panel and the hook are
    // triggered once per battle.
    isAttackEnd = true;
    engine::Log::Info("结束战斗,进行结算");
    PubData::currPlayerSuccess = !isPlayerEnd;
    if (successPanel) successPanel->SetActive(true);
    if (attackPanel) attackPanel->SetActive(false);
    if (attackSuccessHook) attackSuccessHook();
    return;
  }
  Attack();
}

void MainAttack::StepFirstAttackTime(bool f) {
  if (f) return;
  TurnScheduler::FastForward(playScs, eneScs);
}

void MainAttack::AutoAttackClick() {
  PubData::autoAttack = !PubData::autoAttack;
  SetAutoLabel();
}

void MainAttack::SetAutoLabel() {
  if (autoAttackTxt) autoAttackTxt->text = PubData::autoAttack ? "自动开" : "自动关";
}

void MainAttack::DestoryGameObj(GameObject* obj) { GameObject::Destroy(obj); }

// If the stamina check fails, auto battle is switched off, a notice appears and the result panel
// stays open. Otherwise attack type 1 reopens the attack panel for another battle, and other types
// leave through AttackManager.
void MainAttack::AttackSuccessClick() {
  if (!PubData::CheckRolePS()) {
    PubData::autoAttack = false;
    SetAutoLabel();
    PubData::CreateNotice(state::kStaminaNoticeTitle, state::kStaminaNoticeText);
    return;
  }
  if (successPanel) successPanel->SetActive(false);
  if (PubData::attackType == 1) {
    if (GameObject* open = PubData::currOpenPanel.get()) open->SetActive(false);
    PubData::OpenAttackPanel();
    PubData::isAttackSuccess = false;
    return;
  }
  if (AttackManager::pd) AttackManager::pd->ExitAttack();
}

}  // namespace battle
