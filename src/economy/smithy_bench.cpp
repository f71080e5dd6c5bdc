// The benches' common drawing and paying, the one-place bench's put-in and take-out, and the
// reforge and temper re-rolls with their bars.
#include "economy/smithy_bench.h"

#include <cmath>
#include <string>

#include "economy/smithy.h"
#include "engine/log.h"
#include "heroes/tooltips.h"
#include "state/content.h"
#include "state/equip_utils.h"
#include "state/pub_data.h"

namespace economy {
namespace {

using engine::GameObject;
using state::Item;
using state::ItemPtr;
using state::PubData;

// A label that is not assigned is skipped, so a bench may leave out any of its texts.
void SetText(engine::ui::Text* text, const std::string& value) {
  if (text) text->text = value;
}

// The attribute field of an equipment part by its code.
float state::EquipItem::*AttrField(const std::string& code) {
  using state::EquipItem;
  // Every code in an Attrs table must be listed here, because the callers use the returned member
  // pointer directly. An unknown code gives nullptr.
  static const std::pair<const char*, float EquipItem::*> fields[] = {
      {"hp", &EquipItem::itemEquipHP},     {"ak", &EquipItem::itemEquipAk},       {"mak", &EquipItem::itemEquipMAk},
      {"bk", &EquipItem::itemEquipBk},     {"mbk", &EquipItem::itemEquipMBk},     {"bob", &EquipItem::itemEquipBob},
      {"mbob", &EquipItem::itemEquipMBob}, {"nobk", &EquipItem::itemEquipNoBK},   {"nombk", &EquipItem::itemEquipNoMBK},
      {"hit", &EquipItem::itemEquipHit},   {"mhit", &EquipItem::itemEquipMHit},   {"miss", &EquipItem::itemEquipMiss},
      {"mmiss", &EquipItem::itemEquipMMiss}};
  for (const auto& [name, field] : fields)
    if (code == name) return field;
  return nullptr;
}

}  // namespace

// ---- SmithyBench ----

void SmithyBench::OnEnable() { Shown(); }

// Reached both from OnEnable and from Modify::Select when the bench is already active, so either
// way the bench is redrawn and its tab's dot is cleared.
void SmithyBench::Shown() {
  Refresh();
  PubData::EquipModify(TabLevel(), 0);
}

// The price grows in step with the equipment level, at one rate for gems and another for gold. The
// level is widened first, so the product is worked out in 64 bits.
std::int64_t SmithyBench::Price(const Item& item, bool gems) {
  return static_cast<std::int64_t>(item.itemEquipLevel) *
         (gems ? state::Content::MODIFY_SALE : state::Content::MODIFY_SALE1);
}

void SmithyBench::DrawPlace(GameObject* place, const ItemPtr& item, int code, engine::ui::Text* name,
                            engine::ui::Text* level) {
  if (!place) return;
  if (auto* picture = place->GetComponent<engine::ui::Image>()) picture->color = engine::Color{1, 1, 1, 1};
  // Only the item tile goes; anything else laid on the place stays. Without this each redraw would
  // stack another tile on the last.
  for (GameObject* child : place->children())
    if (child->name == "Slot(Clone)") GameObject::Destroy(child);
  // An empty place is a normal case: the old tile is already gone and the texts are blanked.
  if (!item) {
    SetText(name, "");
    SetText(level, "");
    return;
  }
  PubData::CreateItem(itemTemplate, place, item, code);
  if (name) {
    name->text = item->itemName.value_or("");
    name->color = engine::Color::From32(PubData::GetColorByLevel(item->itemLevel, 255));
  }
  SetText(level, "装备等级:" + std::to_string(item->itemEquipLevel));
}

void SmithyBench::DrawPrices(const Item* item) {
  // money shows the gem price and money1 the gold price; an empty bench shows 0 in both.
  SetText(money.get(), item ? std::to_string(Price(*item, true)) : "0");
  SetText(money1.get(), item ? std::to_string(Price(*item, false)) : "0");
}

// Checks without taking anything. A balance equal to the price is enough: 500 pays 500, while 499
// brings up the message. With no player loaded it refuses without a message.
bool SmithyBench::CanPay(bool gems, std::int64_t price, const char* noGems, const char* noGold) {
  if (!PubData::playerEntity) return false;
  const std::int64_t balance = gems ? PubData::playerEntity->gem : PubData::playerEntity->glod;
  if (balance < price) {
    PubData::CreateMessage(gems ? noGems : noGold, -1);
    return false;
  }
  return true;
}

// Does not look at the balance, so CanPay must have passed first.
void SmithyBench::Take(bool gems, std::int64_t price) {
  if (gems) PubData::GemSub(price);
  else PubData::GlodSub(price);
}

// When this returns false nothing has been taken, and the caller must stop.
bool SmithyBench::Pay(bool gems, std::int64_t price, const char* noGems, const char* noGold) {
  if (!CanPay(gems, price, noGems, noGold)) return false;
  Take(gems, price);
  return true;
}

void SmithyBench::RedrawBag() {
  if (Modify::pd) Modify::pd->InitBag();
}

// ---- SingleBench ----

ItemPtr SingleBench::BenchItem() const { return bench().get("left"); }

// Moves an item from the bag to the bench. An occupied bench is never swapped: the notice appears,
// the tooltip closes and the item stays in the bag. Bag and bench are both changed before the
// redraws and the save, so the saved data holds the finished move.
void SingleBench::PutIn(GameObject* parent, const ItemPtr& item) {
  if (!item) return;
  if (BenchItem()) {
    PubData::CreateNotice("温馨提示", bench().takenNotice);
    if (parent) parent->SetActive(false);
    return;
  }
  // Out of the bag first: a tooltip left open on an item already moved finds no bag entry, and
  // the item never lies in both places.
  if (!PubData::DeleteBagItem(*item)) {
    PubData::CreateMessage("放入物品异常,请检查", -1);
    return;
  }
  bench().set("left", item);
  RedrawBag();
  Refresh();
  PubData::SavePlayerData();
  if (parent) parent->SetActive(false);
}

// The item passed in is ignored; whatever lies on the bench goes back to the bag. A second call
// finds the bench empty and so adds nothing, but still redraws, closes the tooltip and saves.
void SingleBench::TakeOut(GameObject* parent, const ItemPtr&) {
  if (const ItemPtr onBench = BenchItem()) {
    PubData::Item2Bag(*onBench);
    bench().remove("left");
  }
  RedrawBag();
  Refresh();
  if (parent) parent->SetActive(false);
  PubData::SavePlayerData();
}

// A null item passes through all three steps, which clears the tile, the prices and the subclass's
// extras.
void SingleBench::Refresh() {
  const ItemPtr item = BenchItem();
  DrawPlace(equipPanel1.get(), item, bench().benchCode, equipName1.get(), equipLevel1.get());
  DrawPrices(item.get());
  RefreshExtra(item);
}

// A non-null result is sure to have an equipment part, and Reroll dereferences it on that promise.
// An empty bench returns null silently, a pet gets a message, and an item without the part is
// logged as an error.
ItemPtr SingleBench::Workpiece() const {
  ItemPtr item = BenchItem();
  if (!item) return nullptr;
  if (item->itemPLev > 0) {
    PubData::CreateMessage("宠物暂时不能进铁匠铺!", -1);
    return nullptr;
  }
  if (!item->equipItem) {
    engine::Log::Error("the item on the " + std::to_string(bench().tabLevel) + " bench has no equipment part");
    return nullptr;
  }
  return item;
}

bool SingleBench::PayFor(const Item& item, bool gems) const {
  return Pay(gems, Price(item, gems), bench().noGems, bench().noGold);
}

// The same test as PayFor with the same price and messages, but nothing is taken.
bool SingleBench::CanPayFor(const Item& item, bool gems) const {
  return CanPay(gems, Price(item, gems), bench().noGems, bench().noGold);
}

// ---- RerollBench ----

void RerollBench::RefreshExtra(const ItemPtr& item) {
  GameObject* bars = eaiPanel.get();
  if (!bars) return;
  // Cleared before the checks below, so taking the item out also removes its bars.
  PubData::ClearItem(bars);
  if (!item || !item->equipItem) return;
  // The base item is needed for the upper end of each bar; without it no bars are drawn.
  const ItemPtr base = PubData::GetBaseItemByID(item->itemID.value_or(""));
  if (!base || !base->equipItem) return;
  std::size_t count = 0;
  const Attr* attrs = Attrs(count);
  for (std::size_t i = 0; i < count; ++i) {
    float state::EquipItem::*field = AttrField(attrs[i].code);
    const float current = (*item->equipItem).*field;
    if (current <= 0) continue;
    GameObject* bar = GameObject::Instantiate(barTemplate, bars);
    auto* eai = bar->GetComponent<heroes::EquipAttrItem>();
    if (!eai) continue;
    eai->attr = attrs[i].label;
    // The fraction is cut off for display only: 37.8 shows as 37, and the item keeps its full
    // value.
    eai->currVal = std::trunc(current);
    eai->maxVal = BarMax(*item, *base->equipItem, attrs[i].code);
  }
}

// Pays, re-rolls each attribute the item already has, then redraws and saves. The gems flag picks
// only the currency; the roll itself is the same. The item is changed in place through the bench's
// pointer, so it is not put on the bench again.
void RerollBench::Reroll(bool gems) {
  const ItemPtr item = Workpiece();
  if (!item || !PayFor(*item, gems)) return;
  const ItemPtr base = PubData::GetBaseItemByID(item->itemID.value_or(""));
  state::EquipItem& own = *item->equipItem;
  if (base && base->equipItem) {
    std::size_t count = 0;
    const Attr* attrs = Attrs(count);
    for (std::size_t i = 0; i < count; ++i) {
      // Each attribute is looked at just before its own re-roll: 0 stays 0.
      if (own.*AttrField(attrs[i].code) <= 0) continue;
      state::EquipUtils::SetLevelAttrToItem(*base->equipItem, own, item->itemLevel, own.itemEquipType, attrs[i].code,
                                            item->itemEquipLevel);
    }
  }
  // The power value is worked out from the attributes, so it has to follow the whole loop and come
  // before the redraw and the save.
  PubData::EquipPowerValCalc(own);
  Refresh();
  PubData::SavePlayerData();
}

// ---- Rest (reforge) ----

void Rest::Awake() { ClaimSingleton(pd, this); }
void Rest::OnDestroy() {
  // Only the instance that holds pd clears it, so destroying a duplicate leaves the live bench
  // reachable.
  if (pd == this) pd = nullptr;
}

const SingleBench::Bench& Rest::bench() const {
  // The accessors tie the shared SingleBench code to this bench's own storage. 6 and 7 are the
  // put-in and take-out codes that Modify installs for Rest and must match them.
  static const Bench s{&PubData::GetRestItem, &PubData::SetRestItem, &PubData::RemoveRestItem, 6, 7,
                      state::Content::MODIFY_REST_LEVEL, "待重铸装备已放入",
                      "钻石不足 , 无法重铸", "金币不足 , 无法重铸"};
  return s;
}

const RerollBench::Attr* Rest::Attrs(std::size_t& count) const {
  // The order here is both the order of the bars and the order of the re-rolls.
  static const Attr attrs[] = {
      {"hp", "气血"}, {"ak", "物理攻击"}, {"mak", "法术攻击"}, {"bk", "物理防御"}, {"mbk", "法术防御"}};
  count = std::size(attrs);
  return attrs;
}

float Rest::BarMax(const Item& item, const state::EquipItem& base, const std::string& attr) const {
  const float b = std::trunc(base.*AttrField(attr));
  const float L = static_cast<float>(item.itemEquipLevel);
  // For a base of 100, level 10, a level bonus of 30 and a power sum of 25.5, m is 72 + 30 = 102
  // and the bar ends at 100 + 102 + 25 = 227. With a base that truncates to 0, m alone is the end
  // and the power sum is left out.
  const float m = std::trunc(6.0f * L * 1.2f + PubData::GetEquipLevelMaxMainAttrVal(b, item.itemLevel));
  if (b == 0) return m;
  return b + m + std::trunc(item.equipItem ? item.equipItem->itemPowerSum : 0.0f);
}

void Rest::ShowRestExplain() { PubData::ShowRestExplain(); }

// ---- Rest2 (temper) ----

void Rest2::Awake() { ClaimSingleton(pd, this); }
void Rest2::OnDestroy() {
  if (pd == this) pd = nullptr;
}

const SingleBench::Bench& Rest2::bench() const {
  // Codes 12 and 13 are the pair Modify installs for Rest2.
  static const Bench s{&PubData::GetRest2Item, &PubData::SetRest2Item, &PubData::RemoveRest2Item, 12, 13,
                      state::Content::MODIFY_REST2_LEVEL, "待淬炼装备已放入",
                      "钻石不足 , 无法合成", "金币不足 , 无法合成"};
  return s;
}

const RerollBench::Attr* Rest2::Attrs(std::size_t& count) const {
  static const Attr attrs[] = {{"bob", "物理暴击"}, {"mbob", "法术暴击"}, {"nobk", "物理穿透"}, {"nombk", "法术穿透"},
                               {"hit", "物理命中"}, {"mhit", "法术命中"}, {"miss", "物理闪避"}, {"mmiss", "法术闪避"}};
  count = std::size(attrs);
  return attrs;
}

float Rest2::BarMax(const Item& item, const state::EquipItem& base, const std::string& attr) const {
  const float B = base.*AttrField(attr);
  // Level 1 counts as 10, so it adds 5 to the bar, while level 20 adds 10.
  const float L = item.itemEquipLevel == 1 ? 10.0f : static_cast<float>(item.itemEquipLevel);
  // Unlike Rest, the fractions are kept until the end. A base of 4, a bonus of 3 and level 20 give
  // 17; a power sum of 2.7 makes 19.7, shown as 19. A base of exactly 0 leaves the power sum out.
  const float t = B + PubData::GetEquipLevelMaxMainAttrVal(B, item.itemLevel) + 0.5f * L;
  if (B == 0) return std::trunc(t);
  return std::trunc((item.equipItem ? item.equipItem->itemPowerSum : 0.0f) + t);
}

void Rest2::ShowRest2Explain() { PubData::ShowRest2Explain(); }

}  // namespace economy
