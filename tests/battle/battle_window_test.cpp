// The battle in the real window under X: a screenshot in the middle of a fight shows the figures at
// their slots with their bars, the hero cards, and what floats over the field.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "battle/skills.h"
#include "battle/state_img.h"
#include "battle_fixture.h"
#include "engine/ui/canvas.h"
#include "render/placeholder.h"
#include "render/window.h"

namespace battle {
namespace {

namespace fs = std::filesystem;
using engine::Color32;
using engine::GameObject;
using state::PubData;
using testing::MakeHero;

// The screenshot as RGBA pixels, addressed in canvas units.
class Shot {
 public:
  explicit Shot(const fs::path& file) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) return;
    surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
  }
  ~Shot() { SDL_FreeSurface(surface_); }
  Shot(const Shot&) = delete;
  Shot& operator=(const Shot&) = delete;
  bool ok() const { return surface_ && surface_->w > 0; }
  float scale() const { return static_cast<float>(surface_->w) / engine::ui::Canvas::referenceWidth; }
  Color32 At(float x, float y) const {
    const int px = std::clamp(static_cast<int>((x + 360) * scale()), 0, surface_->w - 1);
    const int py = std::clamp(static_cast<int>((640 - y) * scale()), 0, surface_->h - 1);
    const auto* p = static_cast<const uint8_t*>(surface_->pixels) + py * surface_->pitch + px * 4;
    return {p[0], p[1], p[2], p[3]};
  }
  // Pixels for which `pick` holds in a canvas rectangle (x, y of its lower-left corner).
  template <class Pick>
  int Count(float x, float y, float w, float h, Pick pick) const {
    int n = 0;
    for (float cy = y; cy < y + h; cy += 1 / scale())
      for (float cx = x; cx < x + w; cx += 1 / scale()) n += pick(At(cx, cy)) ? 1 : 0;
    return n;
  }

 private:
  SDL_Surface* surface_ = nullptr;
};

int Distance(Color32 a, Color32 b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

class BattleWindow : public testing::BattleScene {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "DISPLAY is not set: the window test needs an X server (Xvfb)";
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    BattleScene::SetUp();
  }
};

TEST_F(BattleWindow, MidBattleScreenshotShowsFightersBarsAndCards) {
  BuildScene({MakeHero("Player001", 14, {"SKILL022_1", "SKILL002_1"}), MakeHero("Player002", 14, {"SKILL004_1"}),
              MakeHero("Player003", 14, {"SKILL006_1"}), MakeHero("Player004", 14, {"SKILL010_1"})});
  PubData::playerEntity->attackMove = 0;
  testing::MapSetUp s;
  s.enemies = {"Enemy004", "Enemy005", "Enemy006"};
  s.levels = {11, 12, 13};
  s.perWave = 4;
  // Sturdier than the data set's, so that the fight lasts until skills and statuses are out.
  for (state::EnemyData& d : *PubData::edList) d.hp *= 3;
  Launch(s);

  render::Window window;
  auto why = window.Open("battle window test");
  ASSERT_FALSE(why) << *why;
  // Into the fight until an effect is on the field, a status icon stands and a number floats.
  bool busy = false;
  for (int frame = 0; frame < 50 * 60 && !busy; ++frame) {
    ASSERT_TRUE(window.PumpEvents());
    engine::Engine::Get().Step();
    bool effect = false, icon = false, number = false;
    for (GameObject* o : GameObject::FindGameObjectsWithTag("Finish")) {
      effect |= o->GetComponent<Skills>() != nullptr;
      icon |= o->GetComponent<StateImg>() != nullptr;
    }
    for (const auto& f : attack().eneScs)
      if (f && f->playTxt && f->playTxt->color.a > 0.8f) number = true;
    busy = effect && icon && number && frame > 150;
  }
  ASSERT_TRUE(busy) << "the fight never showed an effect, a status icon and a number at once";
  window.Draw();
  const char* keep = std::getenv("JIANGHU_BATTLE_SHOT");
  const fs::path file = keep ? fs::path(keep) : data_.path() / "battle.png";
  auto saved = window.SaveScreenshot(file);
  ASSERT_FALSE(saved) << *saved;

  Shot shot(file);
  ASSERT_TRUE(shot.ok()) << IMG_GetError();
  std::set<uint32_t> colours;
  for (float y = -630; y < 630; y += 7)
    for (float x = -350; x < 350; x += 7) {
      const Color32 c = shot.At(x, y);
      colours.insert(static_cast<uint32_t>(c.r) << 16 | static_cast<uint32_t>(c.g) << 8 | c.b);
    }
  EXPECT_GT(colours.size(), 40u) << "the picture is nearly blank";

  // Each standing fighter's picture at its slot, with its health bar above it.
  const auto red = [](Color32 c) { return c.r > 170 && c.g < 70 && c.b < 70; };
  for (const FighterList* side : {&attack().playScs, &attack().eneScs})
    for (const auto& ref : *side) {
      Fighter* f = ref.get();
      if (!f || f->isDead) continue;
      SCOPED_TRACE(f->TallyKey());
      const engine::Vec3 at = f->gameObject()->position();
      const std::string sprite = f->gameObject()->GetComponent<engine::ui::SpriteRenderer>()->sprite;
      EXPECT_LT(Distance(shot.At(at.x + 46, at.y + 40), render::PlaceholderColor(sprite)), 40) << "no figure";
      const engine::Rect bar = f->sliderH->gameObject()->WorldRect();
      const float filled = f->sliderH->normalizedValue();
      if (filled > 0.1f) {
        EXPECT_GT(shot.Count(bar.x + 2, bar.y + 2, bar.width * filled - 4, bar.height - 4, red), 0) << "no health bar";
      }
    }
  // The hero cards: a health bar on each card of a hero.
  for (const auto& ref : attack().playScs) {
    Fighter* f = ref.get();
    if (!f || !f->card.pplayerSliderH) continue;
    const engine::Rect bar = f->card.pplayerSliderH->gameObject()->WorldRect();
    EXPECT_GT(shot.Count(bar.x + 2, bar.y + 2, 20, bar.height - 4, red), 0) << "card " << f->point;
  }
}

}  // namespace
}  // namespace battle
