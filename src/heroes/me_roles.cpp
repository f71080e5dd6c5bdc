// The hero screen: waking as the singleton, showing the screen, selecting a place, and drawing the
// heads, the hero sheet, the worn items and the bag view.
#include "heroes/me_roles.h"

#include <cmath>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/tween.h"
#include "heroes/equipment_bag.h"
#include "heroes/hero_layout.h"
#include "heroes/item_tiles.h"
#include "heroes/role_drag.h"
#include "heroes/slot_codes.h"
#include "state/pub_data.h"
#include "state/texts.h"
#include "state/windows/conform.h"

namespace heroes {
namespace {

using engine::GameObject;
using state::PubData;
namespace ui = engine::ui;

constexpr engine::Color32 kHighlight{255, 173, 0, 255};

void SetText(const engine::Ref<ui::Text>& label, const std::string& text) {
  if (label) label->text = text;
}

// A whole number, halves away from zero.
std::string Whole(float value) { return std::to_string(static_cast<long long>(std::round(static_cast<double>(value)))); }

const std::vector<state::RolePtr>* Roster() {
  return PubData::playerEntity ? &PubData::playerEntity->roles : nullptr;
}

}  // namespace

void MeRoles::Awake() {
  if (pd && pd != this) {
    GameObject::Destroy(gameObject());
    return;
  }
  pd = this;
  PubData::selPoint1Hook = [] {
    if (pd) pd->SelPoint1();
  };
  state::ConformActions::Set(state::ConformType::AddPower, [] {
    if (pd) pd->DoAddPower();
  });
}

void MeRoles::OnDestroy() {
  if (pd != this) return;
  pd = nullptr;
  PubData::selPoint1Hook = nullptr;
  state::ConformActions::Clear(state::ConformType::AddPower);
}

void MeRoles::OnEnable() {
  if (pd != this) return;
  // The screen comes back as itself: a sub-panel left open on another tab is closed.
  for (const auto* sub : {&attrsPanel, &fetterPanel, &skillsPanel, &learnPanel})
    if (GameObject* o = sub->get()) o->SetActive(false);
  FindPlaces();
  DestroyEquips();
  ShowHeads();
  SyncSwitches();
  SelPoint1();
  // Without a hero the sheet stays empty: no head frame either.
  if (roleImage) roleImage->go().SetActive(currMRE != nullptr);
  if (GameObject* turning = roleImage ? roleImage->go().parent()->FindChild("BGImgRoles") : nullptr)
    turning->SetActive(currMRE != nullptr);
  if (PubData::playerEntity && PubData::pd) PubData::CheckFetter();
  if (PubData::isFirst && currMRE && currMRE->mrDiyCount && currMRE->mrDiyCount->sumCount > 0) {
    PubData::DoScal(roleAttrBtn.get(), 3, 1.2f);
    PubData::DoScal(roleLiuBtn.get(), 3, 1.2f);
  }
}

void MeRoles::OnDisable() {
  if (pd != this) return;
  // A head still on its way to a place would land in the next build of the screen; the next
  // showing puts every head back into a place.
  engine::Tweens::Kill(kHeadMoveId);
  // Marks left behind would ride along into the next sale of another screen.
  if (sellMode_.active()) OnCancelBuy();
}

void MeRoles::FindPlaces() {
  GameObject* panelObject = rolePanel.get();
  for (int i = 0; i < kPlaces; ++i)
    p[i] = panelObject ? panelObject->FindChild("Point" + std::to_string(i + 1)) : nullptr;
}

void MeRoles::ShowHeads() {
  engine::Tweens::Kill(kHeadMoveId);
  // Every place gets one head back, whatever an interrupted swap or a drop onto a place left: a
  // place keeps the first head it holds, and the heads left over fill the places without one.
  std::vector<OnDragRole*> spare;
  if (GameObject* top = GameObject::Find("RolesPanel"))
    for (GameObject* child : top->children())
      if (auto* h = child->GetComponent<OnDragRole>()) spare.push_back(h);
  std::array<OnDragRole*, kPlaces> kept{};
  for (int i = 0; i < kPlaces; ++i) {
    GameObject* place = p[i].get();
    if (!place) continue;
    for (GameObject* child : place->children()) {
      auto* h = child->GetComponent<OnDragRole>();
      if (!h) continue;
      if (!kept[i]) kept[i] = h;
      else spare.push_back(h);
    }
  }
  const auto* roles = Roster();
  std::size_t next = 0;
  for (int i = 0; i < kPlaces; ++i) {
    GameObject* place = p[i].get();
    if (!place) continue;
    OnDragRole* head = kept[i] ? kept[i] : (next < spare.size() ? spare[next++] : nullptr);
    if (!head) continue;
    head->PlaceInto(place);
    head->CancelDrag();
    head->index = i;
    const bool hero = roles && static_cast<std::size_t>(i) < roles->size() && (*roles)[i];
    if (hero) (*roles)[i]->point = i;
    if (auto* image = head->go().GetComponent<ui::Image>())
      image->sprite = hero ? "PlayerHeadImg/" + (*roles)[i]->mrNO.value_or("") : "PlayerHeadImg/Lock";
  }
}

void MeRoles::SelPoint(int n) {
  const auto* roles = Roster();
  if (!roles || n < 1 || static_cast<std::size_t>(n) > roles->size() || !(*roles)[n - 1]) return;
  InitBag();
  for (int i = 0; i < kPlaces; ++i) {
    GameObject* place = p[i].get();
    if (!place) continue;
    if (GameObject* bg = place->FindChild("BGImage"))
      if (auto* image = bg->GetComponent<ui::Image>()) {
        engine::Color32 c = kHighlight;
        c.a = i == n - 1 ? 255 : 0;
        image->color = layout::ToColor(c);
      }
  }
  currPlayer = p[n - 1];
  currMRE = (*roles)[n - 1];
  PubData::currSelMREntity = currMRE;
  currMREIndex = n - 1;
  if (roleImage) roleImage->sprite = "PlayerHeadImg/" + currMRE->mrNO.value_or("");
  DestroyEquips();
  InitEquips();
  InitRoleInfo();
}

bool BrowseHero(int& index, state::RolePtr& hero, int step) {
  if (!PubData::playerEntity) return false;
  const auto& roles = PubData::playerEntity->roles;
  const int next = index + step;
  if (next < 0 || next >= static_cast<int>(roles.size()) || !roles[next]) return false;
  index = next;
  hero = roles[next];
  if (MeRoles::pd) MeRoles::pd->SelPoint(next + 1);
  PubData::currSelMREntity = hero;
  return true;
}

void MeRoles::FollowSelectedHero() {
  const auto* roles = Roster();
  if (!roles || !currMRE) return;
  // With fewer than four heroes the bond check selects nobody again, and the place of the
  // selection would no longer be the selected hero's.
  for (std::size_t i = 0; i < roles->size(); ++i)
    if ((*roles)[i] == currMRE) {
      if (static_cast<int>(i) != currMREIndex) SelPoint(static_cast<int>(i) + 1);
      return;
    }
}

void MeRoles::Refresh() {
  InitBag();
  DestroyEquips();
  InitEquips();
  InitRoleInfo();
}

void MeRoles::InitRoleInfo() {
  if (!currMRE) return;
  const state::MeRoleEntity& hero = *currMRE;
  const state::RoleAttr& t = hero.mrAttr;
  SetText(typeTxt, PubData::GetRoleTypeString(hero.mrType));
  SetText(nameTxt, hero.mrName.value_or(""));
  SetText(levTxt, "等级:" + std::to_string(hero.mrLevel));
  SetText(rnameTxt, hero.title.value_or(""));
  // The sheet shows the totals with a fixed display offset.
  SetText(akTxt, "物理攻击:" + Whole(t.ak + 2));
  SetText(makTxt, "法术攻击:" + Whole(t.mak + 2));
  SetText(bkTxt, "物理防御:" + Whole(t.bk + 1));
  SetText(mbkTxt, "法术防御:" + Whole(t.mbk + 1));
  SetText(hpTxt, "最大气血:" + Whole(t.hp + 3));
  const float skyExp = PubData::playerEntity ? PubData::playerEntity->skyExp : 0;
  SetText(psTxt, "经验加成:" + state::TwoDecimals((skyExp + 1) * 100) + "%");
  float share = hero.mrNextExp > 0 ? static_cast<float>(hero.mrExp) / static_cast<float>(hero.mrNextExp) : 0;
  share = std::round(share * 100) / 100;
  SetText(expTxt, "经验:" + state::GeneralNumber(share * 100) + "%");
  const std::string bond = PubData::GetFetterTxtByNo(hero.fetterNo.value_or(""));
  SetText(fetterTxt, bond);
  if (fetterImg) fetterImg->go().SetActive(!bond.empty());

  if (GameObject* stars = powPanel.get()) {
    PubData::ClearItem(stars);
    for (int i = 1; i <= 10; ++i) PubData::CreateRolePowers(stars, hero.mrPowerLevel >= i ? 1 : 0);
  }
  const bool points = hero.mrDiyCount && hero.mrDiyCount->sumCount > 0;
  PubData::ModifyRedPointAttr(hero, points ? 1 : 0);
  ShowAttrDot();
}

void MeRoles::ShowAttrDot() {
  for (int i = 0; i < kPlaces; ++i)
    if (attrDots[i]) attrDots[i]->SetActive(currMRE && i == currMREIndex);
}

void MeRoles::DestroyEquips() {
  for (const auto& slot : panel)
    if (GameObject* o = slot.get())
      for (GameObject* child : o->children())
        if (child->GetComponent<Slot>()) GameObject::Destroy(child);
}

void MeRoles::InitEquips() {
  if (!currMRE) return;
  const state::RoleEquiping& worn = currMRE->roleEquiping;
  for (int type = 1; type <= 9; ++type) {
    GameObject* o = panel[type - 1].get();
    if (!o) continue;
    if (auto* bg = o->GetComponent<ui::Image>()) bg->color = layout::kWhite;
    for (GameObject* child : o->children())
      if (child->GetComponent<Slot>() && !child->destroyPending()) GameObject::Destroy(child);
    const state::ItemPtr item = PubData::GetRoleEquipingItemByType(type, worn);
    if (!item) continue;
    const engine::Template& tmpl = type == 9 ? petTemplate : itemTemplate;
    PubData::CreateItem(tmpl, o, item, SlotCode::kHeroWorn);
  }
}

void MeRoles::InitBag() {
  DrawEquipmentBag(bagContent.get(), itemTemplate, emptyTemplate, SlotCode::kHeroBag, kBagTiles);
}

void MeRoles::ShowRoleSkills() {
  if (currMRE && skillsPanel) skillsPanel->SetActive(true);
}

void MeRoles::ShowRoleAttrs() {
  if (currMRE && attrsPanel) attrsPanel->SetActive(true);
}

void MeRoles::ShowRoleFetter() {
  if (currMRE && fetterPanel) fetterPanel->SetActive(true);
}

void MeRoles::OnClickEquiped() { PubData::currSelRoleEquiping = currMRE; }

void MeRoles::OnShowEffExplain() { PubData::ShowEffExplain(); }

}  // namespace heroes
