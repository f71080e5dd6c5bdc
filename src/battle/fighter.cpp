// The fighter core: binding, bars and card, the gauge, the target choice, the normal attack, what a
// fighter receives, its death and its status icons.
#include "battle/fighter.h"

#include <algorithm>
#include <cmath>

#include "battle/attack_utils.h"
#include "battle/state_img.h"
#include "engine/log.h"
#include "engine/tween.h"
#include "engine/ui/canvas.h"
#include "state/pub_data.h"
#include "state/texts.h"

namespace battle {
namespace {

using engine::GameObject;
using engine::Ref;
using state::PubData;
namespace ui = engine::ui;

// Rounds to the nearest whole number, halves away from zero: 41.4 gives "41" and 41.5 gives "42".
std::string Whole(float v) { return std::to_string(static_cast<long long>(std::llround(v))); }

// A null parent, an unknown path or a child without the component gives an empty Ref, so a figure
// or card may lack parts; the code that uses them tests each one.
template <class T>
Ref<T> ChildComponent(GameObject* parent, const char* path) {
  GameObject* child = parent ? parent->FindChild(path) : nullptr;
  return child ? Ref<T>(child->GetComponent<T>()) : Ref<T>();
}

Ref<GameObject> Child(GameObject* parent, const char* path) {
  return parent ? Ref<GameObject>(parent->FindChild(path)) : Ref<GameObject>();
}

// The maximum goes in first, so that the value meets the new range and not the one left from
// before.
void SetBar(ui::Slider* bar, float max, float value) {
  if (!bar) return;
  bar->SetMaxValue(max);
  bar->SetValueWithoutNotify(value);
}

void SetBarValue(ui::Slider* bar, float value) {
  if (bar) bar->SetValueWithoutNotify(value);
}

void SetText(ui::Text* text, std::string content) {
  if (text) text->text = std::move(content);
}

bool DashOn() { return PubData::playerEntity && PubData::playerEntity->attackMove == 1; }

// An empty reference counts as dead, so lists may keep entries whose fighter has gone.
bool Living(const Fighter* f) { return f && !f->pce.isDeat; }

// The parameters are taken by value because the coroutine outlives the call that starts it. The
// action can run in the next frame at the earliest, and an animation left before 0.9 does not
// trigger it: the loop goes on until the state shows again, the animator goes or the routine is
// stopped.
engine::Routine AnimationWait(Ref<engine::Animator> animator, std::string fullName, std::function<void()> action) {
  co_await engine::NextFrame();
  for (;;) {
    engine::Animator* a = animator.get();
    // A figure without animator (or one that went) never finishes an animation.
    if (!a) co_return;
    const engine::AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo(0);
    if (info.fullName == fullName && info.normalizedTime >= 0.9f) {
      action();
      co_return;
    }
    co_await engine::NextFrame();
  }
}

}  // namespace

// Positions count from 1, indexes from 0. With four foes of which only indexes 2 and 3 live,
// position 1 gets 2, while position 2 finds index 1 dead, index 0 dead and index 3 alive, and gets
// 3.
int PositionTarget(int point, const FighterList& foes) {
  auto alive = [&](std::size_t i) { return i < foes.size() && Living(foes[i].get()); };
  // Passing foes.size() as the index to skip skips nobody.
  auto firstLiving = [&](std::size_t skip) {
    for (std::size_t i = 0; i < foes.size(); ++i)
      if (i != skip && alive(i)) return static_cast<int>(i);
    return -1;
  };
  if (point % 2 != 0) return firstLiving(foes.size());
  if (alive(1)) return 1;
  if (foes.size() == 4 && !alive(0) && alive(3)) return 3;
  return firstLiving(1);
}

Fighter::Fighter(const FighterPolicy& policy) : policy_(&policy) {}

Fighter::~Fighter() = default;

// ---- Binding ----------------------------------------------------------------------------------

void Fighter::SetPlayPanel(GameObject* panel) {
  // A null panel leaves the binding open, so a later call can still make it.
  if (ppanel || !panel) return;
  ppanel = panel;
  for (int i = 0; i < 4; ++i) playPanels[i] = Child(panel, ("PlayPanel" + std::to_string(i + 1)).c_str());
}

// Looks up the figure's parts by child path. Must run before SetPersons fills the bars and texts,
// since those writes go through the references set here.
void Fighter::BindFigure(GameObject* figure) {
  sliderH = ChildComponent<ui::Slider>(figure, "SliderH");
  sliderS = ChildComponent<ui::Slider>(figure, "SliderS");
  sliderN = ChildComponent<ui::Slider>(figure, "SliderN");
  mrPowerPanel = Child(figure, "PowerPanel");
  playTxt = ChildComponent<ui::Text>(figure, "Text");
  stateTxt = ChildComponent<ui::Text>(figure, "StateTxt");
  skillTxt = ChildComponent<ui::Text>(figure, "SkillTxt");
  skillImg = ChildComponent<ui::Image>(figure, "SkillImg");
  retHpTxt = ChildComponent<ui::Text>(figure, "RetHpText");
  bobTxt = ChildComponent<ui::Text>(figure, "BobText");
  stxtPanel = ChildComponent<ui::Image>(figure, "SText");
  stxt1 = ChildComponent<ui::Text>(figure, "SText/Text1");
  stxt2 = ChildComponent<ui::Text>(figure, "SText/Text2");
  statePanel = Child(figure, "StatePanel");
  typeTxt = ChildComponent<ui::Text>(figure, "TypeTxt");
  levTxt = ChildComponent<ui::Text>(figure, "LevTxt");
  nameTxt = ChildComponent<ui::Text>(figure, "NameTxt");
  // The resting places are recorded here, while the texts have not yet been moved by a show;
  // ResetFloating returns to them before each new one. Clearing first keeps a second binding from
  // leaving entries of the former figure.
  floating_.clear();
  for (ui::Graphic* g : {static_cast<ui::Graphic*>(playTxt.get()), static_cast<ui::Graphic*>(stateTxt.get()),
                         static_cast<ui::Graphic*>(skillTxt.get()), static_cast<ui::Graphic*>(skillImg.get()),
                         static_cast<ui::Graphic*>(retHpTxt.get()), static_cast<ui::Graphic*>(bobTxt.get())})
    if (g) floating_.push_back({Ref<ui::Graphic>(g), g->go().localPosition, g->go().localScale});
}

// Needs point and the panels of SetPlayPanel beforehand: position 1 takes playPanels[0], position
// 4 takes playPanels[3]. The initial point of -1 leaves the card unbound, and the card writes that
// follow then find empty references.
void Fighter::BindCard() {
  if (point < 1 || point > 4) return;
  GameObject* panel = playPanels[point - 1].get();
  if (!panel) {
    engine::Log::Error("hero fighter: no card PlayPanel" + std::to_string(point) + " on the battle panel");
    return;
  }
  panel->SetActive(true);
  card.pplayerPanel = panel;
  card.pplayerSliderH = ChildComponent<ui::Slider>(panel, "SliderH");
  card.pplayerSliderS = ChildComponent<ui::Slider>(panel, "SliderS");
  card.pplayerSliderN = ChildComponent<ui::Slider>(panel, "SliderN");
  card.SliderHTxt = ChildComponent<ui::Text>(panel, "SliderH/ValText");
  card.SliderSTxt = ChildComponent<ui::Text>(panel, "SliderS/ValText");
  card.SliderNTxt = ChildComponent<ui::Text>(panel, "SliderN/ValText");
  card.pplayerNameTxt = ChildComponent<ui::Text>(panel, "NameTxt");
  card.pplayerLevelTxt = ChildComponent<ui::Text>(panel, "LevelTxt");
  card.pplayerHeadImg = ChildComponent<ui::Image>(panel, "HandImg");
  for (int i = 0; i < 4; ++i) card.pplayerSkillImg[i] = Child(panel, ("SkillImg" + std::to_string(i + 1)).c_str());
  card.statePanel = Child(panel, "StatePanel");
}

// Starts the fighter for a wave. The order counts: the combatant is stored and the figure bound
// before any bar is filled, and the card is bound before its own bars and texts are.
void Fighter::SetPersons(GameObject* figure, state::ComboEntity combatant, GameObject* pc, GameObject* ec,
                         engine::Template stateImg) {
  stateImagePrefab = std::move(stateImg);
  // The place a dashing fighter returns to after its normal attack.
  srcPos = figure ? figure->position() : engine::Vec3{};
  playerAnimator = figure ? figure->GetComponent<engine::Animator>() : nullptr;
  pce = std::move(combatant);
  pcenter = pc;
  ecenter = ec;
  BindFigure(figure);
  spawnHp_ = pce.hp;

  if (policy_->rankLabel) {
    const int type = pce.type;
    const std::string label = PubData::GetRoleTypeString(type);
    if (ui::Text* t = typeTxt.get()) {
      t->text = label;
      // Type 8 takes the colour of level 0, type 9 that of level 4, and the others ask for level
      // -1.
      const int level = type == 8 ? 0 : type == 9 ? 4 : -1;
      t->color = engine::Color::From32(PubData::GetColorByLevel(level, 255));
    }
    // The rank becomes part of the stored name, not only of the text shown, so whatever reads
    // pce.mrName later gets it too.
    pce.mrName = "(" + label + ")" + pce.mrName.value_or("");
    SetText(levTxt.get(), std::to_string(pce.mrLevel));
  }
  SetText(nameTxt.get(), pce.mrName.value_or(""));

  SetBar(sliderN.get(), 100, pce.rhpn);
  SetBar(sliderS.get(), 100, 0);
  // With an extra of 3, a fighter of 500 health starts at 503 of 503. The first damage sets the
  // bar to the real health, so a hit of 100 leaves 400 of 503. The card's bar has no extra and
  // starts at 500 of 500.
  SetBar(sliderH.get(), pce.hp + policy_->healthBarExtra, pce.hp + policy_->healthBarExtra);

  if (policy_->hasCard) {
    BindCard();
    SetBar(card.pplayerSliderN.get(), 100, pce.rhpn);
    SetText(card.SliderNTxt.get(), state::GeneralNumber(pce.rhpn) + "/100");
  }
  // Must come after the rage bars were set from rhpn, which would otherwise overwrite the 100. The
  // check function is asked only when fullHPN is above 0.
  if (pce.fullHPN > 0 && AttackUtils::initFullHpnExec(pce.fullHPN)) {
    pce.hpn = 100;
    SetBarValue(sliderN.get(), 100);
    if (policy_->hasCard) {
      SetBarValue(card.pplayerSliderN.get(), 100);
      SetText(card.SliderNTxt.get(), "100/100");
    }
    if (policy_->fullRageBanner) Banner("满", "怒", 0);
  }
  if (policy_->hasCard) {
    SetBar(card.pplayerSliderS.get(), 100, 0);
    SetText(card.SliderSTxt.get(), "0/100");
    SetBar(card.pplayerSliderH.get(), pce.hp, pce.hp);
    SetText(card.SliderHTxt.get(), state::GeneralNumber(pce.hp) + "/" + state::GeneralNumber(pce.hp));
    if (ui::Image* head = card.pplayerHeadImg.get()) head->sprite = "PlayerHeadImg/" + pce.mrNO.value_or("");
    SetText(card.pplayerNameTxt.get(), "昵称:" + pce.mrName.value_or(""));
    SetText(card.pplayerLevelTxt.get(), "等级:" + std::to_string(pce.mrLevel));
    for (std::size_t i = 0; i < 4; ++i) {
      // The card has four slots: with two skills, slots 3 and 4 show SKILL000, as does a skill
      // without a number.
      const std::string no = i < pce.skills.size() ? pce.skills[i].seNO.value_or("SKILL000") : "SKILL000";
      ShowSkillImg(card.pplayerSkillImg[i].get(), no);
      if (GameObject* icon = card.pplayerSkillImg[i].get())
        if (GameObject* marker = icon->FindChild("Image")) marker->SetActive(false);
    }
  }
  // Badges need all of these: the policy, a level above 0, an installed hook and a panel on the
  // figure.
  if (policy_->rebirthBadges && pce.mrPowerLevel > 0 && createMRPowerHook && mrPowerPanel)
    createMRPowerHook(mrPowerPanel.get(), pce.mrPowerLevel);
}

// ---- Bars and card texts ----------------------------------------------------------------------

void Fighter::SetRageBars() {
  // Only the display stops at 100; pce.hpn keeps its full value, so a rage of 120 shows as 100.
  // The figure's bar is set first because RefHPN copies the card's value from it.
  SetBarValue(sliderN.get(), std::min(pce.hpn, 100.0f));
  RefHPN();
}

void Fighter::SetGaugeBars() {
  // The same display cap as for the rage: a gauge of 500 shows as 100 and stays 500 in pce.
  SetBarValue(sliderS.get(), std::min(pce.currspeed, 100.0f));
  RefHPS();
}

// The card follows the figure's bar, not pce.hp, so the figure's bar must be up to date before the
// call. The maximum in the text is the card's own, without the figure's extra: 400 of 503 on the
// figure reads "400/500" here.
void Fighter::RefHP() {
  ui::Slider* bar = card.pplayerSliderH.get();
  if (!bar || !sliderH) return;
  bar->SetValueWithoutNotify(sliderH->value());
  SetText(card.SliderHTxt.get(), Whole(bar->value()) + "/" + state::GeneralNumber(bar->maxValue()));
}

void Fighter::RefHPN() {
  ui::Slider* bar = card.pplayerSliderN.get();
  if (!bar || !sliderN) return;
  bar->SetValueWithoutNotify(sliderN->value());
  SetText(card.SliderNTxt.get(), Whole(bar->value()) + "/100");
}

void Fighter::RefHPS() {
  ui::Slider* bar = card.pplayerSliderS.get();
  if (!bar || !sliderS) return;
  // Read before the new value goes in: a move from 41.2 to 41.4 rounds to 41 both times and leaves
  // the text alone.
  const float before = bar->value();
  bar->SetValueWithoutNotify(sliderS->value());
  // The gauge moves every frame; its text changes only when its whole value does.
  if (ui::Text* t = card.SliderSTxt.get(); t && (Whole(before) != Whole(bar->value()) || t->text.empty()))
    t->text = Whole(bar->value()) + "/100";
}

void Fighter::ShowSkillImg(GameObject* icon, const std::string& skillNo) {
  if (!icon) return;
  if (GameObject* picture = icon->FindChild("ImageS"))
    if (auto* image = picture->GetComponent<ui::Image>()) image->sprite = "SkillsImg/" + skillNo;
}

// Switches on the marker that SetPersons hid and keeps it in card.currSkillImg, which becomes
// empty if the icon has no such child.
void Fighter::ShowCurrSkillImg(GameObject* icon) {
  if (!icon) return;
  GameObject* marker = icon->FindChild("Image");
  card.currSkillImg = marker;
  if (marker) marker->SetActive(true);
}

// ---- Gauge and action ---------------------------------------------------------------------------

void Fighter::addSpeed() {
  // Nothing caps the sum here; with a speed of 2 and a tmpSpeed of 0.5 each frame adds 2.5.
  pce.currspeed += pce.speed + pce.tmpSpeed;
  SetGaugeBars();
}

void Fighter::DoAttack(const FighterList& own, const FighterList& foes) {
  // Stored before the target is chosen, so the attack or cast below already works with the lists
  // of this action.
  pss = own;
  ess = foes;
  const int index = policy_->target(point, foes);
  Fighter* target = index >= 0 ? foes[static_cast<std::size_t>(index)].get() : nullptr;
  if (target) {
    // jsHPN lowers the rage a cast needs: with 20, a rage of 80 is enough. Without skills, or with
    // isNoSkill set, even full rage leads to a normal attack.
    if (pce.hpn >= static_cast<float>(100 - pce.jsHPN) && !pce.skills.empty() && !pce.isNoSkill) Cast(*target);
    else NormalAttack(*target);
  }
  pce.hpn += pce.hpnAdd;
  SetRageBars();
  // Rage growth and the emptied gauge apply even when no target was found. A double attack refills
  // the gauge from the end of the animation, in a later frame, so this reset does not wipe it out.
  pce.currspeed = 0;
  SetGaugeBars();
}

// Sets the rage below rhpn by exactly what DoAttack adds afterwards: with rhpn 10 and hpnAdd 25 it
// becomes -15, then 10.
void Fighter::Cast(Fighter& target) {
  BeginOwnAction(policy_->castState, [] { PubData::isAttack = false; });
  DoMattack(&target);
  // The step after every action adds hpnAdd again, which leaves the rage at rhpn.
  pce.hpn = pce.rhpn - pce.hpnAdd;
}

void Fighter::NormalAttack(Fighter& target) {
  // Read once and captured by the end callback, so a change of the setting during the animation
  // cannot leave a dash out without its way back.
  const bool dash = DashOn();
  if (dash && target.gameObject())
    DashTo(target.go().position() + engine::Vec3{policy_->dashOffsetX * kFieldUnit, 0, 0});
  // The result is worked out and applied at once, in this call; the animation only decides when
  // the lock is freed and the fighter returns.
  const AttackResult r = AttackUtils::WAttack(pce, target.pce, policy_->pk);
  BeginOwnAction(policy_->attackState, [this, dash] {
    PubData::isAttack = false;
    if (dash) DashTo(srcPos);
    if (pce.doubleAttack > 0 && AttackUtils::doubleAttackExec(pce.doubleAttack)) {
      pce.currspeed = 500;
      Banner("连", "击", 4);
    }
  });
  // This fighter's key, for what it deals in slot 1. ReceiveDamage books slot 2 under the target's
  // key, and recovered health goes to slot 3.
  const std::string key = TallyKey();
  // Under OrdinaryHit an instant kill turns into kHit and takes the default branch: same amount,
  // but no critical number and no banner.
  const std::int32_t kind =
      r.kind == kInstantKill && policy_->attackKindFour == KindFourRule::OrdinaryHit ? kHit : r.kind;
  switch (kind) {
    case kCritical:
    case kInstantKill:
      target.ReceiveDamage(r.amount, true, true, "", RageLoss());
      PubData::RestAttackVal(1, key, static_cast<float>(r.amount));
      GainAbsorbedRage();
      if (kind == kCritical) Banner("暴", "击", 5);
      else Banner("秒", "杀", 0);
      break;
    case kMiss:
      // The text "miss" selects the evasion branch of ReceiveDamage. The returned amount is still
      // passed on, the rage still moves, but nothing is booked as dealt.
      target.ReceiveDamage(r.amount, false, true, "miss", RageLoss());
      GainAbsorbedRage();
      break;
    default:
      target.ReceiveDamage(r.amount, false, true, "", RageLoss());
      PubData::RestAttackVal(1, key, static_cast<float>(r.amount));
      GainAbsorbedRage();
      break;
  }
  // The attacker's own recovery from the damage it dealt.
  ExecuteAbs(r.amount, true);
  // Comes after the damage, so that a target killed by it is already marked dead and keeps its
  // death animation.
  target.PlayHit(policy_->targetHitState);
}

// The target loses absorbHpn and subhpn together, the attacker gains only absorbHpn: with 5 and 3
// the one loses 8 and the other gets 5.
void Fighter::GainAbsorbedRage() {
  if (pce.absorbHpn > 0) pce.hpn += static_cast<float>(pce.absorbHpn);
}

void Fighter::BeginOwnAction(const char* state, std::function<void()> onEnd) {
  // At most one wait is pending. Starting a new action drops the older one's end callback without
  // running it.
  if (actionPending_) StopCoroutine(actionWait_);
  actionPending_ = true;
  engine::Animator* animator = playerAnimator.get();
  if (animator) animator->Play(state);
  actionWait_ = YieldAniFinish(animator, state, [this, onEnd = std::move(onEnd)] {
    // Cleared before onEnd runs, so the callback sees the action as finished and could begin
    // another.
    actionPending_ = false;
    onEnd();
  });
}

void Fighter::EndOwnAction() {
  // The lock is shared by all fighters, so one that holds no action of its own must not free it:
  // its death during another's attack leaves that attack locked. The stopped callback is skipped,
  // with its dash back and double attack.
  if (!actionPending_) return;
  StopCoroutine(actionWait_);
  actionPending_ = false;
  PubData::isAttack = false;
}

void Fighter::DashTo(engine::Vec3 position) {
  if (GameObject* figure = gameObject())
    engine::DOMove(figure, position, policy_->dashSeconds)->SetEase(engine::Ease::Linear);
}

engine::RoutineId Fighter::YieldAniFinish(engine::Animator* animator, const std::string& state,
                                          std::function<void()> action) {
  // The animator reports full names with the layer in front. A bare name such as "pattack" gets
  // that prefix here, and a name that already has it is left as it is; without it the comparison
  // in AnimationWait would not match.
  const std::string full =
      state.rfind(engine::Animator::kBaseLayer, 0) == 0 ? state : engine::Animator::kBaseLayer + state;
  return StartCoroutine(AnimationWait(Ref<engine::Animator>(animator), full, std::move(action)));
}

void Fighter::PlayHit(const char* state) {
  // A hit must not pull a fighter out of its own attack (the action lock waits for that
  // animation) nor out of its death.
  if (isDead || pce.isDeat || actionPending_) return;
  if (engine::Animator* a = playerAnimator.get()) a->Play(state);
}

std::string Fighter::TallyKey() const {
  // Number and position are joined without a separator: number "7" at position 2 gives "72" after
  // the prefix. The position keeps two fighters of the same number on one side apart.
  return policy_->tallyPrefix + pce.mrNO.value_or("") + std::to_string(point);
}

// ---- What the fighter receives ------------------------------------------------------------------

void Fighter::ExecuteAbs(std::int32_t amount, bool physical) {
  // Physical damage recovers by absorbHp, skill damage of the other sort by absorbMHp; a value of
  // 0 or less recovers nothing.
  const float p = physical ? pce.absorbHp : pce.absorbMHp;
  if (p <= 0) return;
  const std::int32_t v = AttackUtils::absResExec(p, amount);
  if (v <= 0) return;
  UpdateHp(v);
  // Books the whole computed amount, even where UpdateHp cut the gain at the maximum.
  PubData::RestAttackVal(3, TallyKey(), static_cast<float>(v));
}

// Heals up to the health at spawn. From 90 of 100, a heal of 20 stops at 100 while the floating
// text still says "+20". A negative amount is ignored.
void Fighter::UpdateHp(std::int32_t amount) {
  if (amount < 0) return;
  const float v = static_cast<float>(amount);
  const float max = spawnHp_;
  ui::Slider* cardBar = card.pplayerSliderH.get();
  if (pce.hp + v <= max) {
    if (sliderH) sliderH->SetValueWithoutNotify(sliderH->value() + v);
    if (cardBar) cardBar->SetValueWithoutNotify(cardBar->value() + v);
    pce.hp += v;
  } else {
    if (sliderH) sliderH->SetValueWithoutNotify(sliderH->maxValue());
    if (cardBar) cardBar->SetValueWithoutNotify(cardBar->maxValue());
    pce.hp = max;
  }
  if (policy_->hasCard)
    SetText(card.SliderHTxt.get(), state::GeneralNumber(pce.hp) + " / " + state::GeneralNumber(max));
  ShowFloating(retHpTxt, "+" + std::to_string(amount), false);
}

// Takes the health first, then shows the number, then settles bars, death and rage. A non-empty
// text marks an evaded hit and takes precedence over the critical flag.
void Fighter::ReceiveDamage(std::int32_t damage, bool critical, bool physical, const std::string& text,
                            std::int32_t rageLoss) {
  // A negative amount would heal; no rule produces one, and none may.
  damage = std::max(damage, 0);
  pce.hp -= static_cast<float>(damage);
  // Books the full damage, also beyond what was left: 30 against 10 health counts as 30.
  PubData::RestAttackVal(2, TallyKey(), static_cast<float>(damage));
  if (!text.empty()) {
    ShowFloating(playTxt, text, false);
    const float p = physical ? pce.missResHp : pce.mmissResHp;
    if (policy_->dodgeRecovery && p > 0) {
      // Works on the health after the damage and before the death check below, so a recovery
      // larger than the shortfall keeps the fighter alive.
      const std::int32_t v = AttackUtils::missResExec(p, pce.hp);
      if (v > 0) {
        UpdateHp(v);
        PubData::RestAttackVal(3, TallyKey(), static_cast<float>(v));
      }
    }
  } else if (critical) {
    ShowFloating(bobTxt, "-" + std::to_string(damage), policy_->criticalGrows);
  } else {
    ShowFloating(playTxt, "-" + std::to_string(damage), false);
  }
  if (pce.hp < 0) pce.hp = 0;
  // Sets the bar from pce.hp rather than subtracting, which also replaces what a recovery just
  // added to it. RefHP then copies it to the card.
  SetBarValue(sliderH.get(), pce.hp);
  RefHP();
  if (pce.hp <= 0) {
    // Further damage during the death animation must not start a second death and a second
    // removal.
    if (!isDead) Die();
    return;
  }
  // Reached only by survivors. A rage of 40 with a loss of 8 and hpnByDamage 10 ends at 42.
  if (rageLoss > 0) pce.hpn -= static_cast<float>(rageLoss);
  pce.hpn += pce.hpnByDamage;
  SetRageBars();
}

void Fighter::Die() {
  // Set before anything else: isDeat takes the fighter out of the target choice, and both flags
  // keep PlayHit from replacing the death animation.
  pce.isDeat = true;
  isDead = true;
  // An own attack cut short by death never reaches its end; the lock it holds goes with it.
  EndOwnAction();
  engine::Animator* animator = playerAnimator.get();
  if (animator) animator->SetInteger("deat", 1);
  // The figure stays until the death animation has reached 0.9 of its length; a policy without a
  // destroyFigure destroys it directly.
  YieldAniFinish(animator, policy_->deathState, [this] {
    if (policy_->destroyFigure) policy_->destroyFigure(gameObject());
    else GameObject::Destroy(gameObject());
  });
}

// ---- Floating texts and banners -----------------------------------------------------------------

void Fighter::ShowFloating(const Ref<ui::Text>& text, const std::string& content, bool grows) {
  ui::Text* t = text.get();
  if (!t) return;
  // Must come before the new show starts; otherwise the text would set off from wherever the last
  // one had carried it.
  ResetFloating(t);
  t->text = content;
  if (grows) AttackUtils::FlyBoBTo(t);
  else AttackUtils::FlyTo(t);
}

void Fighter::ResetFloating(ui::Graphic* graphic) {
  if (!graphic) return;
  // A new number takes the place of one still in the air, from where the text rests.
  engine::Tweens::Kill(graphic->gameObject());
  for (const FloatingText& f : floating_)
    if (f.graphic.get() == graphic) {
      graphic->go().localPosition = f.home;
      graphic->go().localScale = f.scale;
    }
}

void Fighter::Banner(const char* first, const char* second, int level) {
  PubData::ShowTXTxt(stxtPanel.get(), stxt1.get(), stxt2.get(), first, second, level);
}

// ---- Status icons -----------------------------------------------------------------------------

GameObject* Fighter::StatusContainer() const {
  // addState and ClearState both go through this choice, so an icon is looked for where it was
  // placed.
  if (policy_->hasCard && card.statePanel) return card.statePanel.get();
  return statePanel.get();
}

void Fighter::addState(const state::SkillEntity& skill, float amount, float timeFactor, float effectFactor) {
  GameObject* container = StatusContainer();
  if (!container || !stateImagePrefab) {
    engine::Log::Error("fighter " + TallyKey() + ": no status panel or icon template; the status is not applied");
    return;
  }
  GameObject* icon = GameObject::Instantiate(stateImagePrefab, container);
  icon->tag = "Finish";
  icon->localScale = {1, 1, 1};
  auto* s = icon->GetComponent<StateImg>();
  if (!s) {
    engine::Log::Error("the status icon template has no StateImg; the status is not applied");
    GameObject::Destroy(icon);
    return;
  }
  const std::string no = skill.seNO.value_or("");
  if (ui::Image* image = s->image.get()) image->sprite = "SkillsImg/" + no;
  s->se = skill;
  // The extra time is cut to whole units: 10 with a factor of 0.25 gives 10 + 2 = 12.
  const std::int32_t duration =
      skill.seAttrTime + static_cast<std::int32_t>(static_cast<float>(skill.seAttrTime) * timeFactor);
  SetText(s->count.get(), std::to_string(duration));
  s->atotalTime = static_cast<float>(duration);
  s->stateNo = no;
  // The stored amount is rounded, not cut: 30 with a factor of 0.25 gives 37.5 and is stored as
  // 38.
  s->xhit = static_cast<std::int32_t>(std::lround(amount * effectFactor + amount));
  s->owner = this;
  icons_.emplace_back(s);
  // Drops references to icons already gone, so the list does not grow through a long fight.
  std::erase_if(icons_, [](const Ref<StateImg>& r) { return !r; });
  ShowFloating(stateTxt, AttackUtils::GetStateNameBySkill(skill), false);
  // Skills with seIsMain 2 change the combatant's values at once; startApplied records on the icon
  // that this happened.
  if (skill.seIsMain == 2) {
    AttackUtils::SubActiveAttrStart(pce, skill);
    s->startApplied = true;
  }
}

void Fighter::ClearState(const std::string& skillNo) {
  GameObject* container = StatusContainer();
  if (!container) return;
  for (GameObject* child : container->children()) {
    // A destroyed icon can still be among the children. Skipping it lets a second call reach the
    // next icon of the same skill, as each call removes just one.
    if (child->destroyPending()) continue;
    auto* s = child->GetComponent<StateImg>();
    if (s && s->stateNo == skillNo) {
      GameObject::Destroy(child);
      return;
    }
  }
}

// The references in icons_ turn empty when an icon goes, so those that ended earlier are passed
// over.
void Fighter::OnDestroy() {
  // Icons on the hero card outlive the figure otherwise; an effect whose end this fighter waited
  // for would stay on the field.
  for (const Ref<StateImg>& icon : icons_)
    if (icon) GameObject::Destroy(icon->gameObject());
  icons_.clear();
  if (GameObject* effect = pendingEffect_.get()) GameObject::Destroy(effect);
}

}  // namespace battle
