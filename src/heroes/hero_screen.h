// Building the hero screen into the hero tab's panel, with its four sub-panels.
//
// Object tree (canvas units; the tab panel is 720 x 1060):
//   RolesPanel                       MeRoles; the layer a dragged head hangs under
//     RolePlaces/Point1 ... Point6   a tap selects the place; BGImage (highlight), Image (the head,
//                                    tag "Good", OnDragRole), role1Img ... role6Img (badges)
//     Sheet                          roleImage (BGImgRoles behind it), typeTxt, nameTxt, levTxt,
//                                    rnameTxt, psTxt, expTxt, akTxt, makTxt, bkTxt, mbkTxt, hpTxt,
//                                    powPanel (ten stars), fetterImg, fetterTxt
//     EquipPanel/panel1 ... panel9   the worn items (head ... pet)
//     toolPanel                      skillBtn, roleAttrBtn (AttrDot1..6 with role1AttImg ...),
//                                    roleLiuBtn, effBtn, powerBtn, oneKeyBtn, refBagBtn, setBagBtn, buyBtn
//     buyPanel                       tog, buyTxt, buyOkBtn, buyCancelBtn
//     BagView/content                the equipment bag, 18 tiles or more, scrolling
//     setPanel                       togg, togb, togy
//     RoleAttrsPanel                 MeRoleAttrs (me_role_attrs.h)
//     RoleFetterPanel                MeRolesFetter
//     RoleSkillsPanel                MeRolesSkills: Point1 ... Point5 (BImage, Image), skillTxt, inTxt,
//                                    SkillsMsgPanel
//     SkillManagerPanel              MeRolesSkillManager: RoleSkills/content, UnlockSkills/content,
//                                    skillInfoTxt, addBtn, delBtn
// Every sub-panel has LeftBtn, RightBtn and CloseBtn.
#pragma once

#include "engine/object.h"

namespace state {
class PubData;
class RedPointManager;
}  // namespace state

namespace heroes {

// Builds the hero screen under `rolePanel` (MainCanvas/Content/RolePanel) and hands the hero
// screens' row and pop-up templates to `service`. Returns RolesPanel.
engine::GameObject* BuildRoleScreen(engine::GameObject* rolePanel, state::PubData& service);

// Binds the badges the hero screen carries: the six places, the attribute button's six and the
// skill button's learn dot.
void BindRoleBadges(state::RedPointManager& dots, engine::GameObject* rolesPanel);

}  // namespace heroes
