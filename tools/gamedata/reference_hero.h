// The numbers the generator sizes enemies and equipment by: the heroes' growth, the catalogue
// values of a basic piece, and the reference hero of a level (class table, points, equipment).
#pragma once

namespace gamedata {

// The heroes' growth factor at a level: the class tables' hp at that level over their level-1 hp
// (every class grows by the same rates, so one class stands for all).
double Growth(int level);


struct StatLine {
  double hp = 0, ak = 0, mak = 0, bk = 0, mbk = 0, hit = 0, mhit = 0, miss = 0, mmiss = 0;
};

// The catalogue values of a basic (non-set) piece: its slot's main attributes, unrounded.
StatLine BasicPiece(int equipLevel, int slot, bool physical);

// One class (1 warrior ... 6 tank) at a level, as a player who spends the points and wears the
// basic equipment of a level a little below its own would have it.
StatLine ReferenceHero(int heroClass, int level);

// What the enemies of a level face: the physical attack of the two physical damage dealers, the
// magic attack of the two casters, and the defences and health of all six classes, averaged.
struct ReferenceTeam {
  double physicalAttack = 0, magicAttack = 0, bk = 0, mbk = 0, hp = 0, miss = 0, mmiss = 0;
};
ReferenceTeam Reference(int level);

}  // namespace gamedata
