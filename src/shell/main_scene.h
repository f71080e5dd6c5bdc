// The main scene: the canvas "MainCanvas" with the title bar, the content area and its panels, the
// tab bar and the window layer; the state service and the notification dots.
//
// Object tree (canvas units, 720 x 1280, origin at the centre, y up):
//   PubData                                the state service, with every window template
//   MainCanvas                             Canvas, MainPanel
//     TitlePanel                           top 100 units: glodTxt, gemTxt, ggAttTxt, ggAttTxt1
//     Content                              720 x 1060 at y 10, between the two bars
//       MaiPanel                           current when the main screen is shown
//       MapPanel                           map selection (map_manager.h; the battle shows in front of it)
//       AttackPanel SuccessPanel AttackManager  the battle (the map panel lies under it)
//       CorePanel PkPanel SysSetPanel RolePanel BagsPanel ShopPanel ModifyPanel
//     TabBar                               bottom 120 units: mapBtn coreBtn roleBtn bagsBtn modifyBtn
//                                          shopBtn pkBtn sysBtn (badges rolesImg, modifyImg, coresImg)
//     BGMain, MoveMsgPanel                 the window layer
//   RedPointManager                        the notification dots
//   NetWorkUtils, UserCheck, MainScenes    the server client and the start-up (BuildMainScene only)
//
// A tab screen of a later task builds itself into its panel: its builder takes the panel
// (MainCanvas/Content/RolePanel, ...) as the parent of its objects and is called from
// BuildMainScene where that panel is made. Panels fill the content area.
#pragma once

#include "engine/object.h"

namespace shell {

// Canvas-unit geometry shared by every screen of the main scene.
inline constexpr float kTitleBarHeight = 100;
inline constexpr float kTabBarHeight = 120;
inline constexpr float kContentHeight = 1280 - kTitleBarHeight - kTabBarHeight;  // 1060
inline constexpr float kContentCentreY = (kTabBarHeight - kTitleBarHeight) / 2;  // 10

// The main screen: every object above but the start-up calls to the server; returns MainCanvas.
engine::GameObject* BuildMainScreen();
// The scene builder of the main scene (build index 2): the main screen, the server client and the
// start-up components that register the player or fetch the daily notice.
void BuildMainScene();

}  // namespace shell
