// The state service's reward rules: the reward and currency lists the server sends, the prize of each
// sign-in day, the offer request with its daily limit and throttle, the reward dispatcher, and the
// timed online reward. PubData inherits them, so they are called as PubData::Name.
#pragma once

#include <cstdint>
#include <functional>

namespace server {
class AnswerArray;
}

namespace state {

struct PubReward {
  // Reward reason codes of PubData::clickType.
  struct Reason {
    static constexpr int AdvertGold = 1;      // chest shop's advert gold offer
    static constexpr int AdvertRefresh = 2;   // chest shop's advert refresh
    static constexpr int ResetPoints = 3;     // attribute-point reset
    static constexpr int WarehouseSlot = 4;   // one more warehouse slot
    static constexpr int OfflineDouble = 5;   // offline panel's double claim
    static constexpr int AdvertGem = 6;       // chest shop's advert gem offer
    static constexpr int BlackMarket = 7;     // black-market refresh
    static constexpr int AttackBuff = 8;
    static constexpr int DefenceBuff = 9;
  };

  // Grants a reward list ("itemCode" 0, 1, 3, 4, 5, 6). An entry missing a member its code needs
  // throws server::MalformedAnswer: the entries before it stay granted, the rest are not. An entry
  // whose values lie outside what the catalogue and the save can hold (a negative amount, a piece
  // count outside 1..100, an enhancement outside 0..14, a level, slot, set flag or quality the
  // catalogue has not) grants nothing and is logged; the rest of the list is granted.
  static void ParseRawByNo(const server::AnswerArray& jarry);
  // Grants a currency list ("itemID" "0" gems, "1" gold, "itemCount"), with the same two rules.
  static void ParseRawByDay(const server::AnswerArray& jarry);
  // The prize of sign-in day `day` (the new sign-in count), chosen by day mod 7; nothing below 0.
  static void GetRawByDay(std::int32_t day);
  // The equipment grant of the sign-in: GetReward at quality 4.
  static void GetRewardWeek(std::int32_t t, std::int32_t point, std::int32_t set, std::int32_t epower);

  // The offer request: the day's limit, then the throttle, then the dispatcher.
  static void ShowVideo();
  // The dispatcher: counts the offer, runs the action of PubData::clickType, saves, restarts the
  // throttle and shows the day's count.
  static void OnReward();
  // Asks the server for the timed online reward once the main screen's throttle has run out.
  static void AFM002();
  // The next wait of the online-reward throttle: 600 s after the first claim of a run, 1800 s after
  // the second, 3600 s after each later one.
  static void AtTime();

  // The local clock in milliseconds counted from the year 1 (the throttle's time base).
  static std::int64_t NowTicksMs();

  // The screens that some reasons act on (chest shop, attribute points, warehouse, black market)
  // install these when they wake; until then the reason only counts the offer.
  static inline std::function<void()> doGGGlodHook;             // Shop.DoGGGlod
  static inline std::function<void()> doGGRefreshHook;          // Shop.DoGGRefresh
  static inline std::function<void()> doRestAttrHook;           // MeRoleAttrs.DoRestAttr
  static inline std::function<void()> doClickAddIBagSlotHook;   // MyBags.DoClickAddIBagSlot
  static inline std::function<void()> doGGGemHook;              // Shop.DoGGGem
  static inline std::function<void()> blackShopDoRefreshHook;   // BlackShop.DoRefresh
};

}  // namespace state
