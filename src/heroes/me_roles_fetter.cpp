// The bonds panel: the hero's two bonds and browsing the roster.
#include "heroes/me_roles_fetter.h"

#include <string>

#include "heroes/me_roles.h"
#include "state/pub_data.h"
#include "state/split.h"

namespace heroes {

using state::PubData;

// Shows the bonds of one hero. Enabling the panel takes the hero and roster index from the hero
// screen, and the arrows then step from there through BrowseHero, working on the panel's own index
// and hero. Both paths end in Draw, which looks the bonds up by hero number and lets Fill write
// each into its half of the panel.
void MeRolesFetter::OnEnable() {
  currSelMR = MeRoles::pd ? MeRoles::pd->currMRE : nullptr;
  currMREIndex = MeRoles::pd ? MeRoles::pd->currMREIndex : 0;
  Draw();
}

void MeRolesFetter::Draw() {
  if (!currSelMR) return;
  const std::string no = currSelMR->mrNO.value_or("");
  if (roleImg) roleImg->sprite = "PlayerHeadImg/" + no;
  const std::vector<state::Fetter> bonds = PubData::GetFettersByPlayerNo(no);
  if (bonds.size() >= 1) Fill(bonds[0], fetterNameTxt1, fetterMsgTxt1, rImg1);
  if (bonds.size() >= 2) Fill(bonds[1], fetterNameTxt2, fetterMsgTxt2, rImg2);
}

void MeRolesFetter::Fill(const state::Fetter& fetter, const engine::Ref<engine::ui::Text>& name,
                         const engine::Ref<engine::ui::Text>& msg,
                         const std::array<engine::Ref<engine::ui::Image>, 4>& heads) {
  if (name) name->text = fetter.fetterName.value_or("");
  // Split returns string_views, so the text they are cut from is kept in a named string that
  // outlives the loop.
  const std::string roles = fetter.fetterRoles.value_or("");
  const std::vector<std::string_view> numbers = state::Split(roles, ",");
  // Both bounds count: a bond listing three numbers sets three heads, and a fifth number has no
  // head to go to.
  for (std::size_t i = 0; i < heads.size() && i < numbers.size(); ++i)
    if (heads[i]) heads[i]->sprite = "PlayerHeadImg/" + std::string(numbers[i]);
  std::string lines;
  for (const auto& [code, value] : fetter.fetterAddAttr) lines += PubData::GetFetterAttrs(code, value) + "\r\n";
  if (msg) msg->text = lines;
}

void MeRolesFetter::Browse(int step) {
  // When BrowseHero reports no move, the drawing stays as it is.
  if (!currSelMR || !BrowseHero(currMREIndex, currSelMR, step)) return;
  Draw();
}

void MeRolesFetter::LeftRole() { Browse(-1); }

void MeRolesFetter::RightRole() { Browse(1); }

}  // namespace heroes
