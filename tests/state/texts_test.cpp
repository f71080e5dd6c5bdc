// The shared presentation vocabulary: colour table, attribute, class and slot names, the main
// attribute line of equipment, the number formats, the battle caption and the help windows.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/testing/testing.h"
#include "engine/ui/canvas.h"
#include "state/pub_data.h"
#include "state/texts.h"
#include "state/windows/window_host.h"

#include "window_test_fixture.h"

namespace state {
namespace {

using engine::Color32;
using engine::GameObject;

// Pins the colour for each known level and how alpha is handled. A known level keeps its red,
// green and blue and takes the caller's alpha, so level 2 with alpha 188 gives {0, 66, 255, 188}.
// An unknown level ignores the alpha as well: level 7 with 188 must still give 255, 255, 255, 255.
// Level 7 is a gap inside the table, so a plain range check from 0 to 11 would not be enough.
TEST(ColourTableTest, LevelsGiveTheirColourAndEverythingElseOpaqueWhite) {
  struct Case {
    int level;
    int alpha;
    Color32 colour;
  };
  const Color32 white{255, 255, 255, 255};
  const Case cases[] = {
      {0, 255, {0, 255, 0, 255}},      {1, 255, {3, 123, 36, 255}},    {2, 255, {0, 66, 255, 255}},
      {3, 255, {255, 123, 0, 255}},    {4, 255, {255, 10, 0, 255}},    {5, 255, {255, 186, 180, 255}},
      {6, 255, {255, 255, 0, 255}},    {8, 255, {62, 147, 238, 255}},  {9, 255, {8, 75, 147, 255}},
      {10, 255, {77, 77, 77, 255}},    {11, 255, {181, 181, 181, 255}}, {2, 188, {0, 66, 255, 188}},
      {4, 0, {255, 10, 0, 0}},         {7, 188, white},                {7, 255, white},
      {-1, 255, white},                {-1, 10, white},                {12, 100, white},
      {1000, 255, white},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << " alpha " << c.alpha);
    // The call passes level first and alpha second. Both are ints, so swapped arguments would
    // compile, and only rows whose two numbers differ in effect would show it.
    EXPECT_EQ(PubData::GetColorByLevel(c.level, c.alpha), c.colour);
  }
}

// Lookup is by the whole key, with no trimming, case folding or prefix match. The near misses at
// the end of the table guard this: "ak " with a trailing space has no name, and "skill-s-skill041"
// has none although "skill-t-skill041" does. An unknown key gives an empty string, not the key
// itself.
TEST(AttributeNamesTest, EveryKeyHasItsNameAndOtherKeysNone) {
  const std::pair<const char*, const char*> cases[] = {
      {"hp", "气血"},       {"ak", "物理攻击"},     {"mak", "法术攻击"},    {"bk", "物理防御"},
      {"mbk", "法术防御"},  {"bob", "物理暴击"},    {"mbob", "法术暴击"},   {"hit", "物理命中"},
      {"mhit", "法术命中"}, {"miss", "物理闪避"},   {"mmiss", "法术闪避"},  {"nobk", "物理穿透"},
      {"nombk", "法术穿透"}, {"abs", "物理吸血"},   {"absm", "法术吸血"},   {"da", "物理连击"},
      {"mda", "技能连击"},  {"ms", "秒杀"},         {"fmr", "法闪回复"},    {"wmr", "物闪回复"},
      {"subhpn", "减敌怒气"}, {"hpnda", "受击怒气"}, {"addhpn", "吸取怒气"}, {"dd", "物理免伤"},
      {"dmd", "技能免伤"},  {"full", "初始满怒"},   {"hpn", "初始怒气"},    {"hpnadd", "出手怒气"},
      {"jshpn", "怒消减少"}, {"speed", "出手速度"},
      {"skill-s-skill010", "普度众生效果"},   {"skill-s-skill037", "真刃虬斩伤害"},
      {"skill-s-skill038", "真天罚伤害"},     {"skill-s-skill039", "真地狱烈焰伤害"},
      {"skill-s-skill040", "真毒泷恶雾伤害"}, {"skill-t-skill041", "嘲讽效果"},
      // Exact match only.
      {"AK", ""}, {"Hp", ""}, {"", ""}, {"ak ", ""}, {"skill-s-skill041", ""},
  };
  for (const auto& [key, name] : cases) EXPECT_EQ(PubData::Attr2Txt(key), name) << key;
}

// Two number-to-name tables with different defaults: an unknown role type gives "!", an unknown
// slot gives an empty string. The arrays are indexed by the number itself, so their first and last
// entries are the values just outside the named range. Role type 7 is a hole between 6 and 8 and
// must give the default too.
TEST(TypeAndSlotNamesTest, NamesByNumberWithDefaults) {
  const char* types[] = {"!", "战士", "射手", "法师", "辅助", "术士", "坦克", "!", "精英", "头目", "!"};
  for (int t = 0; t <= 10; ++t) EXPECT_EQ(PubData::GetRoleTypeString(t), types[t]) << t;
  EXPECT_EQ(PubData::GetRoleTypeString(-1), "!");

  const char* slots[] = {"", "头部", "上衣", "裤子", "肩部", "副手", "主手", "手套", "鞋子", "宠物", ""};
  for (int s = 0; s <= 10; ++s) EXPECT_EQ(PubData::GetEquipPoint(s), slots[s]) << s;
  EXPECT_EQ(PubData::GetEquipPoint(-3), "");
}

// The slot picks the attribute, and from slot 6 to 8 the role type picks between its physical and
// magical form. For the weapon slot, type 1 reads the physical attack and types 2 and 0 the
// magical one, so the magical form is the fallback and not tied to one type. Slots 0, 9 and 10
// have no main attribute and give two empty strings.
TEST(EquipMainAttrTest, NameAndValueBySlotAndRoleType) {
  // Each field gets a different number, so a value read from the wrong field cannot pass by
  // chance. Hit and miss are also chosen to show the format: 2 must come out as "2.00", while the
  // attack of 88.5 stays "88.5".
  EquipItem item;
  item.itemEquipHP = 1520;
  item.itemEquipAk = 88.5f;
  item.itemEquipMAk = 91;
  item.itemEquipBk = 40.25f;
  item.itemEquipMBk = 33;
  item.itemEquipHit = 2;
  item.itemEquipMHit = 3.5f;
  item.itemEquipMiss = 1.005f;
  item.itemEquipMMiss = 0.125f;
  struct Case {
    int slot;
    int roleType;
    const char* name;
    const char* value;
  };
  const Case cases[] = {
      {1, 1, "气血", "1520"},        {2, 1, "物理防御", "40.25"},  {3, 2, "物理防御", "40.25"},
      {4, 1, "法术防御", "33"},      {5, 2, "法术防御", "33"},     {6, 1, "物理攻击", "88.5"},
      {6, 2, "法术攻击", "91"},      {6, 0, "法术攻击", "91"},     {7, 1, "物理命中", "2.00"},
      {7, 2, "法术命中", "3.50"},    {8, 1, "物理闪避", "1.01"},   {8, 2, "法术闪避", "0.13"},
      {9, 1, "", ""},                {0, 1, "", ""},               {10, 2, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "slot " << c.slot << " role type " << c.roleType);
    // One item serves all rows. Only slot and role type change, which shows that the choice of
    // field depends on these two and not on which fields are filled.
    item.itemEquipType = c.slot;
    item.itemEquipRoleType = c.roleType;
    const auto [name, value] = PubData::GetEquipMainAttrTxt(item);
    EXPECT_EQ(name, c.name);
    EXPECT_EQ(value, c.value);
  }
}

TEST(NumberFormatTest, GeneralAndTwoDecimalForms) {
  // The general form keeps at most seven significant digits and drops trailing zeros. 1234567 has
  // exactly seven digits and stays plain; 12345678 has eight, so it is rounded to 1.234568 and
  // written with an exponent of at least two digits. One third stops at seven threes.
  const std::pair<float, const char*> general[] = {
      {30, "30"}, {0, "0"}, {3.5f, "3.5"}, {0.1f, "0.1"}, {0.045f, "0.045"}, {-12.75f, "-12.75"},
      {1234567, "1234567"}, {1.0f / 3, "0.3333333"}, {12345678, "1.234568E+07"},
  };
  for (const auto& [v, text] : general) EXPECT_EQ(GeneralNumber(v), text) << v;

  // Halves round away from zero on the decimal value a reader would see, not on the binary one.
  // The float 1.005f is really about 1.00499999, so printing it directly with two decimals would
  // give 1.00 instead of 1.01; 0.125f is exact and would become 0.12 under round-half-to-even. A
  // negative value that rounds to zero loses its sign, as -0.001 shows.
  const std::pair<float, const char*> two[] = {
      {3.5f, "3.50"},  {0, "0.00"},       {1.005f, "1.01"},  {0.125f, "0.13"},       {-2.345f, "-2.35"},
      {0.004f, "0.00"}, {0.005f, "0.01"}, {99.999f, "100.00"}, {12345.678f, "12345.68"}, {-0.001f, "0.00"},
  };
  for (const auto& [v, text] : two) EXPECT_EQ(TwoDecimals(v), text) << v;
}

// Adds nothing to the base; it gives these tests their own suite name while each one still starts
// with a new engine, canvas and window layer.
class TextWindowsTest : public WindowSceneTest {};

// All rows run in the same scene, and no window is closed between them. Finding exactly one
// Explain window after every row therefore also proves that each help text replaces the one before
// it instead of piling up.
TEST_F(TextWindowsTest, HelpOperationsOpenTheirExplanation) {
  struct Case {
    const char* name;
    // A plain function pointer is enough because the help operations are static and take no
    // arguments, so they can be bound directly to buttons or tables like this one.
    void (*open)();
    const char* title;
    const char* content;
  };
  // Titles and contents are compared in full, including the \r\n line ends, the spacing, the
  // numbering and the colour tag. Any change to a text in the program has to be made here too.
  const Case cases[] = {
      {"ShowPowerExplain", &PubData::ShowPowerExplain, "强化规则",
       "1. 放入一件装备 , 提升该装备的主属性\r\n2. 强化装备有概率失败 , 失败后退回到强化前\r\n3. 强化+4之前的成功概率是100% , +4开始逐级减少10%的概率\r\n4. 强化最高可以到+13 , 将大幅度增加装备的主属性\r\n5. 装备强化每次需要消耗金币或钻石\r\n6.钻石每次强化保底多2%的属性提升"},
      {"ShowMergeExplain", &PubData::ShowMergeExplain, "合成规则",
       "1. 放入两件相同等级的装备 , 获得一件随机的装备\r\n2. 合成装备品质(绿,蓝,橙,红)在两件装备品质中随机获得\r\n3. 合成装备的强化等级在两件装备的强化等级之间随机\r\n4. 有几率合成等级更高阶的装备\r\n5. 套装与套装合成一定获得套装\r\n6. 同部位合成一定获得该部位\r\n7. 相同装备合成一定获得该装备\r\n8. 重生套装只能通过合成获得\r\n9. 两件黄色装备有概率合成红色装备,钻石合成红装概率更高"},
      {"ShowRestExplain", &PubData::ShowRestExplain, "重铸规则",
       "1. 放入一件装备 , 重新随机该装备已有基础属性的值\r\n2. 基础属性包括 生命 / 物理攻击 / 法术攻击 / 物理防御 / 法术防御\r\n3. 每次重铸都需要消耗一定的钻石数量\r\n4. 装备基础属性当前值和最大值通过右图识别\r\n5. 每次重铸随机获得当前装备的所有已有基础属性值\r\n6. 重铸不影响已强化的属性值"},
      {"ShowUpLevelExplain", &PubData::ShowUpLevelExplain, "精炼规则",
       "1. 放入一件装备 , 提升该装备的品质\r\n2. 精炼装备将重新随机分配该装备的属性以及属性值\r\n3. 每次精炼都需要消耗一定的钻石数量\r\n4. 装备精炼不影响套装属性\r\n5. 装备橙色及红色后 , 无法再进行精炼\r\n6. 精炼将继承已有的强化等级 , 强化值随机获得"},
      {"ShowRest2Explain", &PubData::ShowRest2Explain, "淬炼规则",
       "1. 放入一件装备 , 重新随机该装备已有的极品属性的值\r\n2. 极品属性包括 物理暴击 / 法术暴击 / 物理穿透 / 法术穿透 / 物理命中 / 法术命中 / 物理闪避 / 法术闪避\r\n3. 每次重铸都需要消耗一定的钻石数量\r\n4. 装备极品属性的当前值和最大值通过右图识别\r\n5. 每次淬炼随机获得当前装备的所有已有极品属性值\r\n6. 装备淬炼不影响已强化的属性值"},
      {"ShowOpenExplain", &PubData::ShowOpenExplain, "开光规则",
       "1. 放入一件神话装备 , 随机增加一条神话属性\r\n2. 每件装备最多可以开光一次\r\n3. 每次开光都需要消耗较多的钻石\r\n4. 装备开光有概率获得相同神话属性\r\n5. 装备开光不影响已强化的属性值"},
      {"ShowEffExplain", &PubData::ShowEffExplain, "效果说明",
       "1. 连击-普通攻击后有概率再次发起攻击\r\n2. 秒杀-对战普通小怪时,当小怪气血低于50%时有概率对小怪进行秒杀\r\n3. 初始满怒-战斗开局时有概率获得100%怒气\r\n4. 受击怒气-挨打时获得的怒气点\r\n5. 攻击怒气-主动攻击时获得的怒气点\r\n6. 怒消减少-可以在怒气未达到100点时使用技能"},
      {"ShowSkillExplain", &PubData::ShowSkillExplain, "技能说明",
       "1. 地图中出现精英或头目的时候有概率掉落技能,宠物 ,江湖令和红装.\r\n2. 相同精英或头目只会掉落一次技能.\r\n3. 技能分为物理技能和法术技能 , 能适应的角色均可学习\r\n4. 每个角色最多同时可以学习3个技能,可以在遗忘已学习的技能进行调整.\r\n5 .遗忘后再学习的技能需要1级开始升级.\r\n6. 所有技能均通过使用次数才能进行升级\r\n6. 部分技能在达到一定条件时可以觉醒 ,觉醒技能拥有更高的伤害和辅助效果.\r\n7. 在人物-学院中可以调整技能.\r\n8. 在人物-技能中可以调整技能顺序"},
      {"ShowMapExplain", &PubData::ShowMapExplain, "地图说明",
       "1.地图中出现精英或头目的时候有概率掉落技能(无等级限制) .\r\n2. 相同精英或头目只会掉落一次技能,已经掉落技能的地图会打钩.\r\n3. 地图右上角有分页,可以切换到地图的其他页.\r\n4. 地图中出现精英或头目的时候有概率掉落宠物,江湖令和红装(与怪物相差10级内)"},
      {"ShowLuckExplain", &PubData::ShowLuckExplain, "抽奖说明",
       "1. 每天每参与20次战斗即将获得一次抽奖机会.\r\n2. 奖品内容包括金币 , 钻石 , 经验 , 宝箱.\r\n3. 每40级获得的金币 , 钻石 , 经验 将翻倍.\r\n4. 每天控制最大抽奖次数 , 次日0点重新登录后更新."},
      {"RoleAttrExplain", &PubData::RoleAttrExplain, "加点说明",
       "1. 角色每升一级将获得一定数量的点数 , 点数可以根据需要自行增减.\r\n2. 属性点可以通过重置来进行调整.\r\n3. 体格-影响气血和物理防御.\r\n4. 力量-影响物理攻击和物理防御.\r\n5. 精神-影响法术攻击和法术防御.\r\n6. 敏捷-影响物理闪避和攻击速度.\r\n7. 悟性-影响法术防御和法术闪避.\r\n\r\n战士推荐: 1体格+4力量\r\n射手推荐: 1体力+4敏捷\r\n法师推荐: 1体格+4精神\r\n辅助推荐: 1体格+3精神+1悟性\r\n术士推荐: 1体格+3精神+1敏捷\r\n坦克推荐: 3体格+1力量+1悟性"},
      {"NewPlayerExplain", &PubData::NewPlayerExplain, "新手帮助",
       "1. 出战位置更换: 在人物界面拖拽即可更换.\r\n2. 技能位置更换: 在人物->技能界面拖拽即可更换.\r\n3. 地图解锁: 队伍中最高等级的人物达到地图限制等级时 , 自动解锁下一个地图.\r\n<color=red>4. 技能来源: 所有含精英和头目的地图有概率掉落一个技能 , 已经掉落技能的地图右上角有标记.</color>\r\n5. 金币钻石来源: 登录,签到,抽奖,战斗,开图,离线,赛季结算.\r\n6. 装备来源: 签到,商店,黑市,赛季结算.\r\n7.技能说明1: 技能分为物理技能和法术技能 , 物理技能可以由战士,射手,坦克自由学习; 法术技能可以由法师,辅助,术士自由学习;8. 技能说明2: 每个角色最多学习3个技能 , 可以通过遗忘+学习来更换技能.\r\n9. 10级,20级,50级,签到分别有一次招募机会.\r\n10.更多攻略请加QQ群了解."},
      {"PKRawExplain", &PubData::PKRawExplain, "奖励说明",
       "1. 每周为一个赛季 , 每周日停止竞技并开放领取奖励.\r\n2. 新手榜: 1-60级 , 高手榜:61-99级 , 巅峰榜: 99级后\r\n\r\n赛季奖励物品: \r\n第1名 30万钻石 , 2件随等级红套装.\r\n第2名 25万钻石 , 2件随等级红套装.\r\n第3名 25万钻石 , 1件随等级红套装.\r\n4-5名 25万钻石 , 2件随等级红装.\r\n6-10名 20万钻石 , 2件随等级红装.\r\n11-20名 20万钻石 , 1件随等级红装.\r\n21-50名 18万钻石.\r\n51-100名 12万钻石.\r\n101-200名 8万钻石.\r\n200名后 5万钻石"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.open();
    engine::testing::RunFrames(1);
    EXPECT_EQ(engine::testing::WindowsUnder("BGMain"), std::vector<std::string>{"Explain(Clone)"});
    EXPECT_EQ(engine::testing::ReadText("BGMain/Explain(Clone)/BG/TitleTxt"), c.title);
    EXPECT_EQ(engine::testing::ReadText("BGMain/Explain(Clone)/BG/ContentTxt"), c.content);
  }
}

// Unlike the other help operations, this one opens a notice rather than an explanation. The "(30)"
// is the countdown that a notice adds to its title, still at its start after one frame.
TEST_F(TextWindowsTest, PsTitleExplainOpensAnEmptyNotice) {
  PubData::PsTitleExplain();
  engine::testing::RunFrames(1);
  EXPECT_EQ(engine::testing::WindowsUnder("BGMain"), std::vector<std::string>{"Notice(Clone)"});
  EXPECT_EQ(engine::testing::ReadText("BGMain/Notice(Clone)/BG/TitleTxt"), "温馨提示(30)");
  EXPECT_EQ(engine::testing::ReadText("BGMain/Notice(Clone)/BG/ContentTxt"), "");
}

TEST_F(TextWindowsTest, BattleCaptionColoursItsLabelsAndPlaysTheShow) {
  GameObject* panel = GameObject::Create("TXPanel", canvas);
  // A scale other than 1 makes the end of the show distinguishable: a show that finished at a
  // fixed 1, or stayed at its starting 1.1, would fail the later check for 2.
  panel->localScale = {2, 2, 2};
  auto* image = panel->AddComponent<engine::ui::Image>();
  auto* first = GameObject::Create("Txt1", panel)->AddComponent<engine::ui::Text>();
  auto* second = GameObject::Create("Txt2", panel)->AddComponent<engine::ui::Text>();

  PubData::ShowTXTxt(image, first, second, "暴", "击", 5);
  EXPECT_EQ(first->text, "暴");
  EXPECT_EQ(second->text, "击");
  // The same colour that the table gives for level 5, the last argument of the call above.
  const Color32 banner{255, 186, 180, 255};
  for (auto* label : {first, second}) {
    // Only red, green and blue are compared. The alpha belongs to the fade and is 0 at this
    // moment, so it is replaced by 255 before the comparison.
    Color32 shown = label->color.To32();
    EXPECT_EQ((Color32{shown.r, shown.g, shown.b, 255}), banner);
  }
  EXPECT_FLOAT_EQ(panel->localScale.x, 1.1f) << "the show starts at 1.1";
  EXPECT_FLOAT_EQ(first->color.a, 0);

  // Frames last 0.02 s, so 25 of them reach 0.5 s, where the labels are fully visible. The next 25
  // reach 1 s, where the panel is back at its own scale.
  engine::testing::RunFrames(25);
  EXPECT_FLOAT_EQ(first->color.a, 1);
  engine::testing::RunFrames(25);
  EXPECT_FLOAT_EQ(panel->localScale.x, 2) << "back to the panel's own scale after 1 s";
  EXPECT_FLOAT_EQ(first->go().localScale.x, 1);
  // This makes 76 frames in all, or 1.52 s. By then both the labels and the image have faded out,
  // so the panel is invisible though it still exists.
  engine::testing::RunFrames(26);
  EXPECT_FLOAT_EQ(first->color.a, 0);
  EXPECT_FLOAT_EQ(image->color.a, 0);

  // Shown again while a show runs: it returns to the own scale, not to a value half-way.
  PubData::ShowTXTxt(image, first, second, "连", "击", 4);
  // Ten frames are 0.2 s, well before the scale settles at 1 s, so the next call meets a panel
  // whose current scale is not its own. Taking that current scale as the target would leave the
  // panel at the wrong size.
  engine::testing::RunFrames(10);
  PubData::ShowTXTxt(image, first, second, "连", "击", 4);
  // Sixty frames are 1.2 s counted from the second call, enough for the restarted show to bring
  // the scale back to 2.
  engine::testing::RunFrames(60);
  EXPECT_FLOAT_EQ(panel->localScale.x, 2);
}

}  // namespace
}  // namespace state
