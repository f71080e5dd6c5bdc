// The smithy's benches. Every bench shows what lies on it and its two prices; the five benches of
// one place (reforge, refine, enhance, temper, consecrate) share SingleBench, which moves an item
// between the bag and the bench; the merge bench has two places (smithy_merge.h).
#pragma once

#include <cstdint>
#include <string>

#include "engine/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "state/records_item.h"
#include "state/utils.h"

namespace economy {

// What every bench has: the place, the item's name and level, the gem and gold price texts and the
// tile template. Showing the panel redraws it and clears its tab's dot.
class SmithyBench : public engine::Component {
 public:
  engine::Ref<engine::GameObject> equipPanel1;
  engine::Ref<engine::ui::Text> equipName1;
  engine::Ref<engine::ui::Text> equipLevel1;
  engine::Ref<engine::ui::Text> money;
  engine::Ref<engine::ui::Text> money1;
  engine::Template itemTemplate;

  void OnEnable() override;
  // Refresh, then the tab's dot set to 0.
  void Shown();
  virtual void Refresh() = 0;
  // The team level that opens the bench's tab (and names its dot).
  virtual std::int32_t TabLevel() const = 0;

  // The price of working on `item`: its equipment level x 100 gems or x 458 gold.
  static std::int64_t Price(const state::Item& item, bool gems);

 protected:
  // Redraws one place: the tile of `item` with `code` (none for an empty place), the name in its
  // quality colour and "装备等级:" + level, or empty texts.
  void DrawPlace(engine::GameObject* place, const state::ItemPtr& item, int code, engine::ui::Text* name,
                 engine::ui::Text* level);
  void DrawPrices(const state::Item* item);
  // Whether the balance covers the price; when not, the currency's refusal is shown.
  static bool CanPay(bool gems, std::int64_t price, const char* noGems, const char* noGold);
  static void Take(bool gems, std::int64_t price);
  // CanPay, then Take.
  static bool Pay(bool gems, std::int64_t price, const char* noGems, const char* noGold);
  // Redraws the smithy's bag view (when the smithy is up).
  static void RedrawBag();
};

// One bench of one place ("left"). Putting in takes the item out of the bag first and lays it on
// the bench only when that worked, so an item is never in both.
class SingleBench : public SmithyBench {
 public:
  // What sets one bench apart: where its item is kept, its tile codes, its gate and its texts.
  struct Bench {
    state::ItemPtr (*get)(const std::string& slot);
    void (*set)(const std::string& slot, const state::ItemPtr& item);
    void (*remove)(const std::string& slot);
    int bagCode;
    int benchCode;
    std::int32_t tabLevel;
    const char* takenNotice;
    const char* noGems;
    const char* noGold;
  };

  state::ItemPtr BenchItem() const;
  void PutIn(engine::GameObject* parent, const state::ItemPtr& item);
  void TakeOut(engine::GameObject* parent, const state::ItemPtr& item);
  void Refresh() override;
  std::int32_t TabLevel() const override { return bench().tabLevel; }
  virtual const Bench& bench() const = 0;

 protected:
  // The item an operation works on: none (and nothing shown) for an empty bench; none with the
  // toast "宠物暂时不能进铁匠铺!" for a pet.
  state::ItemPtr Workpiece() const;
  bool PayFor(const state::Item& item, bool gems) const;
  bool CanPayFor(const state::Item& item, bool gems) const;
  virtual void RefreshExtra(const state::ItemPtr&) {}
};

// The attribute re-roll of the reforge and temper benches, and their bars.
class RerollBench : public SingleBench {
 public:
  engine::Ref<engine::GameObject> eaiPanel;
  engine::Template barTemplate;

  // The bars' maxima, from the catalogue entry `base` of `item`.
  virtual float BarMax(const state::Item& item, const state::EquipItem& base, const std::string& attr) const = 0;
  // Re-rolls every listed attribute of the item that is above 0, then its power score.
  void Reroll(bool gems);

 protected:
  struct Attr {
    const char* code;
    const char* label;
  };
  virtual const Attr* Attrs(std::size_t& count) const = 0;
  void RefreshExtra(const state::ItemPtr& item) override;
};

class Rest : public RerollBench {
 public:
  static inline Rest* pd = nullptr;
  void Awake() override;
  void OnDestroy() override;
  const Bench& bench() const override;
  float BarMax(const state::Item& item, const state::EquipItem& base, const std::string& attr) const override;

  void OnRestEquip(engine::GameObject* parent, const state::ItemPtr& item) { PutIn(parent, item); }
  void OnUnRestEquip(engine::GameObject* parent, const state::ItemPtr& item) { TakeOut(parent, item); }
  void OnEquipRest() { Reroll(true); }
  void OnEquipRest1() { Reroll(false); }
  void ShowRestExplain();

 protected:
  const Attr* Attrs(std::size_t& count) const override;
};

class Rest2 : public RerollBench {
 public:
  static inline Rest2* pd = nullptr;
  void Awake() override;
  void OnDestroy() override;
  const Bench& bench() const override;
  float BarMax(const state::Item& item, const state::EquipItem& base, const std::string& attr) const override;

  void OnRestEquip(engine::GameObject* parent, const state::ItemPtr& item) { PutIn(parent, item); }
  void OnUnRestEquip(engine::GameObject* parent, const state::ItemPtr& item) { TakeOut(parent, item); }
  void OnEquipRest2() { Reroll(true); }
  void OnEquipRest3() { Reroll(false); }
  void ShowRest2Explain();

 protected:
  const Attr* Attrs(std::size_t& count) const override;
};

// Refine: one quality up, rolled anew, enhanced back to its level.
class UpLevel : public SingleBench {
 public:
  static inline UpLevel* pd = nullptr;
  engine::Ref<engine::ui::Image> upImg;

  void Awake() override;
  void OnDestroy() override;
  const Bench& bench() const override;

  void OnUpLevelEquip(engine::GameObject* parent, const state::ItemPtr& item) { PutIn(parent, item); }
  void OnUnUpLevelEquip(engine::GameObject* parent, const state::ItemPtr& item) { TakeOut(parent, item); }
  void OnEquipUpLevel() { Refine(true); }
  void OnEquipUpLevel1() { Refine(false); }
  void ShowUpLevelExplain();
  void Refine(bool gems);

 protected:
  void RefreshExtra(const state::ItemPtr& item) override;
};

// Enhance: one step up that may fail.
class Power : public SingleBench {
 public:
  static inline Power* pd = nullptr;

  void Awake() override;
  void OnDestroy() override;
  const Bench& bench() const override;

  void OnPowerEquip(engine::GameObject* parent, const state::ItemPtr& item) { PutIn(parent, item); }
  void OnUnPowerEquip(engine::GameObject* parent, const state::ItemPtr& item) { TakeOut(parent, item); }
  void OnEquipPower() { Enhance(true); }
  void OnEquipPower1() { Enhance(false); }
  void ShowPowerExplain();
  void Enhance(bool gems);

  // Whether the step from enhancement level p succeeds: from p = 4 on a weighted choice with the
  // random whole number `draw` (Utils::GetRandom's), below that always.
  static bool StepSucceeds(std::int32_t p, const state::Utils::Draw& draw);
};

// Consecrate: one mythic attribute, once, on a mythic item.
class Open : public SingleBench {
 public:
  static inline Open* pd = nullptr;

  void Awake() override;
  void OnDestroy() override;
  const Bench& bench() const override;

  void OnOpenEquip(engine::GameObject* parent, const state::ItemPtr& item) { PutIn(parent, item); }
  void OnUnOpenEquip(engine::GameObject* parent, const state::ItemPtr& item) { TakeOut(parent, item); }
  void OnEquipOpen() { Consecrate(true); }
  void OnEquipOpen1() { Consecrate(false); }
  void ShowOpenExplain();
  void Consecrate(bool gems);
};

// Claims the scene singleton `pd` for `self`; a later copy destroys itself and gets false.
template <class T>
bool ClaimSingleton(T*& pd, T* self) {
  if (pd && pd != self) {
    engine::GameObject::Destroy(self->gameObject());
    return false;
  }
  pd = self;
  return true;
}

}  // namespace economy
