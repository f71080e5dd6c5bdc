// The offline-reward panel, its hero rows, their templates and the state service's two factories.
#include "economy/off_line.h"

#include <algorithm>
#include <string>

#include "engine/log.h"
#include "engine/ui/grid_layout.h"
#include "state/content.h"
#include "state/pub_data.h"
#include "state/windows/open_window.h"
#include "state/windows/window_layout.h"

namespace economy {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Ref;
using state::PubData;
namespace ui = engine::ui;
using namespace state::layout;

// Shows what was earned while the player was away and lets them claim it once, plainly or doubled.
// Start turns the time away into capped minutes, works out gems, gold and experience, adds a row
// for each hero of the team and leaves the totals in PubData, where the claim finds them. The rest
// builds the panel and row templates and opens them for the state service, which may carry
// templates of its own.
constexpr std::int64_t kGemsPerMinute = 66;
constexpr std::int64_t kGoldPerMinute = 588;
constexpr engine::Vec2 kRow{270, 110};

// The rate follows the last entry of the maps list: 12 gives 12 x 3 x 150 = 5400 a minute, and an
// empty list gives 0. The player record must be loaded; Start checks that before calling.
std::int64_t ExpPerMinute() {
  const auto& maps = PubData::playerEntity->maps;
  return (maps.empty() ? 0 : static_cast<std::int64_t>(maps.back())) * 3 * 150;
}

ui::Button* CaptionButton(GameObject& parent, const std::string& name, engine::Vec2 pos, const std::string& caption) {
  GameObject* o = Box(parent, name, {240, 80}, pos);
  Fill(o, Color::From32(PubData::buttonColor));
  Label(*o, "Text", {240, 80}, {}, 30, ui::TextAnchor::MiddleCenter, kWhite)->text = caption;
  return AddButton(*o);
}

// Picks the service's own template if there is a service and the field is set, else the built-in
// one. It returns a reference, so the fallback must outlive the call; both callers pass a static.
const engine::Template& ServiceOr(engine::Template PubData::*field, const engine::Template& builtIn) {
  return PubData::pd && PubData::pd->*field ? PubData::pd->*field : builtIn;
}

}  // namespace

void OffLine::Start() {
  if (!PubData::playerEntity) {
    engine::Log::Error("OffLine: no player record is loaded");
    return;
  }
  // Whole minutes only: 3599 seconds count as 59. Time beyond OFFLINE_TIME earns nothing, and
  // every amount below comes from this capped figure.
  ut = std::min<std::int64_t>(PubData::unLineTime / 60, state::Content::OFFLINE_TIME);
  // 120 minutes give 7920 gems and 70560 gold.
  const std::int64_t gems = ut * kGemsPerMinute;
  const std::int64_t gold = ut * kGoldPerMinute;
  if (auto* t = item1Txt.get()) t->text = std::to_string(gems);
  if (auto* t = item2Txt.get()) t->text = std::to_string(gold);
  if (auto* t = offTimeTxt.get()) t->text = "当前离线" + std::to_string(ut) + "分钟";
  // The casts keep the fraction; integer division would show an empty bar until the cap is
  // reached.
  if (auto* s = offTimeSlider.get())
    s->SetValue(static_cast<float>(ut) / static_cast<float>(state::Content::OFFLINE_TIME));
  const auto& roles = PubData::playerEntity->roles;
  // At most the first four roles get a row. An empty place among them is skipped, not replaced by
  // a later hero, and each hero gets the full amount rather than a share.
  const std::size_t team = std::min<std::size_t>(roles.size(), 4);
  for (std::size_t i = 0; i < team; ++i)
    if (roles[i]) PubData::CreateOffLineExp(parent.get(), roles[i]->mrNO.value_or(""), ExpPerMinute() * ut);
  // The claim calls below are given no amounts, so these have to be stored before a button can be
  // pressed.
  PubData::OfflineUT = ut;
  PubData::OffLineGem = gems;
  PubData::OffLineGlod = gold;
}

void OffLine::OnClick() {
  // Both buttons share this flag, so whichever comes first wins and a further tap before the panel
  // is gone pays nothing.
  if (claimed_) return;
  claimed_ = true;
  PubData::OffLineExp(1);
  PubData::SavePlayerData();
  GameObject::Destroy(gameObject());
}

void OffLine::OnDoubleClick() {
  if (claimed_) return;
  claimed_ = true;
  // OnReward takes no argument, so the reason must be set before the call.
  PubData::clickType = PubData::Reason::OfflineDouble;
  // Straight to the dispatcher: the double claim is not held to the day's offer limit.
  PubData::OnReward();
  GameObject::Destroy(gameObject());
}

// rNo and exp are filled in by CreateOffLineExp once the row is open, so Start has to run after
// that. An rNo of "7" loads "PlayerHeadImg/7".
void OffLineExp::Start() {
  if (auto* img = rimg.get()) img->sprite = "PlayerHeadImg/" + rNo;
  if (auto* t = expTxt.get()) t->text = std::to_string(exp);
}

engine::Template MakeOffLineTemplate() {
  return {"OffLine", [](GameObject& root) {
            auto* panel = root.AddComponent<OffLine>();
            GameObject& bg = Panel(Dimmer(root), {640, 800});
            Label(bg, "TitleTxt", {600, 64}, {0, 350}, 36, ui::TextAnchor::MiddleCenter)->text = "离线奖励";
            panel->offTimeTxt = Label(bg, "offTimeTxt", {600, 50}, {0, 285}, 28, ui::TextAnchor::MiddleCenter);

            GameObject* slider = Box(bg, "offTimeSlider", {560, 24}, {0, 240});
            Fill(slider, {0.3f, 0.3f, 0.3f, 1}, false);
            GameObject* fill = Box(*slider, "Fill", {560, 24});
            auto* fillImage = Fill(fill, Color::From32(PubData::buttonColor), false);
            auto* bar = slider->AddComponent<ui::Slider>();
            bar->fillImage = fillImage;
            // The bar only displays the time; the player cannot drag it.
            bar->interactable = false;
            panel->offTimeSlider = bar;

            const auto currency = [&bg](const char* icon, const char* name, const char* sprite, float y) {
              GameObject* pic = Box(bg, icon, {56, 56}, {-120, y});
              Fill(pic, kWhite, false)->sprite = sprite;
              return Label(bg, name, {260, 56}, {60, y}, 30, ui::TextAnchor::MiddleLeft);
            };
            panel->item1Txt = currency("item1Img", "item1Txt", "Chest/set_icon_gem_1", 170);
            panel->item2Txt = currency("item2Img", "item2Txt", "Chest/set_icon_gold_0", 100);

            // Two columns of 270 and two rows of 110 with gaps of 20 fill 560 x 240 exactly, which
            // fits the four heroes Start allows. A larger team needs more room here.
            GameObject* rows = Box(bg, "parent", {560, 240}, {0, -70});
            auto* grid = rows->AddComponent<ui::GridLayout>();
            grid->cellSize = kRow;
            grid->spacing = {20, 20};
            grid->constraint = ui::GridLayout::Constraint::FixedColumnCount;
            grid->constraintCount = 2;
            grid->childAlignment = ui::TextAnchor::UpperCenter;
            panel->parent = rows;

            // Each listener holds its own copy of this Ref and tests it before calling the panel.
            Ref<OffLine> p(panel);
            CaptionButton(bg, "OkBtn", {-140, -320}, "领取")->onClick.AddPersistentListener([p] {
              if (p) p->OnClick();
            });
            CaptionButton(bg, "DoubleBtn", {140, -320}, "双倍领取")->onClick.AddPersistentListener([p] {
              if (p) p->OnDoubleClick();
            });
          }};
}

engine::Template MakeOffLineExpTemplate() {
  return {"OffLineExp", [](GameObject& root) {
            root.sizeDelta = kRow;
            Fill(&root, Color::From32(PubData::otherColor), false);
            auto* row = root.AddComponent<OffLineExp>();
            GameObject* head = Box(root, "rimg", {90, 90}, {-80, 0});
            row->rimg = Fill(head, kWhite, false);
            Label(root, "expLabel", {150, 40}, {50, 22}, 22, ui::TextAnchor::MiddleLeft)->text = "经验";
            row->expTxt = Label(root, "expTxt", {150, 44}, {50, -20}, 26, ui::TextAnchor::MiddleLeft);
          }};
}

// Once these are set, the two factories below use them instead of their built-in copies.
void AttachOffLineTemplates(PubData& service) {
  service.offLineTemplate = MakeOffLineTemplate();
  service.offLineExpTemplate = MakeOffLineExpTemplate();
}

}  // namespace economy

namespace state {

void PubData::CreateOffLine() {
  engine::GameObject* layer = FindWindowLayer("CreateOffLine");
  if (!layer) return;
  // Built on the first call and kept, so the reference ServiceOr may return stays valid.
  static const engine::Template builtIn = economy::MakeOffLineTemplate();
  OpenWindow<economy::OffLine>(layer, economy::ServiceOr(&PubData::offLineTemplate, builtIn), "CreateOffLine");
}

void PubData::CreateOffLineExp(engine::GameObject* container, const std::string& heroNo, std::int64_t exp) {
  if (!container) {
    engine::Log::Error("CreateOffLineExp: no container for the row");
    return;
  }
  static const engine::Template builtIn = economy::MakeOffLineExpTemplate();
  auto* row = OpenWindow<economy::OffLineExp>(container, economy::ServiceOr(&PubData::offLineExpTemplate, builtIn),
                                              "CreateOffLineExp");
  // Without a row there is nothing to fill in, and the hero is left out of the panel.
  if (!row) return;
  row->rNo = heroNo;
  row->exp = exp;
}

}  // namespace state
