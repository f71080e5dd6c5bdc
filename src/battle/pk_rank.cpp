// The leaderboards: showing, the answer's rows and texts, the brackets and the row factories.
#include "battle/pk_rank.h"

#include "engine/log.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/rich_text.h"
#include "server/answer_reader.h"
#include "server/net_work_utils.h"
#include "state/pub_data.h"
#include "state/windows/window_layout.h"

namespace battle {
namespace {

using engine::Color;
using engine::GameObject;
using state::PubData;
namespace layout = state::layout;
namespace ui = engine::ui;

// A row made from the state service's template at the container, with its strings.
template <class Row>
void CreateRow(const engine::Template& rowTemplate, GameObject* container, const std::string& rank,
               const std::string& name, const std::string& count) {
  // A board without its row container gets no rows; the call is simply dropped.
  if (!container) return;
  GameObject* o = GameObject::Instantiate(rowTemplate, container);
  o->localScale = {1, 1, 1};
  auto* row = o->GetComponent<Row>();
  if (!row) {
    engine::Log::Error("the leaderboard row template has no row component");
    return;
  }
  // The strings are only stored here. RankRow::Start copies them into the texts, so they must be
  // set before the row starts.
  row->no = rank;
  row->rname = name;
  row->count = count;
  // The same for every row; the server's entry is not asked for an area.
  row->area = "中国";
}

// Both boards pass their own client method as a member pointer, so the check for a client and the
// handling of failures exist once.
void Request(void (server::NetWorkUtils::*starter)(const state::Form&), const char* name) {
  if (!server::NetWorkUtils::pd) {
    engine::Log::Error(std::string(name) + ": this scene has no server client");
    return;
  }
  // A failure while the form is built or the request is started ends in the log instead of leaving
  // OnEnable. The board then stays empty, because its old rows are already cleared.
  try {
    (server::NetWorkUtils::pd->*starter)(PubData::GetPlayerEntity2Dic());
  } catch (const std::exception& e) {
    engine::Log::Error(std::string(name) + ": the ranking was not asked for: " + e.what());
  }
}

// LeaderBoard keeps a reference to its Kind, so both must have static lifetime. The lambdas
// capture nothing, which lets them convert to the plain function pointers of the struct.
const LeaderBoard::Kind kArena{
    "pkWinCount",
    "即时竞技排名: 第 ",
    60,
    99,
    [](GameObject* c, const std::string& r, const std::string& n, const std::string& k) { PubData::CreatePKRank(c, r, n, k); },
    [] { Request(&server::NetWorkUtils::GetPKRank, "GetPKRank"); },
};
// The upper limit is one higher than the arena's: a level 100 hero is still in "高手榜" here, but
// already in "巅峰榜" there.
const LeaderBoard::Kind kLadder{
    "maxSkyLevel",
    "即时天梯排名: 第 ",
    60,
    100,
    [](GameObject* c, const std::string& r, const std::string& n, const std::string& k) { PubData::CreateSkyRank(c, r, n, k); },
    [] { Request(&server::NetWorkUtils::GetSkyRank, "GetSkyRank"); },
};

// The first instance keeps the pointer. A second one is destroyed and gets false, while a repeated
// call by the holder changes nothing.
template <class T>
bool TakeSingleton(T* self, T*& pd) {
  if (pd && pd != self) {
    GameObject::Destroy(self);
    return false;
  }
  pd = self;
  return true;
}

}  // namespace

// Both limits are inclusive. With the arena's 60 and 99, level 60 gives "新手榜", 61 and 99 give
// "高手榜", and 100 gives "巅峰榜".
std::string RankBracket(int level, int lowTop, int highTop) {
  if (level <= lowTop) return "新手榜";
  if (level <= highTop) return "高手榜";
  return "巅峰榜";
}

std::string RankDate(const std::string& time) {
  // A text of fewer than two characters would leave nothing to cut; it is shown as it came.
  if (time.size() < 2) return time;
  // Counted in bytes: a text of 21 keeps its first 19, and one of exactly 2 becomes empty.
  return time.substr(0, time.size() - 2);
}

void LeaderBoard::OnEnable() {
  // ShowRank only appends, so the rows of the last showing must go before a new answer can arrive.
  PubData::ClearItem(rankPanel.get());
  kind_.request();
}

void LeaderBoard::ShowRank(const server::AnswerArray& jarry, const std::string& mrank, const std::string& time) {
  for (std::size_t i = 0; i < jarry.size(); ++i) {
    // Rows keep the order of the array, and the rank shown is the entry's own "rid", not the index
    // i.
    const server::AnswerObject entry = jarry.Object(i);
    kind_.createRow(rankPanel.get(), entry.Text("rid"), entry.Text("userName"), entry.Text(kind_.countMember));
  }
  // Done once after the loop, when all rows of the answer are in the container.
  if (GameObject* rows = rankPanel.get()) PubData::AutoGridLayoutSize(rows->GetComponent<engine::ui::GridLayout>());
  if (myRankTxt) myRankTxt->text = kind_.ownRankFront + mrank + " 名";
  if (timeTxt) timeTxt->text = "排名日期:" + RankDate(time);
  // The bracket comes from the local player's highest level, not from the answer.
  if (rankLev) rankLev->text = RankBracket(PubData::GetMaxLevel(), kind_.lowTop, kind_.highTop);
}

PKRank::PKRank() : LeaderBoard(kArena) {}

void PKRank::Awake() { TakeSingleton(this, pd); }

void PKRank::OnDestroy() {
  // A refused duplicate is destroyed too; the comparison keeps it from clearing the pointer of the
  // board that stays.
  if (pd == this) pd = nullptr;
}

SkyRank::SkyRank() : LeaderBoard(kLadder) {}

void SkyRank::Awake() { TakeSingleton(this, pd); }

void SkyRank::OnDestroy() {
  if (pd == this) pd = nullptr;
}

void RankRow::Start() {
  // The name is the one text escaped, so characters that look like rich text tags are shown as
  // written instead of being applied.
  if (nameTxt) nameTxt->text = engine::ui::EscapeRichText(rname);
  if (NoTxt) NoTxt->text = no;
  if (countTxt) countTxt->text = count;
  if (areaTxt) areaTxt->text = area;
}

template <class Row>
engine::Template MakeRankRowTemplate() {
  // The builder captures nothing, so the template can outlive this call. The column helper holds
  // root by reference and is used only while the row is being built.
  return {"RankRow", [](GameObject& root) {
            root.sizeDelta = {680, 56};
            layout::Fill(&root, Color{1, 1, 1, 0.55f}, false);
            auto* row = root.AddComponent<Row>();
            const auto column = [&root](const char* name, float width, float x, int fontSize) {
              return layout::Label(root, name, {width, 56}, {x, 0}, fontSize, ui::TextAnchor::MiddleCenter,
                                   layout::kDark);
            };
            // The offsets make the columns touch without overlapping. Measured from the row's
            // middle they span -340 to -240, -240 to 30, 30 to 180 and 180 to 330, inside a row
            // reaching from -340 to 340. Widening one means moving its neighbours.
            row->NoTxt = column("NoTxt", 100, -290, 24);
            // Names run to twelve characters.
            row->nameTxt = column("nameTxt", 270, -105, 22);
            row->countTxt = column("countTxt", 150, 105, 24);
            row->areaTxt = column("areaTxt", 150, 255, 24);
          }};
}

// The template's body is visible only in this file, so each row type needs its instantiation here
// to match the extern declaration in the header.
template engine::Template MakeRankRowTemplate<PKRankPanel>();
template engine::Template MakeRankRowTemplate<SkyRankPanel>();

void AttachRankTemplates(state::PubData& service) {
  service.pkRankPanelTemplate = MakeRankRowTemplate<PKRankPanel>();
  service.skyRankPanelTemplate = MakeRankRowTemplate<SkyRankPanel>();
}

void RankPanel::Start() {
  if (rankTxt) rankTxt->text = rank;
  if (nameTxt) nameTxt->text = engine::ui::EscapeRichText(rname);
  if (xcountTxt) xcountTxt->text = xcount;
}

}  // namespace battle

namespace state {

// The scene's templates when the service has them, else the built-in ones (a test scene).
void PubData::CreatePKRank(engine::GameObject* container, const std::string& rank, const std::string& name,
                           const std::string& count) {
  // The service is tested before its template, so a row can be made without a service as well as
  // with one whose template was never attached.
  const engine::Template row =
      pd && pd->pkRankPanelTemplate ? pd->pkRankPanelTemplate : battle::MakeRankRowTemplate<battle::PKRankPanel>();
  battle::CreateRow<battle::PKRankPanel>(row, container, rank, name, count);
}

void PubData::CreateSkyRank(engine::GameObject* container, const std::string& rank, const std::string& name,
                            const std::string& count) {
  const engine::Template row =
      pd && pd->skyRankPanelTemplate ? pd->skyRankPanelTemplate : battle::MakeRankRowTemplate<battle::SkyRankPanel>();
  battle::CreateRow<battle::SkyRankPanel>(row, container, rank, name, count);
}

}  // namespace state
