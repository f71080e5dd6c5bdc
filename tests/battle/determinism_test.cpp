// A battle is a function of the save, the seed and the data set: the same three give the same
// battle frame by frame, and the same tallies.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "battle_fixture.h"

namespace battle {
namespace {

using state::PubData;
using testing::MakeHero;

struct BattleRun {
  std::vector<std::uint64_t> frames;
  std::vector<std::string> tallies;
  bool won = false;
};

class Determinism : public testing::BattleScene {
 protected:
  static void Mix(std::uint64_t& h, std::uint64_t v) {
    for (int i = 0; i < 8; ++i) {
      h ^= (v >> (8 * i)) & 0xff;
      h *= 1099511628211ull;
    }
  }
  // Gauges, health and rage of every fighter in list order, and who acted, after each frame.
  static std::uint64_t Digest(const MainAttack& a) {
    std::uint64_t h = 14695981039346656037ull;
    for (const FighterList* side : {&a.playScs, &a.eneScs})
      for (const auto& ref : *side) {
        const Fighter* f = ref.get();
        if (!f) {
          Mix(h, 0xdead);
          continue;
        }
        Mix(h, std::bit_cast<std::uint32_t>(f->pce.currspeed));
        Mix(h, std::bit_cast<std::uint32_t>(f->pce.hp));
        Mix(h, std::bit_cast<std::uint32_t>(f->pce.hpn));
      }
    const Fighter* actor = a.lastFrame().actor;
    Mix(h, actor ? static_cast<std::uint64_t>(actor->point) + (actor->policy().side == FieldSide::Heroes ? 0 : 8) : 99);
    Mix(h, static_cast<std::uint64_t>(a.currIndexBo));
    return h;
  }
  BattleRun Battle(std::uint32_t seed) {
    engine::Random::InitState(seed);
    BuildScene({MakeHero("Player001", 16, {"SKILL002_1", "SKILL022_1"}), MakeHero("Player002", 16, {"SKILL004_1"}),
                MakeHero("Player003", 16, {"SKILL006_1", "SKILL009_1"}), MakeHero("Player004", 16, {"SKILL010_1"})});
    testing::MapSetUp s;
    s.enemies = {"Enemy004", "Enemy005", "Enemy006"};
    s.levels = {11, 12, 13};
    s.perWave = 4;
    s.waves = 3;
    s.rank = 1;
    Launch(s);
    BattleRun run;
    for (int frame = 0; frame < 50 * 600 && !attack().isAttackEnd; ++frame) {
      engine::Engine::Get().Step();
      run.frames.push_back(Digest(attack()));
    }
    for (const auto& [key, t] : *PubData::restAttack)
      run.tallies.push_back(key + " " + t.mrName.value_or("") + " " + std::to_string(t.attack) + " " +
                            std::to_string(t.hit) + " " + std::to_string(t.rehp));
    run.won = PubData::currPlayerSuccess;
    return run;
  }
};

TEST_F(Determinism, TheSameSaveSeedAndDataGiveTheSameBattle) {
  const BattleRun first = Battle(77);
  ASSERT_TRUE(attack().isAttackEnd);
  TearDown();
  SetUp();
  const BattleRun second = Battle(77);
  ASSERT_EQ(first.frames.size(), second.frames.size());
  for (std::size_t i = 0; i < first.frames.size(); ++i)
    ASSERT_EQ(first.frames[i], second.frames[i]) << "frame " << i + 1;
  EXPECT_EQ(first.tallies, second.tallies);
  EXPECT_EQ(first.won, second.won);
  EXPECT_GT(first.tallies.size(), 4u);

  // The digest sees the draws: another seed fights another battle.
  TearDown();
  SetUp();
  const BattleRun other = Battle(78);
  EXPECT_NE(first.frames, other.frames);
}

}  // namespace
}  // namespace battle
