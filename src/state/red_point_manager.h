// RedPointManager: the main scene's notification dots, its badges and one setter per leaf.
#pragma once

#include <memory>

#include "engine/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "state/red_point_tree.h"

namespace state {

// Scene singleton. The scene sets the badge pairs (an image shown while the count is above 0 and
// a label with the count); a pair left empty belongs to a screen not built and is skipped.
class RedPointManager : public engine::Component {
 public:
  // Cleared when the manager is destroyed and by an engine reset.
  static inline RedPointManager* pd = nullptr;

  // Decides which instance is the singleton. A later copy destroys its game object and never gets
  // a tree, so code should reach the manager through pd rather than a reference to some instance.
  void Awake() override;
  // Needs the tree made in Awake, and does nothing on an instance that is not pd. Badge references
  // are read when a callback runs, not here, so one assigned later still takes effect at the next
  // callback.
  void Start() override;
  // Releases pd only if this instance holds it, so the end of a rejected copy leaves the running
  // manager reachable.
  void OnDestroy() override;

  // Setters: each sets one leaf of the tree. Ignored until the manager has started.
  void Role1AddAttr(int count);
  // Role2 to Role6 have this one leaf each, while Role1 also has Role1AddEdu.
  void Role2AddAttr(int count);
  void Role3AddAttr(int count);
  void Role4AddAttr(int count);
  void Role5AddAttr(int count);
  void Role6AddAttr(int count);
  void Role1AddEdu(int count);
  // The six Modify setters address leaves "m1" to "m6" under "Main.Modifys"; the branch itself
  // cannot be set from here.
  void Modify1Add(int count);
  void Modify2Add(int count);
  void Modify3Add(int count);
  void Modify4Add(int count);
  void Modify5Add(int count);
  void Modify6Add(int count);
  // This leaf sits directly under Cores, whereas the Acti leaves sit under the Actis branch within
  // it.
  void Core1Add(int count);
  // Also reached through PubData::ActiAdd; the next three serve LimitAdd, InfltAdd and PKAdd in
  // that order.
  void Acti1Add(int count);
  void Acti2Add(int count);
  void Acti3Add(int count);
  void Acti4Add(int count);

  // Badge callbacks, one per bound node.
  void RolesCallBack(RedPointNode& node);
  // Role1 to Role6 are branch nodes: no setter names them, so their badges change only when the
  // tree calls back.
  void Role1CallBack(RedPointNode& node);
  void Role2CallBack(RedPointNode& node);
  void Role3CallBack(RedPointNode& node);
  void Role4CallBack(RedPointNode& node);
  void Role5CallBack(RedPointNode& node);
  void Role6CallBack(RedPointNode& node);
  // These show the Attrs leaves on the AttImg and AttNum pairs, separate from the badge of the
  // hero's own node.
  void Role1AttrCallBack(RedPointNode& node);
  void Role2AttrCallBack(RedPointNode& node);
  void Role3AttrCallBack(RedPointNode& node);
  void Role4AttrCallBack(RedPointNode& node);
  void Role5AttrCallBack(RedPointNode& node);
  void Role6AttrCallBack(RedPointNode& node);
  void Role1EduCallBack(RedPointNode& node);
  // A new callback also needs its bind line in Start, or the tree has no way to call it.
  void ModifysCallBack(RedPointNode& node);
  void Modify1CallBack(RedPointNode& node);
  void Modify2CallBack(RedPointNode& node);
  void Modify3CallBack(RedPointNode& node);
  void Modify4CallBack(RedPointNode& node);
  void Modify5CallBack(RedPointNode& node);
  void Modify6CallBack(RedPointNode& node);
  void CoresCallBack(RedPointNode& node);
  void Core1CallBack(RedPointNode& node);
  // Serves the branch above the four Acti leaves, and has its own badge pair.
  void ActisCallBack(RedPointNode& node);
  void Acti1CallBack(RedPointNode& node);
  void Acti2CallBack(RedPointNode& node);
  void Acti3CallBack(RedPointNode& node);
  void Acti4CallBack(RedPointNode& node);

  // Made when the manager wakes, built when it starts.
  std::unique_ptr<RedPointSystem> dotTree;

  // Each image is paired with the label that follows it, and ShowBadge tests the two separately,
  // so either may be left unset.
  engine::Ref<engine::ui::Image> rolesImg;
  engine::Ref<engine::ui::Text> rolesNum;
  engine::Ref<engine::ui::Image> role1Img;
  engine::Ref<engine::ui::Text> role1Num;
  engine::Ref<engine::ui::Image> role2Img;
  engine::Ref<engine::ui::Text> role2Num;
  engine::Ref<engine::ui::Image> role3Img;
  engine::Ref<engine::ui::Text> role3Num;
  engine::Ref<engine::ui::Image> role4Img;
  engine::Ref<engine::ui::Text> role4Num;
  engine::Ref<engine::ui::Image> role5Img;
  engine::Ref<engine::ui::Text> role5Num;
  engine::Ref<engine::ui::Image> role6Img;
  engine::Ref<engine::ui::Text> role6Num;
  // A hero's Attrs badge is distinct from its node badge above, so one count can appear in two
  // places.
  engine::Ref<engine::ui::Image> role1AttImg;
  engine::Ref<engine::ui::Text> role1AttNum;
  engine::Ref<engine::ui::Image> role2AttImg;
  engine::Ref<engine::ui::Text> role2AttNum;
  engine::Ref<engine::ui::Image> role3AttImg;
  engine::Ref<engine::ui::Text> role3AttNum;
  engine::Ref<engine::ui::Image> role4AttImg;
  engine::Ref<engine::ui::Text> role4AttNum;
  engine::Ref<engine::ui::Image> role5AttImg;
  engine::Ref<engine::ui::Text> role5AttNum;
  engine::Ref<engine::ui::Image> role6AttImg;
  engine::Ref<engine::ui::Text> role6AttNum;
  engine::Ref<engine::ui::Image> role1EduImg;
  engine::Ref<engine::ui::Text> role1EduNum;
  // The pair for the whole Modifys branch; the numbered pairs after it belong to its leaves.
  engine::Ref<engine::ui::Image> modifyImg;
  engine::Ref<engine::ui::Text> modifyNum;
  engine::Ref<engine::ui::Image> modify1Img;
  engine::Ref<engine::ui::Text> modify1Num;
  engine::Ref<engine::ui::Image> modify2Img;
  engine::Ref<engine::ui::Text> modify2Num;
  engine::Ref<engine::ui::Image> modify3Img;
  engine::Ref<engine::ui::Text> modify3Num;
  engine::Ref<engine::ui::Image> modify4Img;
  engine::Ref<engine::ui::Text> modify4Num;
  engine::Ref<engine::ui::Image> modify5Img;
  engine::Ref<engine::ui::Text> modify5Num;
  engine::Ref<engine::ui::Image> modify6Img;
  engine::Ref<engine::ui::Text> modify6Num;
  engine::Ref<engine::ui::Image> coresImg;
  engine::Ref<engine::ui::Text> coresNum;
  engine::Ref<engine::ui::Image> core1Img;
  engine::Ref<engine::ui::Text> core1Num;
  // The pair for the Actis branch, itself nested under the node shown by coresImg.
  engine::Ref<engine::ui::Image> actisImg;
  engine::Ref<engine::ui::Text> actisNum;
  engine::Ref<engine::ui::Image> acti1Img;
  engine::Ref<engine::ui::Text> acti1Num;
  engine::Ref<engine::ui::Image> acti2Img;
  engine::Ref<engine::ui::Text> acti2Num;
  engine::Ref<engine::ui::Image> acti3Img;
  engine::Ref<engine::ui::Text> acti3Num;
  engine::Ref<engine::ui::Image> acti4Img;
  engine::Ref<engine::ui::Text> acti4Num;

 private:
  // The single route from the setters to the tree, so the null check on dotTree is needed only
  // here. It takes a RedPointConst path.
  void Set(const char* path, int count);
};

}  // namespace state
