// The skill cast of the fighter core: the effect object, the skill rotation, support skills on the
// own side, damage skills on the other side by range with the rules of single skill numbers, and
// the application of each skill hit.
#include <cmath>

#include "battle/attack_utils.h"
#include "battle/fighter.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "engine/ui/canvas.h"
#include "state/pub_data.h"
#include "state/texts.h"

namespace battle {
namespace {

using engine::GameObject;
using state::PubData;
using state::SkillEntity;
namespace ui = engine::ui;

// A skill without a number matches nothing here, so it gets none of the rules tied to single
// numbers.
bool Is(const SkillEntity& s, const char* no) { return s.seNO && *s.seNO == no; }

bool Standing(const Fighter* f) { return f && !f->isDead; }

// The expected damage over time of an inflicted status, booked to the caster when applied.
float PlainTotal(const SkillEntity& s, std::int32_t amount) {
  // With seAttrXHit 0.5, an amount of 40 and seAttrTime 3 this gives 60.
  return s.seAttrXHit * static_cast<float>(amount) * static_cast<float>(s.seAttrTime);
}

// The caster's bond values stretch the time and raise the rate. With fetterControlTime 1,
// seAttrTime 2, seAttrXHit 0.2, fetterEffe 0.1 and an amount of 100 it is (1 + 1) * 2 * 30 = 120.
// With both bond values at 0 it equals PlainTotal.
float FetterTotal(const SkillEntity& s, std::int32_t amount, const state::ComboEntity& caster) {
  return (caster.fetterControlTime + 1) * static_cast<float>(s.seAttrTime) *
         ((s.seAttrXHit + caster.fetterEffe) * static_cast<float>(amount));
}

// Passing null through lets calls be chained, as in Parent(Parent(figure)), without a check at
// each step.
GameObject* Parent(GameObject* o) { return o ? o->parent() : nullptr; }

engine::Vec3 LocalPositionOf(GameObject* o) { return o ? o->localPosition : engine::Vec3{}; }

}  // namespace

// Casts the next skill of the rotation: it places the effect, moves the rotation on, shows name
// and icon, applies the skill by seIsMain and seRang, and hands the effect's removal to the end of
// its animation. The hits land at once, within this call; they do not wait for the animation.
void Fighter::DoMattack(Fighter* target) {
  if (pce.skills.empty()) return;
  // An index outside the list restarts the rotation at the first skill, which keeps the access
  // below in range.
  if (pce.currSkillsNo < 0 || pce.currSkillsNo >= static_cast<std::int32_t>(pce.skills.size())) pce.currSkillsNo = 0;
  const std::size_t index = static_cast<std::size_t>(pce.currSkillsNo);
  // A copy: the hits below may change nothing of the list, but the skill must not move under them.
  const SkillEntity skill = pce.skills[index];
  const std::string no = skill.seNO.value_or("");
  currSkillNo = no;
  if (policy_->skillProficiency) PubData::SetSkillCount(pce.mrNO.value_or(""), no, 1);
  if (policy_->skillMarker && index < card.pplayerSkillImg.size()) ShowCurrSkillImg(card.pplayerSkillImg[index].get());

  // The effect stands on the field beside the slots: at the target's slot, or at a side's centre.
  GameObject* figure = gameObject();
  // A figure hangs under its slot and the slot under the field, so two steps up give the field.
  // The effect becomes a sibling of the slots and centres, and their local positions can be copied
  // to it unchanged.
  GameObject* field = Parent(Parent(figure));
  GameObject* effect = GameObject::Instantiate(engine::Resources::LoadTemplate("Prefabs/Skills/" + no), field);
  effect->SetPosition(Parent(figure) ? Parent(figure)->position() : engine::Vec3{});
  effect->localScale = {1, 1, 1};
  // MainAttack::ClearEnemys destroys whatever carries this tag, so an effect still playing goes
  // when the next wave is set up.
  effect->tag = "Finish";
  if (auto* sprite = effect->GetComponent<ui::SpriteRenderer>())
    sprite->sortingOrder = policy_->effectAlwaysInFront || PubData::currIsAttackPanel ? 1 : 0;
  GameObject* otherCentre = (policy_->side == FieldSide::Heroes ? ecenter : pcenter).get();
  GameObject* ownCentre = (policy_->side == FieldSide::Heroes ? pcenter : ecenter).get();
  // This is the place for damage skills. The support branches below move the effect to the own
  // centre or to the chosen ally.
  effect->localPosition =
      skill.seRang == 1 && target ? LocalPositionOf(Parent(target->gameObject())) : LocalPositionOf(otherCentre);
  pendingEffect_ = effect;

  // The rotation moves on once per cast, even when nobody is hit: with three skills, index 2 is
  // followed by 0. The rest of the cast works on the copy taken above.
  pce.currSkillsNo = (pce.currSkillsNo + 1) % static_cast<std::int32_t>(pce.skills.size());

  if (ui::Text* t = skillTxt.get()) {
    ResetFloating(t);
    t->text = skill.seName.value_or("");
    AttackUtils::ShowSkillTo(t);
  }
  if (ui::Image* icon = skillImg.get()) {
    ResetFloating(icon);
    icon->sprite = "SkillsImg/" + no;
    AttackUtils::ShowSkillTo(icon);
  }

  const std::string key = TallyKey();
  // Value 1 supports the own side and 2 damages the other; with any other value only the effect,
  // name and icon are shown.
  if (skill.seIsMain == 1) {
    if (skill.seRang == 2) {
      effect->localPosition = LocalPositionOf(ownCentre);
      for (const auto& ref : pss) {
        Fighter* ally = ref.get();
        if (!Standing(ally)) continue;
        const AttackResult r = AttackUtils::MAttack(pce, ally->pce, skill, policy_->pk);
        // Only these three numbers do something for the whole side: SKILL010 heals, SKILL011
        // raises tmpak and tmpmak, SKILL012 raises tmpbk and tmpmbk. A new support skill of this
        // range needs its own branch.
        if (Is(skill, "SKILL010")) {
          ally->UpdateHp(r.amount);
          PubData::RestAttackVal(3, key, static_cast<float>(r.amount));
        } else if (Is(skill, "SKILL011") || Is(skill, "SKILL012")) {
          const bool attack = Is(skill, "SKILL011");
          (attack ? ally->pce.tmpak : ally->pce.tmpbk) += static_cast<float>(r.amount);
          (attack ? ally->pce.tmpmak : ally->pce.tmpmbk) += static_cast<float>(r.amount);
          if (skill.seFAttr && !skill.seFAttr->empty()) ally->addState(skill, static_cast<float>(r.amount), 0, 0);
        }
      }
    } else if (skill.seRang == 1) {
      // Picks the living ally with the lowest share of health. Since best starts at 1 and the test
      // is <=, an unhurt ally can be chosen too, and a tie goes to the later one: shares 0.5, 0.8
      // and 0.5 pick the third.
      Fighter* chosen = nullptr;
      float best = 1;
      for (const auto& ref : pss) {
        Fighter* ally = ref.get();
        // Skipping a maximum of 0 avoids the division by zero below.
        if (!ally || ally->pce.maxhp == 0) continue;
        const float ratio = ally->pce.hp / ally->pce.maxhp;
        if (ratio > 0 && ratio <= best) {
          best = ratio;
          chosen = ally;
        }
      }
      if (chosen) {
        effect->localPosition = LocalPositionOf(Parent(chosen->gameObject()));
        const AttackResult r = AttackUtils::MAttack(pce, chosen->pce, skill, policy_->pk);
        chosen->UpdateHp(r.amount);
        PubData::RestAttackVal(3, key, static_cast<float>(r.amount));
      }
    }
  } else if (skill.seIsMain == 2) {
    const bool coded = skill.seFAttr && !skill.seFAttr->empty();
    // One hit with its status; `before` is the skill's own change that comes with the status.
    auto hit = [&](Fighter& foe, auto before, bool fetter) {
      const AttackResult r = AttackUtils::MAttack(pce, foe.pce, skill, policy_->pk);
      Execute(r.kind, r.amount, &foe, skill.seAttr == 1);
      foe.PlayHit(policy_->targetHitState);
      // A skill without a status code ends here, so its speed or defence change is skipped as
      // well.
      if (!coded) return;
      // Exactly one of the two calls to before runs; the policy decides whether the skill's own
      // change comes ahead of the status or after it.
      if (!policy_->statusBeforeSlow) before(foe);
      const bool bonds = policy_->statusUsesBonds;
      foe.addState(skill, skill.seAttrXHit * static_cast<float>(r.amount), bonds ? pce.fetterControlTime : 0,
                   bonds ? pce.fetterEffe : 0);
      if (policy_->statusBeforeSlow) before(foe);
      const float total = fetter ? FetterTotal(skill, r.amount, pce) : PlainTotal(skill, r.amount);
      // Execute has already booked the direct damage under kind 1; the expected status damage is
      // added on top, cut to a whole number, so 59.7 counts as 59.
      PubData::RestAttackVal(1, key, std::trunc(total));
    };
    switch (skill.seRang) {
      case 1:
        if (target)
          hit(
              *target,
              [&](Fighter& foe) {
                if (Is(skill, "SKILL001")) foe.pce.tmpSpeed = PubData::FloatSub(foe.pce.tmpSpeed, foe.pce.speed);
              },
              false);
        break;
      case 2: {
        const bool fetter = Is(skill, "SKILL009") || Is(skill, "SKILL036") || Is(skill, "SKILL040");
        // The loop walks a copy, so a hit that leads to a change of ess cannot invalidate the
        // iteration.
        const FighterList foes = ess;
        for (const auto& ref : foes) {
          Fighter* foe = ref.get();
          if (!Standing(foe)) continue;
          hit(
              *foe,
              [&](Fighter& f) {
                if (Is(skill, "SKILL035")) f.pce.tmpSpeed = PubData::FloatSub(f.pce.tmpSpeed, f.pce.speed);
              },
              fetter);
        }
        break;
      }
      case 3: {
        const bool fetter = Is(skill, "SKILL007") || Is(skill, "SKILL039");
        const FighterList foes = ess;
        int limit = 3;
        bool anyHit = false;
        for (std::size_t i = 0; i < foes.size(); ++i) {
          // The front row, positions 1 and 2, is hit first. If the first two entries gave no hit,
          // the limit grows to 5 at the third and the back row is hit instead: with 1 and 2 dead,
          // 3 and 4 take the skill.
          if (i == 2 && !anyHit) limit = 5;
          Fighter* foe = foes[i].get();
          if (!Standing(foe) || foe->point >= limit) continue;
          anyHit = true;
          hit(
              *foe,
              [&](Fighter& f) {
                if (!Is(skill, "SKILL030")) return;
                f.pce.tmpbk = PubData::FloatSub(f.pce.tmpbk, f.pce.bk * skill.seAttrXHit);
                f.pce.tmpmbk = PubData::FloatSub(f.pce.tmpmbk, f.pce.mbk * skill.seAttrXHit);
                if (policy_->logsArmourBreak)
                  engine::Log::Info("降低防御生效临时防御:" + state::GeneralNumber(f.pce.tmpbk) + " / " +
                                    state::GeneralNumber(f.pce.tmpmbk));
              },
              fetter);
        }
        break;
      }
      case 4: {
        const FighterList foes = ess;
        int limit = 2;
        bool anyHit = false;
        const bool smallTeam = policy_->backRowTakesSmallTeam && foes.size() <= 2;
        // Testing before the decrement lets the unsigned index run from the last entry down to 0
        // without wrapping.
        for (std::size_t n = foes.size(); n-- > 0;) {
          // The back row, positions 3 and 4, comes first. If neither was hit, limit 0 opens the
          // front row at the second entry: with 3 and 4 dead, 2 and 1 are hit, but a living 4
          // shields them.
          if (n == 1 && !anyHit) limit = 0;
          Fighter* foe = foes[n].get();
          if (!Standing(foe) || (foe->point <= limit && !smallTeam)) continue;
          anyHit = true;
          hit(
              *foe,
              [&](Fighter& f) {
                if (Is(skill, "SKILL004") || Is(skill, "SKILL038"))
                  f.pce.tmpSpeed = PubData::FloatSub(f.pce.tmpSpeed, f.pce.speed * skill.seAttrXVal);
              },
              policy_->backRowFetterFormula);
        }
        break;
      }
      default: break;
    }
  }

  // The effect plays once; then it stops, the marker goes and the effect is removed.
  engine::Ref<GameObject> effectRef(effect);
  auto* effectAnimator = effect->GetComponent<engine::Animator>();
  // The callback holds a reference instead of the bare pointer, because the effect may be gone by
  // the time the animation ends.
  auto finish = [this, effectRef, no] {
    GameObject* e = effectRef.get();
    if (e)
      if (auto* a = e->GetComponent<engine::Animator>()) a->SetInteger("stop", 1);
    if (GameObject* marker = card.currSkillImg.get()) marker->SetActive(false);
    GameObject* gone = e;
    if (policy_->findsEffectByName) {
      GameObject* field = e ? e->parent() : Parent(Parent(gameObject()));
      gone = field ? field->FindChild(no + "(Clone)") : nullptr;
    }
    if (gone) GameObject::Destroy(gone);
    // A later cast may have put its own effect here; only this cast's entry is cleared.
    if (pendingEffect_ == e) pendingEffect_ = nullptr;
  };
  if (!effectAnimator) {
    engine::Log::Error("skill effect " + no + " has no animator; it is removed at once");
    finish();
    return;
  }
  YieldAniFinish(effectAnimator, "run", finish);
}

// Books and applies one skill result. An instant kill is first mapped by the policy: it is
// dropped, turned into an ordinary hit without banner or critical flag, or kept with its banner.
void Fighter::Execute(std::int32_t kind, std::int32_t amount, Fighter* target, bool physical) {
  if (!target) return;
  if (kind == kInstantKill) {
    switch (policy_->skillKindFour) {
      case KindFourRule::Nothing: return;
      case KindFourRule::OrdinaryHit: kind = kHit; break;
      case KindFourRule::Banner: break;
    }
  }
  const std::string key = TallyKey();
  switch (kind) {
    case kHit:
    case kCritical:
    case kInstantKill:
      PubData::RestAttackVal(1, key, static_cast<float>(amount));
      target->ReceiveDamage(amount, kind != kHit, physical, "", RageLoss());
      GainAbsorbedRage();
      ExecuteAbs(amount, physical);
      if (kind == kCritical) Banner("暴", "击", 5);
      if (kind == kInstantKill) Banner("秒", "杀", 0);
      break;
    case kMiss:
      // A miss still passes through ReceiveDamage, which gets the text, and the caster still gains
      // rage, but nothing is booked in the tally.
      target->ReceiveDamage(amount, false, physical, "MISS", RageLoss());
      GainAbsorbedRage();
      break;
    default: break;
  }
}

}  // namespace battle
