// The main screen as the state rules see it: the free-chest binding, the two advert buffs' timers and
// the online-reward throttle. The main screen lives in a library above this one, so it registers
// itself here when its opening has run; until then (and in tests without it) `current` is null and
// the rules leave out the step that needs it.
#pragma once

namespace state {

class MainScreenLink {
 public:
  static inline MainScreenLink* current = nullptr;

  // Binds free chest 1, 2 or 3 of the level band (0: the band the scene opened with).
  virtual void SetChest1(int level) = 0;
  virtual void SetChest2(int level) = 0;
  virtual void SetChest3(int level) = 0;
  // Two more hours of the attack or the defence buff.
  virtual void SetGGTime() = 0;
  virtual void SetGGTime1() = 0;
  // The online-reward throttle: seconds left (-1 stopped), and the seconds it has counted down in
  // this run.
  virtual float DjTotalTime() const = 0;
  virtual float SdjTotalTime() const = 0;
  virtual void SetDjTotalTime(float seconds) = 0;

 protected:
  ~MainScreenLink() = default;
};

}  // namespace state
