// The map nodes' scene content: the 39 places of a tier as data/maps.json describes them (compiled
// into the game with the map screen).
#pragma once

#include <string>
#include <vector>

namespace shell {

struct MapPlaceData {
  int mapID = 0;  // place 1 to 39
  std::vector<std::string> EnemyIDS;
  std::vector<int> enemyLevs;
  int boEnemys = 0;
  int eneType = 0;
  std::string attackBG;
};

// The places in place order, read once. A broken map file is a build fault: it is logged and the
// screen gets no places.
const std::vector<MapPlaceData>& MapPlaces();

// The text of data/maps.json as it was when the game was built.
extern const char* const kMapsJson;

}  // namespace shell
