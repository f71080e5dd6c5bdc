// Recruiting a hero, the recruit panel's labels and the hero-obtained window.
#include "heroes/recruit.h"

#include <algorithm>

#include "engine/log.h"
#include "state/content.h"
#include "state/data_manager.h"
#include "state/pub_data.h"
#include "state/windows/conform.h"
#include "state/windows/open_window.h"

namespace heroes {

using engine::GameObject;
using state::PubData;

namespace {

// Recruits heroes from a fixed table and keeps the screens around it in step. A button number
// selects a table row; Recruit checks the recruit points and the roster, builds the hero with
// signature, skill and starting gear, adds it to the roster, saves and opens the hero-obtained
// window. That window finds the hero again by number, and closing it refreshes the recruit panel's
// labels. Row order matters, as buttons and labels both address rows by position.
const std::array<RecruitHero, 6> kHeroes{{
    {"Player001", 1, "战士", "SKILL001_1", "TF", [](state::RoleAttr& a) { a.doubleAttack = 138; }},
    {"Player002", 2, "射手", "SKILL003_1", "TF", [](state::RoleAttr& a) { a.bob = 130; }},
    {"Player003", 3, "法师", "SKILL006_1", "TZ", [](state::RoleAttr& a) { a.fullHPN = 130; }},
    {"Player004", 4, "辅助", "SKILL042_1", "TZ", [](state::RoleAttr& a) { a.diffDamage = 110; }},
    {"Player005", 5, "术士", "SKILL008_1", "TZ", [](state::RoleAttr& a) { a.enemyMS = 130; }},
    {"Player006", 6, "坦克", "SKILL013_1", "TF",
     [](state::RoleAttr& a) {
       // This hero's signature is spread over four values of 50 instead of resting on a single
       // one.
       a.missResHp = 50;
       a.mmissResHp = 50;
       a.miss = 50;
       a.mmiss = 50;
     }},
}};

// Slots 1 to 8 in the order of the starting pieces 001 to 008.
state::ItemPtr state::RoleEquiping::*const kSlots[8] = {
    &state::RoleEquiping::headItem,     &state::RoleEquiping::chestItem,  &state::RoleEquiping::pantsItem,
    &state::RoleEquiping::sloulderItem, &state::RoleEquiping::shieldItem, &state::RoleEquiping::swordItem,
    &state::RoleEquiping::glovesItem,   &state::RoleEquiping::bootsItem,
};

// An existing bag is left alone, so its contents survive. A missing entry and an entry holding
// null are both replaced, which is why insert_or_assign is used: a plain insert would keep the
// null. PubData::EBag then shares the new bag with the player's map.
void EnsureEquipmentBag(state::PlayerEntity& p) {
  auto bag = p.bas.find("ebag");
  if (bag != p.bas.end() && bag->second) return;
  auto made = std::make_shared<state::Bag>();
  made->bagID = "ebag";
  made->bagName = "装备背包";
  p.bas.insert_or_assign("ebag", made);
  PubData::EBag = made;
}

}  // namespace

const std::array<RecruitHero, 6>& RecruitHeroes() { return kHeroes; }

// ---- Roles manager ----

void MeRolesManager::Awake() {
  if (PubData::playerEntity && PubData::playerEntity->roles.empty() && startPanel) startPanel->SetActive(true);
}

void MeRolesManager::OnEnable() {
  if (PubData::notice && !PubData::notice->empty()) PubData::CheckRolesPoint();
}

void MeRolesManager::GetRole1() { Recruit(1); }
void MeRolesManager::GetRole2() { Recruit(2); }
void MeRolesManager::GetRole3() { Recruit(3); }
void MeRolesManager::GetRole4() { Recruit(4); }
void MeRolesManager::GetRole5() { Recruit(5); }
void MeRolesManager::GetRole6() { Recruit(6); }

void MeRolesManager::Recruit(std::size_t button) {
  // Buttons count from 1 and rows from 0; 0 or 7 is dropped without a message.
  if (button < 1 || button > kHeroes.size() || !PubData::playerEntity) return;
  const RecruitHero& def = kHeroes[button - 1];
  state::PlayerEntity& p = *PubData::playerEntity;
  if (p.roleVal <= 0) {
    PubData::CreateMessage("招募值不足 , 无法招募", -1);
    return;
  }
  // Tested before anything is built or paid, so a hero already owned costs no recruit point.
  if (GetRoleByID(def.mrNO)) {
    PubData::CreateMessage("已经拥有该角色", -1);
    return;
  }
  if (std::string(def.mrNO) == "Player001") EnsureEquipmentBag(p);

  auto hero = std::make_shared<state::MeRoleEntity>();
  hero->mrNO = def.mrNO;
  hero->mrName = def.mrName;
  hero->mrType = def.mrType;
  hero->mrLevel = 1;
  hero->ps = state::Content::ROLE_INIT_PS;
  // Written before the attribute calls below, which receive the hero alone and so can take the
  // signature only from it.
  def.signature(hero->mrSignAttr);
  state::DataManager::GetInstance().GetRoleDataByLevel(*hero);
  if (std::string(def.mrNO) != "Player001") PubData::CalcRoleAttrs(*hero);
  // The first skill's code must be in place before InitRolesSkills is handed the hero.
  hero->skillstr = std::vector<std::string>{def.firstSkill};
  PubData::InitRolesSkills(*hero);
  hero->mrDiyCount = state::RoleDiyAttr{};
  for (int slot = 0; slot < 8; ++slot) {
    // Example: Player001 at slot 2 gives "TF" + "00" + "3" = "TF003", and kSlots[2] puts that
    // piece into pantsItem. The fixed "00" suits single digits, which the eight slots never
    // exceed.
    const std::string id = std::string(def.equipPrefix) + "00" + std::to_string(slot + 1);
    hero->roleEquiping.*kSlots[slot] = PubData::GetItemByID(id, true);
  }
  PubData::RoleEquipChangeCalc(*hero);
  // The hero joins the roster before the save, so that it is part of it, and before the window
  // opens, whose Start looks up the name through GetRoleByID.
  p.roles.push_back(hero);
  PubData::InstRoleSkills(*hero);

  // The point is taken once the hero is in the roster, and the one save that follows covers both.
  p.roleVal -= 1;
  PubData::SavePlayerData();
  PubData::CreateGetRoleWindow(def.mrNO);
}

state::RolePtr MeRolesManager::GetRoleByID(const std::string& no) {
  if (!PubData::playerEntity) return nullptr;
  // Null roster entries are skipped, and a hero without a number matches no string.
  for (const state::RolePtr& hero : PubData::playerEntity->roles)
    if (hero && hero->mrNO == no) return hero;
  return nullptr;
}

void MeRolesManager::LookAddAttr() {
  // Set before the window opens. This offer pairs clickType 8 with confirm number 13, the next one
  // 9 with 14.
  PubData::clickType = 8;
  PubData::CreateConform("友情提醒",
                         "观看广告可以获得2小时基本属性加成(双攻,增加5%-15% , PK无效 , 无累加) , 确定要观看广告吗?", 13);
}

void MeRolesManager::LookAddAttr1() {
  PubData::clickType = 9;
  PubData::CreateConform("友情提醒",
                         "观看广告可以获得2小时基本属性加成(双防,增加5%-15% , PK无效 , 无累加) , 确定要观看广告吗?", 14);
}

void MeRolesManager::ShowNotice() { PubData::CreateExplain("游戏公告", PubData::notice.value_or("")); }

void MeRolesManager::NewUserInfo() { PubData::NewPlayerExplain(); }

// ---- Recruit panel ----

void AddRolePanel::Awake() {
  // The first panel keeps the shared pointer; a later one destroys itself and leaves pd untouched.
  if (pd && pd != this) {
    GameObject::Destroy(this);
    return;
  }
  pd = this;
}

void AddRolePanel::OnDestroy() {
  // The test matters for such a duplicate: its destruction must not clear the pointer to the panel
  // still in use.
  if (pd == this) pd = nullptr;
}

void AddRolePanel::OnEnable() {
  Refresh();
  PubData::CoreAdd(0);
}

void AddRolePanel::Refresh() {
  // The labels must stand in the same order as kHeroes, because one index serves both.
  const engine::Ref<engine::ui::Text>* labels[] = {&role1Txt, &role2Txt, &role3Txt, &role4Txt, &role5Txt, &role6Txt};
  for (std::size_t i = 0; i < kHeroes.size(); ++i)
    if (IsExtRole(kHeroes[i].mrNO) && *labels[i]) (*labels[i])->text = "已招募";
}

bool AddRolePanel::IsExtRole(const std::string& role) { return MeRolesManager::GetRoleByID(role) != nullptr; }

// ---- Hero-obtained window ----

void GetRole::Start() {
  // CreateGetRoleWindow assigns roleNo after OpenWindow has returned, so Start has to run later
  // than that to see the number.
  if (roleImg) roleImg->sprite = "PlayerHeadImg/" + roleNo;
  if (nameTxt)
    if (state::RolePtr hero = MeRolesManager::GetRoleByID(roleNo)) nameTxt->text = hero->mrName.value_or("");
}

void GetRole::OnClick() {
  if (AddRolePanel::pd) AddRolePanel::pd->Refresh();
  go().SetActive(false);
  // The follow-ups depend on the hero: Player001 opens a dialog, and Player004 runs the guidance
  // hook if one is installed.
  if (roleNo == "Player001") PubData::ShowDlalog1();
  if (roleNo == "Player004" && addHelp2Hook) addHelp2Hook();
}

}  // namespace heroes

namespace state {

void PubData::CreateGetRoleWindow(const std::string& heroNo) {
  // Without a layer no window appears, but the recruit is already complete and saved by then.
  engine::GameObject* layer = FindWindowLayer("CreateGetRoleWindow");
  if (!layer) return;
  // A template set on pd takes precedence; otherwise one is built in code.
  const engine::Template tmpl = pd && pd->getRoleTemplate ? pd->getRoleTemplate : heroes::MakeGetRoleTemplate();
  if (auto* window = OpenWindow<heroes::GetRole>(layer, tmpl, "CreateGetRoleWindow")) window->roleNo = heroNo;
}

}  // namespace state
