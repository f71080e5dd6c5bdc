// The window layer of a scene: the object "BGMain" that holds the shared pop-up windows, and the
// band "MoveMsgPanel" of the scrolling line. Every scene that gives the player feedback builds one
// (the title scene too: its play-time toasts come before the main scene and its state service).
#pragma once

#include <string_view>

#include "engine/object.h"

namespace state {

class PubData;

// Windows sort above the battle figures (sprite order 1) and anything else a screen draws.
inline constexpr int kWindowSortingOrder = 100;

// Sits on "BGMain". The factories take their templates and the band from the state service when
// there is one, and from here otherwise (PickWindowTemplate); without a state service the toast
// timer runs here.
class WindowHost : public engine::Component {
 public:
  engine::Template messageTemplate;
  engine::Template noticeTemplate;
  engine::Template noticeCloseAppTemplate;
  engine::Template conformTemplate;
  engine::Template conformRedTemplate;
  engine::Template explainTemplate;
  engine::Template moveMessageTemplate;
  engine::Template keyInNameTemplate;
  engine::Template getCountItemTemplate;
  engine::Template getItemTemplate;
  engine::Template upLevelWinTemplate;
  engine::Template upPowerWinTemplate;
  engine::Ref<engine::GameObject> moveMsgPanel;
};

// Builds "BGMain" (full canvas, above everything) and the hidden band "MoveMsgPanel" under `canvas`
// (roots when it is null), with every window template of this layer. Returns the host on "BGMain".
WindowHost* BuildWindowHost(engine::GameObject* canvas);

// Hands the layer's templates and band to the scene's state service.
void AttachWindows(PubData& service, const WindowHost& host);

// The one way every factory picks its window template: the state service's when it has one, else
// the current scene's window host's; an empty template (logged under the factory's name) when
// neither has one.
engine::Template PickWindowTemplate(engine::Template PubData::*serviceField, engine::Template WindowHost::*hostField,
                                    std::string_view factory);

// The host of the current scene's "BGMain", if it is there and active.
WindowHost* CurrentWindowHost();
// The band of the scrolling line: the state service's when it has one, else the window host's.
engine::GameObject* CurrentMoveMsgPanel();

}  // namespace state
