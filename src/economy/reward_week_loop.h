// The seven-day sign-in panel: days 1 to 6 as slots made from a template, day 7 as the panel's own
// slot, the claimed and claimable marks from the account's sign-in count, and the claim sent to the
// server, whose answer grants the prize and redraws the panel.
#pragma once

#include <cstdint>
#include <string>

#include "engine/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"

namespace economy {

class RewardWeekLoop : public engine::Component {
 public:
  // The scene singleton; a later copy removes itself.
  static inline RewardWeekLoop* pd = nullptr;

  engine::Template r1;
  engine::Ref<engine::GameObject> content;
  engine::Ref<engine::ui::Image> day7Img;
  engine::Ref<engine::ui::Text> day7Txt;
  engine::Ref<engine::GameObject> selImg;
  engine::Ref<engine::GameObject> getImg;

  void Awake() override;
  // Every time the panel becomes visible.
  void OnEnable() override;
  void OnDestroy() override;

  void InitLoginReward();
  void CreateRewardDay(std::int32_t day);
  // Slots 1 to 6 for the current sign-in day; nothing calls it.
  void CreateReward();
  void OnClickWeek7();

  // (loginCount if today's sign-in is done, else loginCount + 1) mod 7; 0 stands for day 7.
  static std::int32_t CurrentDay();
  // The claim of a slot whose marks are shown as given: refusals, then the request.
  static void Claim(bool claimable, bool claimed);

 private:
  void Redraw();
};

// One day slot (days 1 to 6).
class RewardWeek : public engine::Component {
 public:
  engine::Ref<engine::ui::Image> iconImg;
  engine::Ref<engine::ui::Text> dayTxt;
  engine::Ref<engine::ui::Text> countTxt;
  engine::Ref<engine::GameObject> selImg;
  engine::Ref<engine::GameObject> getImg;
  std::int32_t index = 0;
  std::int32_t day = 0;

  void Start() override;
  void OnClick();
};

// What a day slot shows: icon, title, amount, and whether the icon takes colour level 4.
struct WeekSlotLook {
  std::string icon;
  std::string title;
  std::string amount;
  bool tinted = false;
};
WeekSlotLook WeekSlot(std::int32_t index);

}  // namespace economy
