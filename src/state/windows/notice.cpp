// The two notices: countdown in the title, self-closing at 0, and the taps.
#include "state/windows/notice.h"

#include "engine/countdown.h"
#include "engine/engine.h"
#include "state/content.h"
#include "state/pub_data.h"
#include "state/texts.h"

namespace state {

void CountdownNotice::StartCount(float seconds) {
  atotalTime = seconds;
  if (contentTxt) contentTxt->text = content;
}

void CountdownNotice::TickTitle() {
  if (titleTxt) titleTxt->text = title + "(" + GeneralNumber(atotalTime) + ")";
  engine::Countdown count(atotalTime, aintervalTime);
  count.Tick(engine::Time::deltaTime);
  atotalTime = count.seconds();
  aintervalTime = count.accumulator();
}

void Notice::Start() { StartCount(static_cast<float>(Content::NOTICE_TIME)); }

void Notice::Update() {
  TickTitle();
  // At 0 the notice waits for the auto-battle switch, so one left open with the switch off closes
  // on the first frame after the player turns it on.
  if (atotalTime == 0 && PubData::autoAttack) OnClick();
}

void Notice::OnClick() { engine::GameObject::Destroy(gameObject()); }

void NoticeCloseApp::Start() { StartCount(static_cast<float>(Content::GET_SKILL_TIME)); }

void NoticeCloseApp::Update() {
  TickTitle();
  if (atotalTime == 0) OnClick();
}

void NoticeCloseApp::OnClick() {
  engine::GameObject::Destroy(gameObject());
  engine::Application::Quit();
}

}  // namespace state
