// Leaving a battle, and the two battle settings.
#include "battle/attack_manager.h"

#include "battle/attack_added.h"
#include "engine/log.h"
#include "state/pub_data.h"

namespace battle {

using state::PubData;

void AttackManager::Awake() {
  // The first manager to wake stays registered; a later one removes itself and leaves pd alone.
  if (pd && pd != this) {
    engine::GameObject::Destroy(this);
    return;
  }
  pd = this;
}

void AttackManager::Start() {
  PubData* service = PubData::pd;
  if (!service || pd != this) return;
  // Only empty fields are filled, so a panel that BuildAttackPanel or the scene has already set
  // stays in place.
  if (!service->attackPanel) service->attackPanel = attackPanel;
  if (!service->successPanel) service->successPanel = resultPanel;
  if (!service->attackAddedTemplate) service->attackAddedTemplate = MakeAttackAddedTemplate();
}

void AttackManager::OnDestroy() {
  // The check keeps a removed duplicate from unregistering the manager that is still in use.
  if (pd == this) pd = nullptr;
}

void AttackManager::ExitAttack() {
  if (engine::GameObject* open = PubData::currOpenPanel.get()) open->SetActive(false);
  // The open panel hidden above may be a different one, so the battle panel is hidden in its own
  // right.
  if (attackPanel) attackPanel->SetActive(false);
  // Mended: a battle left before its result keeps no battle bonus in the heroes' totals.
  if (PubData::playerEntity) PubData::ClearRoleAttr();
  PubData::currIsAttackPanel = false;
  engine::GameObject* next = (PubData::attackType == 1 ? mapPanel : mainPanel).get();
  // With no panel to return to, this becomes null and the error is logged, but the battle flags
  // are still cleared.
  PubData::currOpenPanel = next;
  if (next) next->SetActive(true);
  else engine::Log::Error("ExitAttack: no map or main panel is set to return to");
  PubData::isAttacking = false;
}

void AttackSetting::OnEnable() { ShowPanels(); }

void AttackSetting::ShowPanels() {
  // Without a player the setting shows as off, as does any value other than 1.
  const bool on = PubData::playerEntity && PubData::playerEntity.get()->*setting_ == 1;
  if (onPanel) onPanel->SetActive(on);
  if (offPanel) offPanel->SetActive(!on);
}

void AttackSetting::OnClick() {
  if (!PubData::playerEntity) return;
  // A reference into the player record, so the flip changes the value itself before the save. Any
  // value other than 1 becomes 1.
  std::int32_t& value = PubData::playerEntity.get()->*setting_;
  value = value == 1 ? 0 : 1;
  ShowPanels();
  PubData::SavePlayerData();
}

}  // namespace battle
