// The two leaderboards kept by the game server: the arena's PKRank (players by the season's wins)
// and the ladder's SkyRank (players by their highest floor). Each asks for its list every time it
// is shown and fills its rows, the player's own rank, the ranking date and the bracket label of the
// player's best hero when the answer arrives. Their rows, and the row kind RankPanel that no board
// uses.
#pragma once

#include <string>

#include "engine/object.h"
#include "engine/ui/text.h"

namespace server {
class AnswerArray;
}
namespace state {
class PubData;
}

namespace battle {

class LeaderBoard : public engine::Component {
 public:
  engine::Ref<engine::GameObject> rankPanel;
  engine::Ref<engine::ui::Text> myRankTxt, timeTxt, rankLev;

  // Showing the board clears its rows and asks for the list.
  void OnEnable() override;
  // The server's list in its order, the own rank's text and the ranking's time text.
  void ShowRank(const server::AnswerArray& jarry, const std::string& mrank, const std::string& time);

  // What tells the two boards apart.
  struct Kind {
    const char* countMember;   // "pkWinCount" or "maxSkyLevel"
    const char* ownRankFront;  // "即时竞技排名: 第 " or "即时天梯排名: 第 "
    int lowTop;                // the highest level of "新手榜"
    int highTop;               // the highest level of "高手榜"
    void (*createRow)(engine::GameObject*, const std::string&, const std::string&, const std::string&);
    void (*request)();
  };

 protected:
  explicit LeaderBoard(const Kind& kind) : kind_(kind) {}

 private:
  const Kind& kind_;
};

class PKRank : public LeaderBoard {
 public:
  static inline PKRank* pd = nullptr;
  PKRank();
  void Awake() override;
  void OnDestroy() override;
};

class SkyRank : public LeaderBoard {
 public:
  static inline SkyRank* pd = nullptr;
  SkyRank();
  void Awake() override;
  void OnDestroy() override;
};

// The bracket label of a board for the player's highest hero level: "新手榜" up to lowTop, "高手榜"
// up to highTop, else "巅峰榜".
std::string RankBracket(int level, int lowTop, int highTop);
// The ranking date: the server's time text without its last two characters; a shorter text whole.
std::string RankDate(const std::string& time);

// One row of a board: its texts take the strings when the row starts.
class RankRow : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> NoTxt, nameTxt, countTxt, areaTxt;
  std::string no, rname, count, area;
  void Start() override;
};

class PKRankPanel : public RankRow {};
class SkyRankPanel : public RankRow {};

// A board row's template: rank, name, count and area in columns across a 680 x 56 row.
template <class Row>
engine::Template MakeRankRowTemplate();
extern template engine::Template MakeRankRowTemplate<PKRankPanel>();
extern template engine::Template MakeRankRowTemplate<SkyRankPanel>();
// The scene's two row templates on the state service.
void AttachRankTemplates(state::PubData& service);

class RankPanel : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> rankTxt, nameTxt, xcountTxt;
  std::string rank, rname, xcount;
  void Start() override;
};

}  // namespace battle
