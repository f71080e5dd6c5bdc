// The state service's factories of the reward and level-up windows.
#include <string>
#include <string_view>

#include "state/pub_data.h"
#include "state/texts.h"
#include "state/windows/open_window.h"
#include "state/windows/reward_windows.h"
#include "state/windows/up_level_win.h"
#include "state/windows/window_host.h"

namespace state {
namespace {

using engine::GameObject;
using engine::Template;

// Opens the window on "BGMain" at its position and scale 1. Windows of these kinds never replace
// one another.
template <class W>
W* OpenReward(Template PubData::*serviceField, Template WindowHost::*hostField, std::string_view factory) {
  // Null stands for "no window" throughout: a missing layer or template ends the call here, and
  // each factory below tests the result before filling in fields.
  GameObject* layer = FindWindowLayer(factory);
  if (!layer) return nullptr;
  // The two member pointers let one function serve all the window kinds: each factory names its
  // field in PubData and the matching one in WindowHost.
  const Template tmpl = PickWindowTemplate(serviceField, hostField, factory);
  if (!tmpl) return nullptr;
  return OpenWindow<W>(layer, tmpl, factory);
}

}  // namespace

// The fields are filled in after the window has been opened, so the window must not rely on them
// while it is being created.
void PubData::CreateCountItem(int type, int count) {
  auto* window = OpenReward<state::GetCountItem>(&PubData::getCountItemTemplate, &WindowHost::getCountItemTemplate, "CreateCountItem");
  if (!window) return;
  window->type = type;
  window->count = count;
}

void PubData::CreateGetItemWin(const ItemPtr& item) {
  auto* window = OpenReward<state::GetItem>(&PubData::getItemTemplate, &WindowHost::getItemTemplate, "CreateGetItemWin");
  if (!window) return;
  window->item = item;
}

void PubData::CreateUpLevelWin(int level, const std::string& heroNo, const RoleRow& oldRow, const RoleRow& newRow) {
  auto* window = OpenReward<state::UpLevelWin>(&PubData::upLevelWinTemplate, &WindowHost::upLevelWinTemplate, "CreateUpLevelWin");
  if (!window) return;
  // Rows hold ak, mak, bk, mbk, hp first.
  window->level = std::to_string(level);
  // The level passed in is the one just reached, and a single step is assumed: a hero going from
  // 12 to 13 is announced with 13.
  window->oldLev = std::to_string(level - 1);
  window->roleImgPath = heroNo;
  // Both rows need at least five values, since health is read at index 4.
  window->oldHp = GeneralNumber(oldRow[4]);
  window->newHp = GeneralNumber(newRow[4]);
  window->oldAk = GeneralNumber(oldRow[0]);
  window->newAk = GeneralNumber(newRow[0]);
  window->oldMak = GeneralNumber(oldRow[1]);
  window->newMak = GeneralNumber(newRow[1]);
  window->oldBk = GeneralNumber(oldRow[2]);
  window->newBk = GeneralNumber(newRow[2]);
  window->oldMbk = GeneralNumber(oldRow[3]);
  window->newMbk = GeneralNumber(newRow[3]);
}

void PubData::CreateUpPowerWin(int pow, const std::string& heroNo, int oldPow, int ucd) {
  auto* window = OpenReward<state::UpPowerWin>(&PubData::upPowerWinTemplate, &WindowHost::upPowerWinTemplate, "CreateUpPowerWin");
  if (!window) return;
  window->pow = std::to_string(pow);
  window->newPow = std::to_string(pow);
  window->oldPow = std::to_string(oldPow);
  // The level texts are constants, not read from the hero.
  window->oldLev = "120";
  window->newLev = "1";
  window->oldUcd = std::to_string(ucd);
  // The caller passes the value from before the change: 3 shows as 3 and 4.
  window->newUcd = std::to_string(ucd + 1);
  window->roleImgPath = heroNo;
}

}  // namespace state
