// The status icon's whole-second countdown, its damage ticks and its expiry.
#include "battle/state_img.h"

#include "battle/attack_utils.h"
#include "battle/fighter.h"
#include "engine/countdown.h"
#include "engine/log.h"
#include "state/pub_data.h"
#include "state/texts.h"

namespace battle {
namespace {

using state::PubData;

bool Is(const state::SkillEntity& s, const char* no) { return s.seNO && *s.seNO == no; }

}  // namespace

void StateImg::Update() {
  Fighter* f = owner.get();
  // The icon goes with its fighter, and a dead fighter's effects no longer tick.
  if (!f) {
    engine::GameObject::Destroy(gameObject());
    return;
  }
  if (f->isDead || f->pce.isDeat || aisEnd) return;
  if (atotalTime > 0) {
    engine::Countdown countdown(atotalTime, aintervalTime);
    const bool second = countdown.Tick(engine::Time::deltaTime);
    atotalTime = countdown.seconds();
    aintervalTime = countdown.accumulator();
    if (second) {
      if (count) count->text = std::to_string(static_cast<long long>(atotalTime));
      if (xhit > 0 && !Is(se, "SKILL011") && !Is(se, "SKILL012")) f->ReceiveDamage(xhit, false, false, "", 0);
      // The tick may have killed the fighter; its effects end with it, unexpired.
      if (f->isDead) return;
    }
  }
  if (atotalTime == 0) Expire(*f);
}

void StateImg::Expire(Fighter& f) {
  aisEnd = true;
  state::ComboEntity& ce = f.pce;
  if (se.seType == 3) {
    if (Is(se, "SKILL011")) {
      ce.tmpak -= static_cast<float>(xhit);
      ce.tmpmak -= static_cast<float>(xhit);
    } else if (Is(se, "SKILL012")) {
      ce.tmpbk -= static_cast<float>(xhit);
      ce.tmpmbk -= static_cast<float>(xhit);
    }
  }
  if (Is(se, "SKILL001") || Is(se, "SKILL035")) ce.tmpSpeed = PubData::FloatAdd(ce.tmpSpeed, ce.speed);
  if (Is(se, "SKILL004") || Is(se, "SKILL038")) ce.tmpSpeed += ce.speed * se.seAttrXVal;
  if (Is(se, "SKILL030")) {
    ce.tmpbk += ce.bk * se.seAttrXHit;
    ce.tmpmbk += ce.mbk * se.seAttrXHit;
    if (f.policy().logsArmourBreak)
      engine::Log::Info("降低防御失效临时防御:" + state::GeneralNumber(ce.tmpbk) + " / " +
                        state::GeneralNumber(ce.tmpmbk));
  }
  // This icon ends itself, never an older one of the same skill that happens to come first.
  engine::GameObject::Destroy(gameObject());
  if (startApplied) AttackUtils::SubActiveAttrEnd(ce, se);
}

void StateScript::Update() {
  if (atotalTime > 0) {
    engine::Countdown countdown(atotalTime, aintervalTime);
    countdown.Tick(engine::Time::deltaTime);
    atotalTime = countdown.seconds();
    aintervalTime = countdown.accumulator();
  }
  if (atotalTime == 0 && !aisRes) {
    aisEnd = true;
    aisRes = true;
  }
}

}  // namespace battle
