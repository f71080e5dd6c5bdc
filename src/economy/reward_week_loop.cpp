// The sign-in panel and its day slots.
#include "economy/reward_week_loop.h"

#include "engine/log.h"
#include "server/net_work_utils.h"
#include "state/pub_data.h"

namespace economy {
namespace {

using engine::GameObject;
using state::PubData;

// An empty reference is skipped, so a panel built without one of its marks still works.
void Show(const engine::Ref<GameObject>& o, bool shown) {
  if (GameObject* g = o.get()) g->SetActive(shown);
}

// Reads the object's own active flag. A missing mark counts as not shown, so Claim refuses a slot
// that has no highlight.
bool Shown(const engine::Ref<GameObject>& o) {
  GameObject* g = o.get();
  return g && g->activeSelf();
}

bool DoneToday() { return PubData::playerEntity && PubData::playerEntity->count.loginDoneCount == 1; }

// Wide, so that the day after the largest count the server may send is still a day.
std::int64_t LoginCount() { return PubData::playerEntity ? PubData::playerEntity->loginCount : 0; }

}  // namespace

// Only 1 to 6 have an entry. Another index gives an empty look: no icon, no texts, no tint.
WeekSlotLook WeekSlot(std::int32_t index) {
  switch (index) {
    case 1: return {"FMGUI/icon_color_gold_01", "DAY1", "300000", false};
    case 2: return {"FMGUI/icon_color_gem_01", "DAY2", "10000", false};
    case 3: return {"FMGUI/pictoicon_custume_top", "DAY3", "1", true};
    case 4: return {"FMGUI/icon_color_gem_01", "DAY4", "20000", false};
    case 5: return {"FMGUI/icon_color_gold_01", "DAY5", "500000", false};
    case 6: return {"FMGUI/pictoicon_dagger", "DAY6", "1", true};
    default: return {};
  }
}

// With 8 sign-ins and today's done, 8 % 7 gives day 1; with 9 and today's still open, 10 % 7 gives
// day 3.
std::int32_t RewardWeekLoop::CurrentDay() {
  const std::int64_t count = LoginCount();
  return static_cast<std::int32_t>((DoneToday() ? count : count + 1) % 7);
}

// Nothing local changes here. The refusals come first, so a full bag or an already claimed day
// never costs a request.
void RewardWeekLoop::Claim(bool claimable, bool claimed) {
  if (!claimable || claimed) {
    PubData::CreateMessage("无法领取!", -1);
    return;
  }
  if (PubData::CheckBagIsFull()) {
    PubData::CreateMessage("背包已满 , 无法获取签到奖励!", -1);
    return;
  }
  server::NetWorkUtils* client = server::NetWorkUtils::pd;
  if (!client || !PubData::playerEntity) {
    engine::Log::Error("sign-in: no server client or player record; nothing is sent");
    return;
  }
  try {
    state::Form form = PubData::GetPlayerEntity2Dic();
    // The form carries the count as it will be after this claim: a stored 4 goes out as 5.
    // Widening before the addition keeps the largest 32-bit count from overflowing.
    form["LoginCount"] = state::IntText(static_cast<std::int64_t>(PubData::playerEntity->loginCount) + 1);
    client->GetRewardWeek(form);
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("sign-in: the claim was not sent: ") + e.what());
  }
}

void RewardWeekLoop::Awake() {
  if (pd && pd != this) {
    GameObject::Destroy(this);
    return;
  }
  pd = this;
}

// A second copy is only marked for removal in Awake, so this test keeps it from filling its own
// slots in the meantime.
void RewardWeekLoop::OnEnable() {
  if (pd == this) InitLoginReward();
}

// Only the owner clears the pointer; a removed copy must not unhook the live panel.
void RewardWeekLoop::OnDestroy() {
  if (pd == this) pd = nullptr;
}

// Runs at each showing, so the old slots are cleared first; otherwise six more would be added
// every time.
void RewardWeekLoop::InitLoginReward() {
  PubData::ClearItem(content.get());
  CreateReward();
  Redraw();
}

void RewardWeekLoop::CreateReward() {
  for (std::int32_t d = 1; d <= 6; ++d) CreateRewardDay(d);
}

void RewardWeekLoop::CreateRewardDay(std::int32_t day) {
  GameObject* holder = content.get();
  if (!holder || !r1) {
    engine::Log::Error("sign-in: the panel has no slot template or holder");
    return;
  }
  GameObject* slot = GameObject::Instantiate(r1, holder);
  slot->localPosition = {};
  slot->localScale = {1, 1, 1};
  if (auto* week = slot->GetComponent<RewardWeek>()) {
    // RewardWeek::Start reads both values to choose the look and the marks, so they are set right
    // after the slot is made.
    week->index = day;
    week->day = CurrentDay();
  }
}

void RewardWeekLoop::Redraw() {
  const std::int64_t count = LoginCount();
  // The first week's prize stays on day 7 up to and including a count of 7; from 8 on the later
  // prize is shown.
  if (auto* img = day7Img.get()) img->sprite = count > 7 ? "FMGUI/icon_color_gem_01" : "FMGUI/itemicon_hand";
  if (auto* txt = day7Txt.get()) txt->text = count > 7 ? "100000" : "1";
  if (DoneToday()) {
    // Only a seventh day signed in today changes the marks.
    if (count % 7 == 0) {
      Show(selImg, true);
      Show(getImg, true);
    }
  } else {
    // Day 7 can be claimed when the next sign-in completes a week, for example at a count of 6 or
    // 13.
    Show(selImg, (count + 1) % 7 == 0);
    Show(getImg, false);
  }
}

// The marks themselves are the state that is checked, so Redraw must have set them before a tap
// can count.
void RewardWeekLoop::OnClickWeek7() { Claim(Shown(selImg), Shown(getImg)); }

void RewardWeek::Start() {
  const WeekSlotLook look = WeekSlot(index);
  if (auto* icon = iconImg.get()) {
    icon->sprite = look.icon;
    if (look.tinted) icon->color = engine::Color::From32(PubData::GetColorByLevel(4, 255));
  }
  if (auto* t = dayTxt.get()) t->text = look.title;
  if (auto* t = countTxt.get()) t->text = look.amount;
  // Earlier days are marked claimed, today is highlighted and later days stay bare. On day 3,
  // slots 1 and 2 are claimed, slot 3 is highlighted and also marked claimed once today is done,
  // and slots 4 to 6 show neither.
  if (index < day) {
    Show(selImg, false);
    Show(getImg, true);
  } else if (index == day) {
    Show(selImg, true);
    Show(getImg, DoneToday());
  } else {
    Show(selImg, false);
    Show(getImg, false);
  }
}

void RewardWeek::OnClick() { RewardWeekLoop::Claim(Shown(selImg), Shown(getImg)); }

}  // namespace economy
