// The fighter core: one fighter on the battle field, with its combatant for the wave, its bars,
// floating texts, banner and status icons, its hero card when it has one, the target choice, the
// normal attack, the skill cast and what it receives. The hero, the enemy (and the arena's two
// sides) are policy sets of this one class (fighter_policy.h).
//
// Field names follow the hero fighter's where the two fighters differ only by a prefix: pce is
// the enemy's ece, playTxt its enemyTxt, sliderH its enemySliderH / the hero's playerSliderH.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "battle/fighter_policy.h"
#include "battle/person_object.h"
#include "engine/animator.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "state/records_combat.h"
#include "state/records_skill.h"

namespace battle {

class StateImg;

// The hero's card on the battle panel ("PlayPanel1" to "PlayPanel4").
struct HeroCard {
  engine::Ref<engine::GameObject> pplayerPanel;
  engine::Ref<engine::ui::Slider> pplayerSliderH, pplayerSliderN, pplayerSliderS;
  engine::Ref<engine::ui::Text> SliderHTxt, SliderNTxt, SliderSTxt;
  engine::Ref<engine::ui::Text> pplayerNameTxt, pplayerLevelTxt;
  engine::Ref<engine::ui::Image> pplayerHeadImg;
  // pplayerSkillImg1 to pplayerSkillImg4.
  std::array<engine::Ref<engine::GameObject>, 4> pplayerSkillImg;
  engine::Ref<engine::GameObject> statePanel;
  // The marker of the skill being cast.
  engine::Ref<engine::GameObject> currSkillImg;
};

class Fighter : public PersonObject {
 public:
  explicit Fighter(const FighterPolicy& policy);
  ~Fighter() override;

  const FighterPolicy& policy() const { return *policy_; }

  // ---- Binding ----
  // Binds the card panel once ("PlayPanel1" to "PlayPanel4"); later calls change nothing.
  void SetPlayPanel(engine::GameObject* ppanel);
  // Binds the figure, the combatant, the two side centres and the status icon template, and shows
  // the bars, texts and card as the fight starts.
  void SetPersons(engine::GameObject* figure, state::ComboEntity combatant, engine::GameObject* pcenter,
                  engine::GameObject* ecenter, engine::Template stateImg);

  // ---- One frame and one action ----
  // One frame's gain of the speed gauge.
  void addSpeed();
  // One action against the other side: target choice, then a skill when the rage allows one or a
  // normal attack; the rage grows and the gauge empties.
  void DoAttack(const FighterList& own, const FighterList& foes);
  // The skill cast on the chosen target (or placed by it, for the side-wide ranges).
  void DoMattack(Fighter* target);
  void DoMAttack(Fighter*) {}
  // One skill hit of `kind` and `amount` applied to `target`.
  void Execute(std::int32_t kind, std::int32_t amount, Fighter* target, bool physical);

  // ---- What the fighter receives ----
  void ExecuteAbs(std::int32_t amount, bool physical);
  void UpdateHp(std::int32_t amount);
  void ReceiveDamage(std::int32_t damage, bool critical, bool physical, const std::string& text, std::int32_t rageLoss);
  // A status effect of `skill`: its icon, duration and stored amount, and its start change.
  void addState(const state::SkillEntity& skill, float amount, float timeFactor, float effectFactor);
  // Destroys the oldest icon of that skill under the fighter's status panel.
  void ClearState(const std::string& skillNo);

  // ---- Card texts ----
  void RefHP();
  void RefHPN();
  void RefHPS();
  void ShowSkillImg(engine::GameObject* icon, const std::string& skillNo);
  void ShowCurrSkillImg(engine::GameObject* icon);

  // Once the animator shows `state` at 0.9 of its length or more (looked at from the next frame
  // on, once per frame), runs `action` once. Returns the routine's id.
  engine::RoutineId YieldAniFinish(engine::Animator* animator, const std::string& state, std::function<void()> action);

  // The fighter's key in the battle's tally table: its side's prefix, its number and its battle
  // position.
  std::string TallyKey() const;
  // Plays the hit state on this fighter's figure, unless it waits for its own action or is dead.
  void PlayHit(const char* state);

  void OnDestroy() override;

  // Rebirth badges of a figure (the badge widget installs itself here; none are shown until then).
  static inline std::function<void(engine::GameObject* container, std::int32_t power)> createMRPowerHook;

  // ---- Fields ----
  bool isDead = false;
  std::int32_t point = -1;
  engine::Vec3 srcPos;
  engine::Ref<engine::Animator> playerAnimator;
  engine::Ref<engine::ui::Slider> sliderH, sliderN, sliderS;
  state::ComboEntity pce;
  engine::Ref<engine::GameObject> pcenter, ecenter;
  std::string currSkillNo;
  engine::Ref<engine::ui::Text> playTxt, stateTxt, retHpTxt, bobTxt, skillTxt;
  engine::Ref<engine::ui::Image> skillImg;
  // The other side and the own side of the wave, stored at each action.
  FighterList ess, pss;
  engine::Ref<engine::ui::Image> stxtPanel;
  engine::Ref<engine::ui::Text> stxt1, stxt2;
  engine::Ref<engine::GameObject> statePanel;
  engine::Template stateImagePrefab;
  engine::Ref<engine::GameObject> mrPowerPanel;
  // Rank label and level of an enemy; the name shown under any figure.
  engine::Ref<engine::ui::Text> typeTxt, levTxt, nameTxt;
  // The hero card (policy hasCard).
  engine::Ref<engine::GameObject> ppanel;
  std::array<engine::Ref<engine::GameObject>, 4> playPanels;
  HeroCard card;

  // Health at spawn: the card's health maximum and the cap of every heal.
  float spawnHp() const { return spawnHp_; }
  // Whether the fighter waits for the end of its own attack or cast.
  bool actionPending() const { return actionPending_; }

 protected:
  // Where the figure's floating texts rest between two shows.
  struct FloatingText {
    engine::Ref<engine::ui::Graphic> graphic;
    engine::Vec3 home;
    engine::Vec3 scale{1, 1, 1};
  };

 private:
  void BindFigure(engine::GameObject* figure);
  void BindCard();
  void ShowFloating(const engine::Ref<engine::ui::Text>& text, const std::string& content, bool grows);
  // Stops a floating graphic's show and puts it back where it rests.
  void ResetFloating(engine::ui::Graphic* graphic);
  void Banner(const char* first, const char* second, int level);
  void SetRageBars();
  void SetGaugeBars();
  void NormalAttack(Fighter& target);
  void Cast(Fighter& target);
  void BeginOwnAction(const char* state, std::function<void()> onEnd);
  void EndOwnAction();
  void Die();
  void DashTo(engine::Vec3 position);
  engine::GameObject* StatusContainer() const;
  std::int32_t RageLoss() const { return pce.absorbHpn + pce.subhpn; }
  void GainAbsorbedRage();

  const FighterPolicy* policy_;
  float spawnHp_ = 0;
  bool actionPending_ = false;
  engine::RoutineId actionWait_ = 0;
  std::vector<FloatingText> floating_;
  std::vector<engine::Ref<StateImg>> icons_;
  engine::Ref<engine::GameObject> pendingEffect_;
};

}  // namespace battle
