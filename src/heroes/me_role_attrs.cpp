// The attribute-point screen: the sheet, spending and taking back pending points, confirming,
// the free reset and browsing the roster.
#include "heroes/me_role_attrs.h"

#include <cmath>
#include <cstdlib>

#include "engine/tween.h"
#include "heroes/hero_layout.h"
#include "heroes/me_roles.h"
#include "state/pub_data.h"
#include "state/texts.h"

namespace heroes {

// Runs the attribute-point screen, where points from the hero's unspent pool go into five stats
// and their gains pile up in text labels before they reach the hero. Opening it copies the
// selection from MeRoles, fills the sheet from this table and loads the counters from mrDiyCount.
// AddPoint and TakePoint change only labels and counters; ConfirmAttr reads them back, adds the
// gains to mrDiyAttr, stores the counts, recalculates and saves. ShowHero and ClearPending run as
// a pair after a hero change, a confirm or a reset, because counters and labels must be renewed
// together.
const std::array<SheetRow, kSheetRows> kSheet{{
    {"hp", "最大气血"},        {"ak", "物理攻击"},       {"mak", "法术攻击"},       {"bk", "物理防御"},
    {"mbk", "法术防御"},       {"hit", "物理命中"},      {"mhit", "法术命中"},      {"miss", "物理闪避"},
    {"mmiss", "法术闪避"},     {"nobk", "物理穿透"},     {"nombk", "法术穿透"},     {"bob", "物理暴击"},
    {"mbob", "法术暴击"},      {"absorbHp", "物理吸血"}, {"absorbMHp", "法术吸血"}, {"missResHp", "物闪回复"},
    {"mmissResHp", "法闪回复"}, {"doubleAttack", "连击"}, {"enemyMS", "秒杀"},       {"diffDamage", "物理免伤"},
    {"mdiffDamage", "技能免伤"}, {"fullHPN", "初始满怒"},  {"hpnByDamage", "受击怒气"}, {"hpnAdd", "攻击怒气"},
    {"speed", "出手速度"},     {"rhpn", "怒气回复"},     {"subhpn", "减敌怒气"},    {"absorbHpn", "吸取怒气"},
    {"jsHPN", "怒消减少"},
}};

namespace {

using state::PubData;
namespace ui = engine::ui;

constexpr engine::Color32 kBlack{0, 0, 0, 255};

// A whole number, halves away from zero.
std::string Whole(float value) { return std::to_string(static_cast<long long>(std::round(static_cast<double>(value)))); }

// A per-mille value as a percentage with two decimals.
std::string PerMille(float value) { return state::TwoDecimals(value / 1000 * 100) + "%"; }

// The added constants exist only in the displayed text; the hero is not changed. A bob of 120
// becomes 125 per mille and shows as 12.5 percent. MeRoles::InitRoleInfo uses the same offsets for
// hp, ak, mak, bk and mbk, so change both or the two screens disagree. A key without a branch
// yields an empty text.
std::string SheetValue(const std::string& key, const state::MeRoleEntity& hero) {
  const state::RoleAttr& t = hero.mrAttr;
  if (key == "hp") return Whole(t.hp + 3);
  if (key == "ak") return Whole(t.ak + 2);
  if (key == "mak") return Whole(t.mak + 2);
  if (key == "bk") return Whole(t.bk + 1);
  if (key == "mbk") return Whole(t.mbk + 1);
  if (key == "miss") return Whole(t.miss + 5);
  if (key == "hit") return Whole(t.hit + 5);
  if (key == "mmiss") return Whole(t.mmiss + 5);
  if (key == "mhit") return Whole(t.mhit + 5);
  if (key == "nobk") return Whole(t.nobk + 5);
  if (key == "nombk") return Whole(t.nombk + 5);
  if (key == "missResHp") return Whole(t.missResHp);
  if (key == "mmissResHp") return Whole(t.mmissResHp);
  if (key == "bob") return PerMille(t.bob + 5);
  if (key == "mbob") return PerMille(t.mbob + 5);
  if (key == "absorbHp") return PerMille(t.absorbHp + 5);
  if (key == "absorbMHp") return PerMille(t.absorbMHp + 5);
  if (key == "doubleAttack") return PerMille(t.doubleAttack + 5);
  if (key == "enemyMS") return PerMille(static_cast<float>(t.enemyMS) + 5);
  if (key == "diffDamage") return PerMille(t.diffDamage + 5);
  if (key == "mdiffDamage") return PerMille(t.mdiffDamage + 5);
  if (key == "fullHPN") return PerMille(t.fullHPN);
  // The bond bonuses of this row, hpnAdd and speed sit in hero fields outside mrAttr, so they are
  // added here.
  if (key == "hpnByDamage") return state::GeneralNumber(t.hpnByDamage + static_cast<float>(hero.fetterDamaHpn));
  if (key == "hpnAdd") return state::GeneralNumber(t.hpnAdd + static_cast<float>(hero.fetterHitHpn));
  if (key == "speed") return state::GeneralNumber(t.speed + hero.fetterSpeed + 5);
  if (key == "rhpn") return state::GeneralNumber(t.rhpn);
  if (key == "subhpn") return std::to_string(t.subhpn);
  if (key == "absorbHpn") return std::to_string(t.absorbHpn);
  if (key == "jsHPN") return std::to_string(t.jsHPN);
  return "";
}

// A missing label, or text that does not start with a number, reads as 0 and so counts as nothing
// pending.
float Read(const ui::Text* text) { return text ? std::strtof(text->text.c_str(), nullptr) : 0; }

// Anything at or below zero is stored as exactly "0", so that Read returns the 0 that TakePoint
// and ConfirmAttr compare against.
void Write(ui::Text* text, float value) {
  if (!text) return;
  if (value <= 0) {
    text->text = "0";
    text->go().SetActive(false);
  } else {
    text->text = state::GeneralNumber(value);
    text->go().SetActive(true);
  }
}

void SetText(const engine::Ref<ui::Text>& label, const std::string& text) {
  if (label) label->text = text;
}

}  // namespace

void MeRoleAttrs::Awake() {
  if (pd && pd != this) {
    engine::GameObject::Destroy(gameObject());
    return;
  }
  pd = this;
  // The reward dispatcher's reason 3 resets the points of the hero shown here.
  PubData::doRestAttrHook = [] {
    if (pd) pd->DoRestAttr();
  };
}

void MeRoleAttrs::OnDestroy() {
  // A duplicate destroyed in Awake also gets here, and must not clear the live screen's pointer
  // and hook.
  if (pd != this) return;
  pd = nullptr;
  PubData::doRestAttrHook = nullptr;
}

void MeRoleAttrs::OnEnable() {
  if (pd != this) return;
  // Taken afresh on every showing, since the selection can change while this panel is closed.
  // Without a hero screen the hero is null and ShowHero blanks the labels.
  currSelMR = MeRoles::pd ? MeRoles::pd->currMRE : nullptr;
  currMREIndex = MeRoles::pd ? MeRoles::pd->currMREIndex : 0;
  ShowHero();
  ClearPending();
  if (currSelMR) PubData::ModifyRedPointAttr(*currSelMR, 0);
}

ui::Text* MeRoleAttrs::Pending(Gained value) const {
  switch (value) {
    case Gained::hp: return tmphpVal.get();
    case Gained::ak: return tmpakVal.get();
    case Gained::bk: return tmpbkVal.get();
    case Gained::mak: return tmpmakVal.get();
    case Gained::mbk: return tmpmbkVal.get();
    case Gained::miss: return tmpmissVal.get();
    case Gained::mmiss: return tmpmmissVal.get();
    case Gained::speed: return tmpspeedVal.get();
  }
  return nullptr;
}

// Despite the name, the counter holds confirmed plus pending points, because InitPoints loads it
// with the confirmed count. With 4 confirmed, two adds make it 6 and TakePoint stops at 4. It
// returns a reference so that callers can assign through it.
int& MeRoleAttrs::PendingCount(Stat stat) {
  switch (stat) {
    case Stat::TG: return tmptgCount;
    case Stat::LL: return tmpllCount;
    case Stat::JS: return tmpjsCount;
    case Stat::MJ: return tmpmjCount;
    case Stat::WX: return tmpwxCount;
  }
  return tmptgCount;
}

void MeRoleAttrs::ShowHero() {
  if (!currSelMR) {
    for (const auto& t : {nameTxt, levTxt, rnameTxt, cexpTxt, addExpTxt}) SetText(t, "");
    for (const auto& t : valueTxts) SetText(t, "");
    tmpCout = 0;
    tmptgCount = tmpllCount = tmpjsCount = tmpmjCount = tmpwxCount = 0;
    SetText(sumCountTxt, "");
    for (const auto& t : {tgValTxt, llValTxt, jsValTxt, mjValTxt, wxValTxt}) SetText(t, "");
    return;
  }
  InitSheet();
  InitPoints();
}

void MeRoleAttrs::InitSheet() {
  const state::MeRoleEntity& hero = *currSelMR;
  SetText(nameTxt, hero.mrName.value_or(""));
  SetText(levTxt, std::to_string(hero.mrLevel));
  // Here rnameTxt shows mrNextExp, while the label of the same name in MeRoles shows the hero's
  // title.
  SetText(rnameTxt, std::to_string(hero.mrNextExp));
  SetText(cexpTxt, std::to_string(hero.mrExp));
  if (roleImg) roleImg->sprite = "PlayerHeadImg/" + hero.mrNO.value_or("");
  const float skyExp = PubData::playerEntity ? PubData::playerEntity->skyExp : 0;
  // skyExp is a fraction on top of the normal rate: 0.25 shows as 125 percent.
  SetText(addExpTxt, state::TwoDecimals((skyExp + 1) * 100) + "%");
  for (int i = 0; i < kSheetRows; ++i) SetText(valueTxts[i], SheetValue(kSheet[i].key, hero));
}

void MeRoleAttrs::InitPoints() {
  const state::RoleDiyAttr points = currSelMR && currSelMR->mrDiyCount ? *currSelMR->mrDiyCount : state::RoleDiyAttr{};
  tmpCout = points.sumCount;
  for (Stat stat : kStats) PendingCount(stat) = Confirmed(points, stat);

  DrawPointTexts();
}

void MeRoleAttrs::ClearPending() {
  // Relies on the Gained values running from 0 to kGainedCount - 1 without gaps, as does the loop
  // in ConfirmAttr.
  for (int i = 0; i < kGainedCount; ++i) Write(Pending(static_cast<Gained>(i)), 0);
}

void MeRoleAttrs::DrawPointTexts() {
  if (ui::Text* sum = sumCountTxt.get()) {
    sum->text = "剩余点数:" + std::to_string(tmpCout);
    // Stops the previous pulse and restores full size first; otherwise quick clicks would start
    // the next pulse from a half-scaled label.
    engine::Tweens::Kill(sum->gameObject());
    sum->go().localScale = {1, 1, 1};
    if (tmpCout <= 0) {
      sum->color = layout::ToColor(kBlack);
    } else {
      sum->color = layout::ToColor(PubData::GetColorByLevel(1, 255));
      // The stronger pulse plays once. The flag is shared: MeRoles::OnEnable tests it too, so
      // clearing it here also ends the pulsing of its buttons.
      if (PubData::isFirst) {
        PubData::isFirst = false;
        PubData::DoScal(sum, 3, 1.3f);
      } else {
        PubData::DoScal(sum, 1, 1.15f);
      }
    }
  }
  SetText(tgValTxt, std::to_string(tmptgCount));
  SetText(llValTxt, std::to_string(tmpllCount));
  SetText(jsValTxt, std::to_string(tmpjsCount));
  SetText(mjValTxt, std::to_string(tmpmjCount));
  SetText(wxValTxt, std::to_string(tmpwxCount));
}

void MeRoleAttrs::AddPoint(Stat stat) {
  if (!currSelMR || tmpCout <= 0) return;
  for (const Gain& g : GainOf(stat, currSelMR->mrType, currSelMR->mrPowerLevel)) {
    ui::Text* text = Pending(g.value);
    if (!text) continue;
    // The label text is the only store of the pending gain, so the number format used here also
    // decides what ConfirmAttr later adds.
    text->text = state::GeneralNumber(PubData::FloatAdd(Read(text), g.amount));
    text->go().SetActive(true);
  }
  tmpCout -= 1;
  PendingCount(stat) += 1;
  DrawPointTexts();
}

void MeRoleAttrs::TakePoint(Stat stat) {
  if (!currSelMR) return;
  // Only a point spent on this screen comes back: a confirmed one stays, so no point is made
  // from the pending gains of another stat.
  const int confirmed = currSelMR->mrDiyCount ? Confirmed(*currSelMR->mrDiyCount, stat) : 0;
  if (PendingCount(stat) <= confirmed) return;
  // All checks come before the first change, so a refused call leaves labels and counters as they
  // were.
  for (Gained value : TakeBackValues(stat))
    if (Read(Pending(value)) == 0) return;
  // Uses the same GainOf arguments as AddPoint, so one take cancels one add as long as the hero's
  // type and power level stay the same.
  for (const Gain& g : GainOf(stat, currSelMR->mrType, currSelMR->mrPowerLevel)) {
    ui::Text* text = Pending(g.value);
    Write(text, PubData::FloatSub(Read(text), g.amount));
  }
  tmpCout += 1;
  PendingCount(stat) -= 1;
  DrawPointTexts();
}

void MeRoleAttrs::ConfirmAttr() {
  if (!currSelMR) return;
  std::array<float, kGainedCount> pending{};
  bool any = false;
  for (int i = 0; i < kGainedCount; ++i) {
    pending[i] = Read(Pending(static_cast<Gained>(i)));
    any = any || pending[i] != 0;
  }
  if (!any) return;
  state::MeRoleEntity& hero = *currSelMR;
  // Gains are added to the layer because the labels hold only new ones, while the counts below
  // replace the old record because the counters already include confirmed points. With 4 confirmed
  // and 2 new, the labels hold the gains of 2 and the counter says 6.
  for (int i = 0; i < kGainedCount; ++i) LayerValue(hero.mrDiyAttr, static_cast<Gained>(i)) += pending[i];
  state::RoleDiyAttr points;
  points.sumCount = tmpCout;
  for (Stat stat : kStats) Confirmed(points, stat) = PendingCount(stat);
  hero.mrDiyCount = points;
  // Must follow the layer update and precede ShowHero, which draws the sheet from the recalculated
  // mrAttr.
  PubData::CalcRoleAttrs(hero);
  hero.diySum = points.tgCount + points.llCount + points.jsCount + points.mjCount + points.wxCount;
  PubData::SavePlayerData();
  ShowHero();
  // Zeroing the labels keeps a second confirm from adding the same gains again.
  ClearPending();
  PubData::CreateMessage("属性增加成功!", -1);
}

void MeRoleAttrs::ResetAttr() {
  PubData::clickType = 3;
  DoRestAttr();
}

void MeRoleAttrs::DoRestAttr() {
  if (!currSelMR) return;
  state::MeRoleEntity& hero = *currSelMR;
  state::RoleDiyAttr points;
  // The pool is rebuilt from level and power level, not by summing spent points. Level 10 with
  // power level 2 gives 9 * 7 = 63; level 1 gives 0.
  points.sumCount = (hero.mrLevel - 1) * (hero.mrPowerLevel + 5);
  hero.mrDiyCount = points;
  hero.diySum = 0;
  // Cleared together with the counts; otherwise the hero would keep the gains of points that are
  // back in the pool.
  hero.mrDiyAttr = state::RoleAttr{};
  PubData::CalcRoleAttrs(hero);
  PubData::SavePlayerData();
  ShowHero();
  ClearPending();
  PubData::CreateMessage("属性点重置成功!", -1);
}

void MeRoleAttrs::Browse(int step) {
  // At either end of the roster this returns early, so pending points survive the press; a
  // successful move discards them.
  if (!BrowseHero(currMREIndex, currSelMR, step)) return;
  ShowHero();
  ClearPending();
}

void MeRoleAttrs::LeftRole() { Browse(-1); }

void MeRoleAttrs::RightRole() { Browse(1); }

void MeRoleAttrs::RoleAttrExplain() { PubData::RoleAttrExplain(); }

}  // namespace heroes
