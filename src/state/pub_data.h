// PubData: the game-wide state service. Its static members are the shared state of the whole game
// (the player record and its shortcuts, catalogues, screen selections, battle set-up, server
// results, switches); the scene instance holds the scene objects, the window templates and the
// once-a-minute save. The shared rules are its static operations, defined by topic in pub_*.cpp.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/object.h"
#include "engine/ui/text.h"
#include "state/data_manager.h"
#include "state/pub_attr.h"
#include "state/pub_backup.h"
#include "state/pub_bag.h"
#include "state/pub_catalogue.h"
#include "state/pub_bonus.h"
#include "state/pub_chest.h"
#include "state/pub_drop.h"
#include "state/pub_enemy.h"
#include "state/pub_equip.h"
#include "state/pub_fetter.h"
#include "state/pub_forms.h"
#include "state/pub_level.h"
#include "state/pub_offline.h"
#include "state/pub_reward.h"
#include "state/pub_skill.h"
#include "state/pub_sky.h"
#include "state/pub_smithy.h"
#include "state/records_attr.h"
#include "state/records_combat.h"
#include "state/records_item.h"
#include "state/records_ordered_map.h"
#include "state/records_player.h"
#include "state/records_role.h"
#include "state/records_skill.h"

namespace engine::ui {
class Button;
class GridLayout;
}  // namespace engine::ui

namespace state {

// Level -> slot -> pieces, the catalogue's equipment indexes.
using LevelSlotItems = OrderedMap<std::int32_t, OrderedMap<std::int32_t, std::vector<ItemPtr>>>;

// The rules live in one base per topic (pub_<topic>.h), so that each topic keeps its own header.
class PubData : public engine::Component,
                public PubCatalogue,
                public PubSmithy,
                public PubAttr,
                public PubLevel,
                public PubEquip,
                public PubSkill,
                public PubFetter,
                public PubForms,
                public PubBag,
                public PubChest,
                public PubEnemy,
                public PubSky,
                public PubReward,
                public PubOffline,
                public PubBackup,
                public PubDrop,
                public PubBonus {
 public:
  // GetActiRoleMaxLevel () is the team level (levels), GetActiRoleMaxLevel (definition) the limit
  // enemies' hero mirror (enemies): both overloads are called as PubData's.
  using PubLevel::GetActiRoleMaxLevel;
  using PubEnemy::GetActiRoleMaxLevel;
  // The online-reward claim AFM002() and the two-layer form AFM002(a, b) share a name.
  using PubReward::AFM002;
  // The drops and the map unlock share their names with the two-layer forms below.
  using PubDrop::AFM003;
  using PubDrop::AFM004;
  using PubDrop::AFM005;
  using PubDrop::AFM006;
  // AddRoleAttr (setAttr, v, hero) applies a set bonus, AddRoleAttr (index) the battle bonus.
  using PubAttr::AddRoleAttr;
  using PubBonus::AddRoleAttr;

  // ---- Service, files and key ----
  // Empty pointers / nullopt stand for "no value until a writer sets one".
  static inline PubData* pd = nullptr;
  static inline DataManager* dm = nullptr;
  static inline std::optional<std::string> area;
  static inline std::optional<std::string> persistDataPath;
  static inline std::string bkfy;
  // Read by no rule; kept as the JSON text.
  static inline std::optional<std::string> playerJson;

  // ---- The player record and its shortcuts ----
  // EBag, IBag, modifyItem and chests are the very objects inside playerEntity once a save is
  // installed; a rule that changes one changes the record. These public statics are also the
  // plain read/store properties EBag, IBag, currSelItem1, currSelItem2, SelectEquiped, IsPKRun,
  // PKRaw, RawCount, OfflineUT, OffLineGem, OffLineGlod, OnSaveFlag and IsOnReward.
  static inline PlayerPtr playerEntity;
  static inline BagPtr EBag;
  static inline std::shared_ptr<WarehousePages> IBag;
  static inline std::shared_ptr<BenchTable> modifyItem;
  static inline std::shared_ptr<ChestTable> chests = std::make_shared<ChestTable>();
  static inline std::int32_t pageIndex = 0;

  // ---- Catalogues and tables, filled once per run ----
  static inline std::optional<std::vector<SkillEntity>> skList;
  static inline std::vector<SkillEntity> skwList;
  static inline std::vector<SkillEntity> skfList;
  static inline std::optional<std::vector<EnemyData>> edList;
  static inline std::vector<EnemyData> edFullList;
  static inline std::optional<std::vector<ItemPtr>> itemList;
  static inline std::optional<std::vector<ItemPtr>> itemPowList;
  static inline std::vector<ItemPtr> itemsList;
  static inline std::vector<ItemPtr> petsList;
  static inline std::vector<ItemPtr> cbsList;
  static inline OrderedMap<std::string, std::vector<ItemPtr>> setEquipList;
  static inline LevelSlotItems levelSetEquipList;
  static inline LevelSlotItems levelNotSetEquipList;
  static inline OrderedMap<std::string, std::int32_t> equipSetDic;
  static inline OrderedMap<std::string, std::string> enemyNames;
  static inline OrderedMap<std::string, std::string> skillPowerDic;
  static inline std::vector<std::string> noSendList;

  // ---- Current selections of the screens ----
  static inline RolePtr currSelMREntity;
  static inline RolePtr currSelRoleEquiping;
  static inline ItemPtr currSelItem1;
  static inline ItemPtr currSelItem2;
  static inline bool SelectEquiped = false;
  static inline engine::Ref<engine::GameObject> currOpenPanel;

  // ---- Battle set-up and battle state ----
  static inline std::int32_t attackType = 0;
  static inline std::int32_t boCount = 0;
  static inline std::int32_t boEnemys = 0;
  static inline std::int32_t boEnemyType = 0;
  // Sprite path of the battle background.
  static inline std::optional<std::string> attackBG;
  static inline std::optional<std::vector<std::string>> currAttackEnemys;
  static inline std::optional<std::vector<std::int32_t>> currAttackEnemyLevel;
  static inline std::int32_t currMapID = 0;
  static inline std::int32_t currMaxEnemyLevel = 0;
  static inline std::int32_t enemysLevel = 1;
  static inline std::int32_t limitLev = 0;
  static inline std::vector<EnemyData> currAttackEnemyDatas;
  static inline std::vector<RolePtr> currPlayerData;
  static inline std::optional<OrderedMap<std::string, SuccessEntity>> restAttack;
  static inline bool isAttack = false;
  static inline bool isAttacking = false;
  static inline bool isAttackSuccess = false;
  static inline bool currIsAttackPanel = false;
  static inline bool currPlayerSuccess = false;
  static inline bool autoAttack = true;
  static inline std::int32_t attackCount = 0;
  static inline std::int32_t attackPS = 10;
  static inline bool isPKAttack = false;

  // ---- Arena ----
  static inline std::vector<std::string> pkList;
  static inline std::vector<ComboEntity> pkCombos;
  static inline std::string currPKUserName = "无名氏";
  static inline std::optional<std::string> IsPKRun;
  static inline std::optional<std::string> PKRaw;

  // ---- Currency caps, rewards, offers and offline income ----
  static inline std::int64_t maxGlod = 100000000;
  static inline std::int64_t maxGem = 5000000;
  static inline std::int32_t clickType = 0;
  static inline std::int64_t inClick = 0;
  static inline std::int32_t clickTime = 0;
  static inline bool IsOnReward = false;
  static inline std::int32_t RawCount = 0;
  static inline std::int64_t unLineTime = 0;
  static inline std::int64_t OfflineUT = 0;
  static inline std::int64_t OffLineGem = 0;
  static inline std::int64_t OffLineGlod = 0;
  static inline std::int64_t freeChestTime1 = 0;
  static inline std::int64_t freeChestTime2 = 0;
  static inline std::int64_t freeChestTime3 = 0;
  static inline float gg = 0.05f;
  static inline float gg1 = 0.15f;

  // ---- Server sync, start-up and guidance ----
  static inline std::optional<std::string> lastPantTime;
  static inline std::optional<std::string> utcTime;
  static inline std::optional<std::string> notice;
  static inline std::optional<std::string> qq;
  static inline bool OnSaveFlag = false;
  static inline bool isFirst = false;
  static inline bool isFired = false;
  static inline std::int32_t first2Level = 0;
  static inline bool isPlayGame = true;
  static inline std::string playGameMsg;

  // ---- Colour constants ----
  static constexpr engine::Color32 titleColor{120, 192, 170, 255};
  static constexpr engine::Color32 bgColor{167, 196, 191, 255};
  static constexpr engine::Color32 otherColor{235, 198, 136, 255};
  static constexpr engine::Color32 buttonColor{27, 130, 112, 255};

  // Every static member back to its start-of-game value (tests).
  static void ResetStatics();

  // ---- Operations of the service itself ----
  // Copies the main screen's countdowns into the record (once the main screen has started), then
  // writes the save file.
  static void SavePlayerData();
  // Installed by the main screen when its opening has run: copies its three free-chest and two
  // advert-buff countdowns into the record. Until then a save leaves the record's saved countdowns
  // as they are, so the main screen can still read them.
  static inline std::function<void(PlayerEntity&)> copyCountdownsHook;
  // currPlayerData = the first four heroes of the roster (all of them when there are fewer).
  static void InitCurrPlayerData();
  static void SetNoSend(const std::vector<std::string>& words);
  static std::string Aft001();
  // A random 30000..59999, stored in clickTime.
  static std::int32_t GetClickTime();
  // A new catalogue item of that id and quality into the equipment bag (needs the catalogue).
  static void TDI(const std::string& itemId, std::int32_t quality);
  // No advert SDK on this platform: InitATK only logs that adverts are off.
  static void InitATK();
  static void LoadVideo();
  static void GetJhl();

  // Two-layer forms without a body: each returns a new all-zero layer.
  static RoleAttr AFM001(const RoleAttr& a, const RoleAttr& b);
  static RoleAttr AFM002(const RoleAttr& a, const RoleAttr& b);
  static RoleAttr AFM003(const RoleAttr& a, const RoleAttr& b);
  static RoleAttr AFM004(const RoleAttr& a, const RoleAttr& b);
  static RoleAttr AFM005(const RoleAttr& a, const RoleAttr& b);
  static RoleAttr AFM006(const RoleAttr& a, const RoleAttr& b);
  static RoleAttr AFM008(const RoleAttr& a, const RoleAttr& b);
  static RoleAttr AFM009(const RoleAttr& a, const RoleAttr& b);
  static RoleAttr AFM010(const RoleAttr& a, const RoleAttr& b);
  static RoleAttr AFM011(const RoleAttr& a, const RoleAttr& b);
  static RoleAttr AFM012(const RoleAttr& a, const RoleAttr& b);
  static RoleAttr AFM013(const RoleAttr& a, const RoleAttr& b);
  static RoleAttr AFM014(const RoleAttr& a, const RoleAttr& b);
  static RoleAttr AFM015(const RoleAttr& a, const RoleAttr& b);
  static RoleAttr AFM017(const RoleAttr& a, const RoleAttr& b);
  static RoleAttr AFM018(const RoleAttr& a, const RoleAttr& b);
  static RoleAttr AFM019(const RoleAttr& a, const RoleAttr& b);

  // ---- The scene instance ----
  void Awake() override;
  // The minute step.
  void Update() override;
  void OnDestroy() override;

  // Seconds left until the next save of the minute step, and its one-second accumulator.
  float atotalTime = 120;
  float aintervalTime = 1;
  OrderedMap<std::string, Fetter> fetterDic;
  std::vector<std::string> fetterKeys;

  // Scene objects, set when the scene is built.
  engine::Ref<engine::GameObject> dlalog1;
  engine::Ref<engine::GameObject> successPanel;
  engine::Ref<engine::GameObject> attackPanel;
  engine::Ref<engine::GameObject> moveMsgPanel;

  // ---- Pop-up factories and window templates ----
  // Owned by the windows code (src/state/windows/, pub_windows.cpp, pub_texts.cpp). Every window
  // goes under the scene object "BGMain" at its position and scale 1; the templates below are taken
  // from this instance when it exists, else from the scene's window host.
  static void CreateMessage(const std::string& text, int level);
  static void CreateNotice(const std::string& title, const std::string& content);
  static void CreateNoticeCloseApp(const std::string& title, const std::string& content);
  static void CreateConform(const std::string& title, const std::string& content, int type);
  static void CreateRedConform(const std::string& title, const std::string& content);
  static void CreateExplain(const std::string& title, const std::string& content);
  // The int is not used.
  static void CreateMoveMessage(const std::string& text, int unused);
  // After `wait` seconds, OnFadeComplete(childName).
  static engine::Routine InactivePanel(std::string childName, float wait);
  // Destroys the child of "BGMain" with that name, if there is one.
  static void OnFadeComplete(const std::string& childName);

  // Texts and colours.
  // Levels 0 to 6 and 8 to 11 with `alpha`; any other level opaque white.
  static engine::Color32 GetColorByLevel(int level, int alpha);
  static std::string Attr2Txt(const std::string& key);
  static std::string GetRoleTypeString(int type);
  static std::string GetEquipPoint(int point);
  // (name, value text) of the item's main attribute; two empty texts for a pet.
  static std::pair<std::string, std::string> GetEquipMainAttrTxt(const EquipItem& item);
  // A two-character battle banner: texts and colour on the labels, then the show animation.
  static void ShowTXTxt(engine::ui::Image* panel, engine::ui::Text* label1, engine::ui::Text* label2,
                        const std::string& text1, const std::string& text2, int level);
  static void ShowPowerExplain();
  static void ShowMergeExplain();
  static void ShowRestExplain();
  static void ShowUpLevelExplain();
  static void ShowRest2Explain();
  static void ShowOpenExplain();
  static void ShowEffExplain();
  static void ShowSkillExplain();
  static void ShowMapExplain();
  static void ShowLuckExplain();
  static void RoleAttrExplain();
  static void NewPlayerExplain();
  static void PKRawExplain();
  static void PsTitleExplain();

  // The 24 window templates, one per window kind, set when the scene is built. Named after their
  // window with "Template" added, since OffLineExp is also an operation of the service.
  engine::Template noticeTemplate;
  engine::Template noticeCloseAppTemplate;
  engine::Template offLineExpTemplate;
  engine::Template offLineTemplate;
  engine::Template powersTemplate;
  engine::Template messageTemplate;
  engine::Template moveMessageTemplate;
  engine::Template getItemTemplate;
  engine::Template getCountItemTemplate;
  engine::Template explainTemplate;
  engine::Template upLevelWinTemplate;
  engine::Template upPowerWinTemplate;
  engine::Template getRoleTemplate;
  engine::Template attackAddedTemplate;
  engine::Template skillInfoTemplate;
  engine::Template skillSlotTemplate;
  engine::Template conformTemplate;
  engine::Template conformRedTemplate;
  engine::Template addSkillTemplate;
  engine::Template upLevelSkillTemplate;
  engine::Template skillPowerTemplate;
  engine::Template pkRankPanelTemplate;
  engine::Template skyRankPanelTemplate;
  engine::Template rolePowersTemplate;

  // Reward and level-up windows (pub_reward_windows.cpp); they never replace one another.
  static void CreateCountItem(int type, int count);
  static void CreateGetItemWin(const ItemPtr& item);
  // The rows are the hero class's growth-table rows of the previous and the new level.
  static void CreateUpLevelWin(int level, const std::string& heroNo, const RoleRow& oldRow, const RoleRow& newRow);
  static void CreateUpPowerWin(int pow, const std::string& heroNo, int oldPow, int ucd);
  // Notification-dot shortcuts (red_point_manager.cpp), each setting one leaf of the dot tree:
  // "Main.Cores.AddRole", "Main.Cores.Actis.Raws", ".Limit", ".Inflt" and ".PK".
  static void CoreAdd(int count);
  static void ActiAdd(int count);
  static void LimitAdd(int count);
  static void InfltAdd(int count);
  static void PKAdd(int count);
  // The hero-obtained window of a new hero (defined with recruiting, in the heroes library).
  static void CreateGetRoleWindow(const std::string& heroNo);
  // Shows the one-line story panel dlalog1 (nothing while the scene has none).
  static void ShowDlalog1();
  // Small widget operations (defined with the widgets, in the shell library).
  // The rebirth badge of a battle figure: the powers template at the container, its child, scale 1.
  static void CreateMRPower(engine::GameObject* container, int power);
  // Pulses the label's or the button's object count times: scale to r in 0.5 s and back in 0.5 s.
  static void DoScal(engine::ui::Text* label, int count, float r);
  static void DoScal(engine::ui::Button* button, int count, float r);
  // Sizes the container along the grid's fixed axis to hold `count` children; a flexible grid is
  // logged and left alone.
  static void SetGrid(engine::GameObject* container, engine::ui::GridLayout* grid, int count);
  static void AutoGridLayoutSize(engine::ui::GridLayout* grid);
  // Destroys every child of the container (at the frame's end).
  static void ClearItem(engine::GameObject* container);
  // The hero screens' row factories (defined with their rows, in the heroes library): each makes
  // the row from its template at the container's position, as its child, scale 1.
  // An item tile showing `item`, with slot context code `code` (without it: the template's code).
  static void CreateItem(const engine::Template& tmpl, engine::GameObject* container, const ItemPtr& item, int code);
  static void CreateItem(const engine::Template& tmpl, engine::GameObject* container, const ItemPtr& item);
  // The empty and the locked placeholder tile.
  static void CreateEItem(const engine::Template& tmpl, engine::GameObject* container);
  static void CreateLockItem(const engine::Template& tmpl, engine::GameObject* container);
  // A rebirth star, lit when `show` is 1.
  static void CreateRolePowers(engine::GameObject* container, int show);
  // A learnt-skill row and a skill-pool tile of the skill learning panel; selected 1 marks it.
  static void CreateRoleSkillInfo(engine::GameObject* container, const SkillEntity& se, int selected);
  static void CreateSkillSlot(engine::GameObject* container, const SkillEntity& se, int edu, int selected);
  // The three skill pop-ups under "BGMain" (state/windows/skill_windows.cpp): a skill dropped in
  // battle, a skill level gained by use, an awakening. Each closes itself after 5 seconds.
  static void CreateGetSkill(const SkillEntity& se);
  static void CreateSkillUp(const SkillEntity& se);
  static void CreateSkillPower(const SkillEntity& oldSe, const SkillEntity& newSe);
  // Leaderboard rows (defined with the leaderboards, in the battle library): a row from
  // pkRankPanelTemplate or skyRankPanelTemplate under the container, with its rank, name, count and
  // the area "中国".
  static void CreatePKRank(engine::GameObject* container, const std::string& rank, const std::string& name,
                           const std::string& count);
  static void CreateSkyRank(engine::GameObject* container, const std::string& rank, const std::string& name,
                            const std::string& count);
  // The offline panel under "BGMain", and one of its hero rows under `container` (defined with the
  // panel, in the economy library).
  static void CreateOffLine();
  static void CreateOffLineExp(engine::GameObject* container, const std::string& heroNo, std::int64_t exp);
  // ---- End of pop-up factories and window templates ----
};

}  // namespace state
