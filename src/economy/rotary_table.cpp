// The lottery wheel's rules: the prizes, the texts, the draw with its refusals, the light step, the
// timing routine and the grant.
#include "economy/rotary_table.h"

#include <cmath>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/random.h"
#include "state/content.h"
#include "state/pub_data.h"
#include "state/split.h"
#include "state/utils.h"

namespace economy {
namespace {

using engine::GameObject;
using state::PubData;

// Used twice by the timing routine: as the pause between two speed changes, and as the amount the
// light's step time shrinks by while it speeds up.
constexpr float kStep = 0.05f;
// Added-up frame times fall short of a whole step by rounding; a step is due within this much.
constexpr float kDue = 1e-4f;

// A prize is written as kind, underscore, value. The kind must match the spelling used in
// allLuckItems, "Glod" included; an unknown kind gives an empty icon name.
std::string IconOf(const std::string& prize) {
  const auto parts = state::Split(prize, "_");
  const std::string kind = parts.empty() ? std::string() : std::string(parts[0]);
  if (kind == "Glod") return "Chest/status_icon_gold";
  if (kind == "Gem") return "Chest/set_icon_gem_0";
  if (kind == "Exp") return "Chest/icon_itemicon_potionblue";
  if (kind == "Chest" && parts.size() >= 2) {
    const std::string grade(parts[1]);
    // Just one digit from 1 to 5 is accepted, and the picture numbers start at 0: Chest_3 takes
    // the picture ending in 02, while Chest_12 gets none.
    if (grade.size() == 1 && grade[0] >= '1' && grade[0] <= '5')
      return "Chest/shop_img_chest_close_m_0" + std::to_string(grade[0] - '1');
  }
  return "";
}

// The second part of a chest prize is its grade and not an amount, so the label is a plain "1".
// Gem_888 gives "888", and a text without a second part gives an empty label.
std::string LabelOf(const std::string& prize) {
  const auto parts = state::Split(prize, "_");
  if (!parts.empty() && parts[0] == "Chest") return "1";
  return parts.size() >= 2 ? std::string(parts[1]) : std::string();
}

}  // namespace

// InitLuckItems picks by position, so a repeated entry takes up more of the range: Chest_1 holds
// three of the 24 places, Chest_5 one. New entries must keep the form that IconOf and LabelOf can
// split.
const std::array<std::string, 24> RotaryTablePanel::allLuckItems{
    "Glod_10000", "Glod_30000", "Glod_50000", "Glod_100000", "Glod_200000", "Gem_888",    "Gem_1666", "Gem_3888",
    "Gem_8888",   "Exp_10000",  "Exp_30000",  "Exp_50000",   "Exp_50000",   "Exp_100000", "Chest_1",  "Chest_2",
    "Chest_3",    "Chest_4",    "Chest_5",    "Chest_4",     "Chest_3",     "Chest_2",    "Chest_1",  "Chest_1"};

// ---- RotaryCell ----

void RotaryCell::ShowEff(EffType type, bool show) {
  const auto apply = [show](std::vector<engine::Ref<GameObject>>& list) {
    for (auto& o : list)
      if (o) o->SetActive(show);
  };
  // The type all passes both tests, so one call can switch the two groups together.
  if (type == EffType::turn || type == EffType::all) apply(turnEff);
  if (type == EffType::select || type == EffType::all) apply(seletEff);
}

void RotaryCell::HideAllEff() { ShowEff(EffType::all, false); }

// Hides only the running light after a tenth of a second; a selection effect stays as it is.
engine::Routine RotaryCell::HideEffAni() {
  co_await engine::WaitSeconds(0.1f);
  ShowEff(EffType::turn, false);
}

// ---- RotaryTablePanel ----

void RotaryTablePanel::setIsOnClickPlaying(bool v) {
  // The frame object follows the flag, so the flag is changed through this setter and not written
  // directly.
  isOnClickPlaying_ = v;
  if (eff_TurnFrame) eff_TurnFrame->SetActive(v);
}

void RotaryTablePanel::setDrawEnd(bool v) {
  // Same pairing as above, for the frame of a finished draw. A spin is running when
  // isOnClickPlaying_ is set and this flag is not; that pair is tested throughout the class.
  drawEnd_ = v;
  if (eff_SelectFrame) eff_SelectFrame->SetActive(v);
}

// The eight prizes are picked once, here, before the first OnEnable paints them. Showing the panel
// again repaints the same prizes.
void RotaryTablePanel::Awake() {
  InitLuckItems();
  InitRawTxt();
}

// Each place is picked on its own, so the same prize can stand on several cells.
void RotaryTablePanel::InitLuckItems() {
  for (auto& prize : luckItems)
    prize = allLuckItems[static_cast<std::size_t>(state::Utils::GetRandom(0, static_cast<std::int32_t>(allLuckItems.size())))];
}

// The first text shows draws left and the day's total: 5 draws with 2 done reads "3 / 5". The
// second shows either that a draw is pending or how many battles are still needed.
void RotaryTablePanel::InitRawTxt() {
  if (const state::PlayerEntity* player = PubData::playerEntity.get()) {
    const auto& c = player->count;
    if (drawTxt) drawTxt->text = "抽奖次数:" + std::to_string(c.rawCount - c.rawDoneCount) + " / " + std::to_string(c.rawCount);
  }
  if (acTxt) {
    acTxt->text = PubData::RawCount == 1
                      ? std::string("达成抽奖条件")
                      : "再战斗" + std::to_string(state::Content::RAW_ATTACK_COUNT - PubData::attackCount) + "次可以抽奖";
  }
}

void RotaryTablePanel::OnEnable() {
  PubData::ActiAdd(0);
  InitRawTxt();
  if (PubData::CheckBagIsFull()) PubData::CreateMessage("背包已满 , 请及时清理!", -1);
  // SetHaloPos hides the arrow at the first light step, so each showing brings it back.
  if (arrow) arrow->gameObject()->SetActive(true);
  GameObject* labels = rewardPanel.get();
  if (!labels) return;
  // Label i shows luckItems[i], and the grant uses the same index, so the labels must stand in the
  // same order as the cells. The loop stops at the shorter of the two lists.
  const auto& children = labels->children();
  for (std::size_t i = 0; i < luckItems.size() && i < children.size(); ++i) {
    GameObject* label = children[i];
    if (GameObject* icon = label->FindChild("ItemIcon"))
      if (auto* image = icon->GetComponent<engine::ui::Image>()) image->sprite = IconOf(luckItems[i]);
    if (GameObject* text = label->FindChild("Text"))
      if (auto* t = text->GetComponent<engine::ui::Text>()) t->text = LabelOf(luckItems[i]);
  }
}

void RotaryTablePanel::Start() { Init(); }

void RotaryTablePanel::Init() {
  // Cells are collected in child order, which fixes the path of the light and the meaning of
  // rewardIndex. The list is cleared first so that a second Init does not double it.
  rewardCellArr.clear();
  if (GameObject* cells = rewardImgTran.get())
    for (GameObject* child : cells->children())
      if (auto* cell = child->GetComponent<RotaryCell>()) rewardCellArr.emplace_back(cell);
  rewardTime = setrewardTime;
  rewardTiming = 0;
  setDrawEnd(false);
  drawWinning = false;
  setIsOnClickPlaying(false);
}

// The player's own draw. The refusals run from the day's limit to the pending draw to a spin in
// progress, and nothing is spent until they have all passed.
void RotaryTablePanel::OnClickDrawFun() {
  state::PlayerEntity* player = PubData::playerEntity.get();
  if (!player) return;
  if (player->count.rawDoneCount >= player->count.rawCount) {
    PubData::CreateMessage("今日抽奖次数已用完 , 请明日再来!", -1);
    return;
  }
  if (PubData::RawCount != 1) {
    PubData::CreateMessage("还没有达到抽奖条件!", -1);
    return;
  }
  if (isOnClickPlaying_ && !drawEnd_) {
    PubData::CreateMessage("抽奖中,请稍后!", -1);
    return;
  }
  // Tested before the draw is spent, since without cells there is no index to pick and no light
  // that could ever stop.
  if (rewardCellArr.empty()) {
    engine::Log::Error("RotaryTablePanel: the wheel has no cells; nothing is drawn");
    return;
  }
  // The pending draw and one of the day's draws are used up at the start, while the prize comes
  // only when the light stops. That is why OnDisable has to settle an interrupted spin.
  PubData::RawCount = 0;
  player->count.rawDoneCount += 1;
  isThreeDraw = false;
  InitRawTxt();
  // One before the first cell, so the first light step lands on cell 0.
  haloIndex = -1;
  RePrepare();
  // The result is fixed here. The spin only leads the light to this cell.
  rewardIndex = engine::Random::Range(0, static_cast<std::int32_t>(rewardCellArr.size()));
  engine::Log::Info("开始抽奖，本次抽奖随机到的ID是：" + std::to_string(rewardIndex));
  StartSpin(false);
}

// Starts a spin towards a chosen cell, counted from 1, without using up a draw; the prize is still
// granted at the end.
void RotaryTablePanel::OnClickDrawFun(int index) {
  if (isOnClickPlaying_ && !drawEnd_) return;
  if (rewardCellArr.empty()) return;
  isThreeDraw = false;
  haloIndex = -1;
  RePrepare();
  const int cells = static_cast<int>(rewardCellArr.size());
  // The second addition and remainder keep the index in range for values below 1. With eight
  // cells, 1 gives 0, 9 gives 0 again, and 0 gives 7.
  rewardIndex = ((index - 1) % cells + cells) % cells;
  StartSpin(false);
}

void RotaryTablePanel::OnClickDrawFunThree(std::vector<int> indexes) {
  (void)indexes;
  if (isOnClickPlaying_ && !drawEnd_) return;
  if (rewardCellArr.empty()) return;
  isThreeDraw = true;
  haloIndex = -1;
  RePrepare();
  // The flag only selects the observer told of the start; isThreeDraw, set above, makes SetHaloPos
  // tell the same one of the end and skip the grant.
  StartSpin(true);
}

void RotaryTablePanel::StartSpin(bool notifyThree) {
  setIsOnClickPlaying(true);
  setDrawEnd(false);
  drawWinning = false;
  if (notifyThree) {
    if (PlayingThreeAction) PlayingThreeAction(true);
  } else if (PlayingAction) {
    PlayingAction(true);
  }
  // Skipping the animation needs no timing routine. The draw is decisive at once, so the light
  // stops the first time it reaches the drawn cell: for index 5 that is the sixth step, about 0.12
  // seconds or a little more at low frame rates.
  if (jumpTgl && jumpTgl->isOn()) {
    rewardTime = 0.02f;
    drawWinning = true;
  } else {
    // An older routine still running would go on changing rewardTime and could make this spin
    // decisive too early.
    if (timing_ != 0) StopCoroutine(timing_);
    timing_ = StartCoroutine(StartDrawAni());
  }
}

// Returns the wheel to rest, but leaves a running spin alone.
void RotaryTablePanel::RePrepare() {
  if (isOnClickPlaying_ && !drawEnd_) return;
  rewardTime = setrewardTime;
  rewardTiming = 0;
  setIsOnClickPlaying(false);
  setDrawEnd(false);
  drawWinning = false;
  for (auto& cell : rewardCellArr)
    if (cell) cell->ShowEff(RotaryCell::EffType::all, false);
}

// Takes a cell number counted from 1, like the draw with a chosen cell; a number out of range is
// ignored.
void RotaryTablePanel::RestoreDefault(int index) {
  const int i = index - 1;
  if (i < 0 || i >= static_cast<int>(rewardCellArr.size()) || !rewardCellArr[static_cast<std::size_t>(i)]) return;
  rewardCellArr[static_cast<std::size_t>(i)]->ShowEff(RotaryCell::EffType::all, false);
}

void RotaryTablePanel::Update() {
  if (!isOnClickPlaying_ || drawEnd_ || rewardCellArr.empty()) return;
  rewardTiming += engine::Time::deltaTime;
  if (rewardTiming + kDue < rewardTime) return;
  // The rest of the time is dropped, not carried over. At most one step happens per frame, so the
  // light visits every cell in turn and cannot jump over the drawn one.
  rewardTiming = 0;
  const int cells = static_cast<int>(rewardCellArr.size());
  haloIndex = haloIndex + 1 >= cells ? 0 : haloIndex + 1;
  SetHaloPos(haloIndex);
}

void RotaryTablePanel::SetHaloPos(int index) {
  const int cells = static_cast<int>(rewardCellArr.size());
  if (index < 0 || index >= cells) return;
  if (arrow) arrow->gameObject()->SetActive(false);
  // The cell before the first is the last one, so its light goes out when a new round begins.
  const int previous = index == 0 ? cells - 1 : index - 1;
  if (auto& p = rewardCellArr[static_cast<std::size_t>(previous)]) p->ShowEff(RotaryCell::EffType::turn, false);
  RotaryCell* cell = rewardCellArr[static_cast<std::size_t>(index)].get();
  if (cell) cell->ShowEff(RotaryCell::EffType::turn, true);
  // Until the timing routine sets drawWinning, the light passes the drawn cell like the others.
  // After that, the next arrival there ends the spin.
  if (!drawWinning || index != rewardIndex) return;
  if (cell) {
    cell->ShowEff(RotaryCell::EffType::select, true);
    cell->ShowEff(RotaryCell::EffType::turn, false);
  }
  // The flags are settled before the observers and the grant run, so code called from them already
  // sees a finished spin.
  setIsOnClickPlaying(false);
  setDrawEnd(true);
  if (timing_ != 0) {
    StopCoroutine(timing_);
    timing_ = 0;
  }
  if (isThreeDraw) {
    // The three-draw mode only shows the spin; its observer chooses the prizes.
    isThreeDraw = false;
    if (PlayingThreeAction) PlayingThreeAction(false);
    return;
  }
  if (PlayingAction) PlayingAction(false);
  // rewardIndex is chosen from the number of cells but read here from an array of eight, so the
  // wheel must not hold more than eight cells.
  PubData::GetLuckItem(luckItems[static_cast<std::size_t>(rewardIndex)]);
}

// Changes the step time that Update works with. With a base of 1 second, 19 cuts of 0.05 bring it
// to 0.05; it holds for 2 seconds; 16 additions of 0.02 bring it to 0.37; half a second later the
// draw becomes decisive.
engine::Routine RotaryTablePanel::StartDrawAni() {
  rewardTime = setrewardTime;
  // Rounds instead of cutting off, because a quotient just below 20 would otherwise lose a whole
  // change of speed.
  const int speedUp = static_cast<int>(std::lround(setrewardTime / kStep)) - 1;
  for (int i = 0; i < speedUp; ++i) {
    co_await engine::WaitSeconds(kStep);
    rewardTime -= kStep;
  }
  co_await engine::WaitSeconds(2);
  const int slowDown = static_cast<int>(std::lround(setrewardTime / kStep)) - 4;
  for (int i = 0; i < slowDown; ++i) {
    co_await engine::WaitSeconds(kStep);
    rewardTime += 0.02f;
  }
  co_await engine::WaitSeconds(0.5f);
  // This does not stop the light. It still walks on to the drawn cell, up to one round of eight
  // steps at 0.37 seconds, just under 3 seconds.
  drawWinning = true;
  timing_ = 0;
}

// Repeats the counts and waits of StartDrawAni, so the two must change together. At 60 frames a
// second and a base of 1: 35 waits of 3 frames, then 120 and 30, make 255 frames.
int RotaryTablePanel::DecisiveAfterFrames(float baseStep) {
  const auto frames = [](float seconds) {
    return static_cast<int>(std::ceil(seconds / engine::Time::deltaTime - 1e-4));
  };
  const int speedUp = static_cast<int>(std::lround(baseStep / kStep)) - 1;
  const int slowDown = static_cast<int>(std::lround(baseStep / kStep)) - 4;
  return (speedUp + slowDown) * frames(kStep) + frames(2) + frames(0.5f);
}

void RotaryTablePanel::OnDisable() {
  if (!isOnClickPlaying_ || drawEnd_) return;
  // The routine and the light stop with the panel; the prize is granted on the next frame instead
  // (a delayed call runs while the panel is hidden and is dropped if the panel goes for good).
  Invoke([this] { Settle(); }, 0);
}

// Runs a moment after the hiding, so it asks again whether the spin is still open; a spin already
// finished must not grant twice.
void RotaryTablePanel::Settle() {
  if (!isOnClickPlaying_ || drawEnd_) return;
  if (timing_ != 0) {
    StopCoroutine(timing_);
    timing_ = 0;
  }
  drawWinning = true;
  const int cells = static_cast<int>(rewardCellArr.size());
  // SetHaloPos puts out only the cell just before the one it lights, so the light left elsewhere
  // on the ring is cleared here.
  if (haloIndex >= 0 && haloIndex < cells && rewardCellArr[static_cast<std::size_t>(haloIndex)])
    rewardCellArr[static_cast<std::size_t>(haloIndex)]->ShowEff(RotaryCell::EffType::turn, false);
  haloIndex = rewardIndex;
  // Goes through the normal ending, so the observers and the grant work as after a full spin. It
  // needs drawWinning set above.
  SetHaloPos(rewardIndex);
}

// Both callbacks receive true when a spin starts and false when it ends; an empty one is skipped.
void RotaryTablePanel::SetPlayingAction(std::function<void(bool)> playing, std::function<void(bool)> playingThree) {
  PlayingAction = std::move(playing);
  PlayingThreeAction = std::move(playingThree);
}

void LuckDraw::ShowLuckExplain() { PubData::ShowLuckExplain(); }

}  // namespace economy
