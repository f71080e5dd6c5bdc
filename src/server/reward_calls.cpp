// The reward calls: sign-in claim, gift code, redeem code, free chest, online reward and rename.
#include <limits>
#include <memory>
#include <string>

#include "economy/reward_week_loop.h"
#include "engine/log.h"
#include "server/net_work_utils.h"
#include "shell/main_panel.h"
#include "state/pub_data.h"

namespace server {
namespace {

using state::PubData;

std::string FormValue(const state::Form& dic, const std::string& key) {
  auto at = dic.find(key);
  return at == dic.end() || !at->second ? std::string() : *at->second;
}

state::PlayerEntity& Player() {
  if (!PubData::playerEntity) throw std::runtime_error("no player record is loaded");
  return *PubData::playerEntity;
}

}  // namespace

void NetWorkUtils::GetRewardWeek(const state::Form& dic) {
  if (Refused(calls::GetRewardWeek)) return;
  Send(calls::GetRewardWeek, dic, [](const AnswerObject&) {
    state::PlayerEntity& player = Player();
    // The count goes up by exactly one whatever the server says about the day (a count the server
    // set to the largest value stays there).
    if (player.loginCount < std::numeric_limits<std::int32_t>::max()) player.loginCount += 1;
    PubData::GetRawByDay(player.loginCount);
    player.count.loginDoneCount = 1;
    PubData::SavePlayerData();
    if (economy::RewardWeekLoop::pd) economy::RewardWeekLoop::pd->InitLoginReward();
  });
}

void NetWorkUtils::GetRawByNo(const state::Form& dic) {
  if (Refused(calls::GetRawByNo)) return;
  const std::string code = FormValue(dic, "rawno");
  Send(calls::GetRawByNo, dic, [code](const AnswerObject& answer) {
    if (auto items = answer.OptionalArray("items")) PubData::ParseRawByNo(*items);
    state::PlayerEntity& player = Player();
    player.rawNos = player.rawNos.value_or(",") + code + ",";
    PubData::SavePlayerData();
  });
}

void NetWorkUtils::GetCodeRaw(const state::Form& dic) {
  if (Refused(calls::GetCodeRaw)) return;
  Send(calls::GetCodeRaw, dic, [](const AnswerObject& answer) {
    // Redeem codes leave no record on the device: the server alone knows who claimed one.
    if (auto items = answer.OptionalArray("items")) PubData::ParseRawByNo(*items);
    PubData::SavePlayerData();
  });
}

void NetWorkUtils::FreeChest(const state::Form& dic, engine::Ref<engine::GameObject> tile,
                             std::shared_ptr<state::ChestEntity> chest) {
  if (Refused(calls::FreeChest, "chestpoint", FormValue(dic, "chestpoint"))) return;
  engine::Ref<NetWorkUtils> self(this);
  Send(calls::FreeChest, dic, [self, tile, chest](const AnswerObject&) {
    if (NetWorkUtils* client = self.get()) client->OpenFreeChest(tile, chest);
  });
}

void NetWorkUtils::OpenFreeChest(engine::Ref<engine::GameObject> fc, const std::shared_ptr<state::ChestEntity>& chest) {
  if (!chest) {
    engine::Log::Error("OpenFreeChest: the tile holds no chest");
    return;
  }
  // The bag may have filled while the request was on its way; the chest stays for another try.
  if (PubData::CheckBagIsFull()) {
    PubData::CreateMessage("背包已满 , 无法打开宝箱!", -1);
    return;
  }
  const std::int32_t point = chest->point;
  // The item into the bag with its window, the automatic sale, the chest out of the table, a save.
  if (!PubData::OpenChest(*chest)) return;
  if (engine::GameObject* tile = fc.get()) engine::GameObject::Destroy(tile);
  if (setFreeChestHook) setFreeChestHook(point);
  if (shell::MainPanel* main = shell::MainPanel::pd) {
    switch (point) {
      case 1: main->SetChest1(0); break;
      case 2: main->SetChest2(0); break;
      case 3: main->SetChest3(0); break;
      default: break;
    }
  }
  PubData::SavePlayerData();
}

void NetWorkUtils::GetAfm002(const state::Form& dic) {
  Send(calls::GetAfm002, dic, [](const AnswerObject& answer) {
    if (auto items = answer.OptionalArray("items")) PubData::ParseRawByNo(*items);
    PubData::AtTime();
    PubData::SavePlayerData();
  });
}

void NetWorkUtils::ReName(const state::Form& dic, std::function<void()> charge) {
  if (Refused(calls::ReName)) return;
  const std::string name = FormValue(dic, "UserName");
  Send(calls::ReName, dic, [name, charge](const AnswerObject&) {
    PubData::CreateNotice("系统提示", "昵称修改成功!");
    Player().meName = name;
    if (charge) charge();
    PubData::SavePlayerData();
  });
}

}  // namespace server
