// The notification-dot tree (building, sums, ignored nodes, callbacks) and the manager's badges.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/engine.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "state/red_point_const.h"
#include "state/red_point_manager.h"
#include "state/red_point_tree.h"

namespace state {
namespace {

// Counts the node itself plus everything below it, so a leaf gives 1 and the root gives the size
// of the whole tree.
int CountNodes(const RedPointNode& node) {
  int n = 1;
  for (const auto& [name, child] : node.dicChilds) n += CountNodes(*child);
  return n;
}

// A built tree whose every node (but the root, which takes none) logs "path=count" on callback.
class DotTreeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The nodes have to exist before callbacks are bound, because binding to a path without a node
    // has no effect.
    tree.InitRedPointTreeNode();
    for (const std::string& path : RedPointSystem::lstRedPointTreeList)
      tree.SetRedPointNodeCallBack(path, [this, path](RedPointNode& node) {
        // The path is captured by value, since the callback runs long after the loop that bound it
        // has ended.
        calls.push_back(path + "=" + std::to_string(node.pointNum));
      });
  }
  // FindNode gives null for an unknown path, so this may be used only with paths that are in the
  // tree.
  int Count(const char* path) const { return tree.FindNode(path)->pointNum; }
  // Root and node sums, which must agree with the leaves after any sequence of sets.
  void ExpectSumsConsistent(const RedPointNode& node) {
    // A leaf's count is set from outside and has no children to be compared with, so the check
    // ends here.
    if (node.dicChilds.empty()) return;
    int sum = 0;
    for (const auto& [name, child] : node.dicChilds) {
      // Going down first checks each subtree before its total is used in the sum of its parent.
      ExpectSumsConsistent(*child);
      sum += child->pointNum;
    }
    EXPECT_EQ(node.pointNum, sum) << node.nodeName;
  }

  RedPointSystem tree;
  // Holds the log in the order the callbacks ran, so a test can check the order as well as the
  // counts. Tests clear it to look at one step alone.
  std::vector<std::string> calls;
};

TEST_F(DotTreeTest, BuildsTheTwentyNineNodesOnceEvenWhenBuiltAgain) {
  EXPECT_EQ(RedPointSystem::lstRedPointTreeList.size(), 29u);
  EXPECT_EQ(RedPointSystem::lstRedPointTreeList.front(), "Main");
  EXPECT_EQ(CountNodes(*tree.mRootNode), 29);
  // Building a second time must neither add nodes nor lose the existing ones.
  tree.InitRedPointTreeNode();
  EXPECT_EQ(CountNodes(*tree.mRootNode), 29);
  const RedPointNode* edu = tree.FindNode(RedPointConst::role1_edu);
  ASSERT_NE(edu, nullptr);
  // A node's name is the last part of its path only, which is why the PK node below is found
  // through its full path but named without it.
  EXPECT_EQ(edu->nodeName, "Edu");
  EXPECT_EQ(edu->parent, tree.FindNode(RedPointConst::role1));
  EXPECT_EQ(tree.FindNode(RedPointConst::roles)->parent, tree.mRootNode.get());
  EXPECT_EQ(tree.FindNode(RedPointConst::acti4)->nodeName, "PK");
  EXPECT_EQ(tree.mRootNode->nodeName, "Main");
  EXPECT_EQ(tree.mRootNode->parent, nullptr);
}

// A change starts at the leaf and moves up, with each ancestor's callback running after its own
// sum is updated. The root takes no callback and never appears in the log, so its count is read
// directly.
TEST_F(DotTreeTest, ALeafCountReachesEveryAncestorLeafFirst) {
  tree.SetInvoke(RedPointConst::role1_attrs, 1);
  EXPECT_EQ(calls, (std::vector<std::string>{"Main.Roles.Role1.Attrs=1", "Main.Roles.Role1=1", "Main.Roles=1"}));
  EXPECT_EQ(tree.mRootNode->pointNum, 1);

  calls.clear();
  tree.SetInvoke(RedPointConst::role1_edu, 1);
  // Role1 now adds up two leaves, 1 + 1 = 2, and passes that sum on to Roles.
  EXPECT_EQ(calls, (std::vector<std::string>{"Main.Roles.Role1.Edu=1", "Main.Roles.Role1=2", "Main.Roles=2"}));
  EXPECT_EQ(tree.mRootNode->pointNum, 2);

  calls.clear();
  // This leaf is in another branch, so only the root combines the two: 2 from Roles and 3 from
  // Cores make 5. Roles doesn't change and must not log again.
  tree.SetInvoke(RedPointConst::acti2, 3);
  EXPECT_EQ(calls, (std::vector<std::string>{"Main.Cores.Actis.Limit=3", "Main.Cores.Actis=3", "Main.Cores=3"}));
  EXPECT_EQ(tree.mRootNode->pointNum, 5);
  ExpectSumsConsistent(*tree.mRootNode);
}

// A leaf's callback runs on each set, even with an equal count. An ancestor's runs only if its sum
// has changed, and here the sum of Modifys stays at 1.
TEST_F(DotTreeTest, TheSameCountAgainRunsOnlyTheLeafCallback) {
  tree.SetInvoke(RedPointConst::modify3, 1);
  calls.clear();
  tree.SetInvoke(RedPointConst::modify3, 1);
  EXPECT_EQ(calls, (std::vector<std::string>{"Main.Modifys.m3=1"}));
}

TEST_F(DotTreeTest, AnAncestorWhoseSumStaysRunsNoCallbackButItsParentsStillRecompute) {
  tree.SetInvoke(RedPointConst::role2_attrs, 2);
  // Leaves of different subtrees moved in opposite ways: Roles sums 2 + 0 + 1 = 3.
  tree.SetInvoke(RedPointConst::role3_attrs, 1);
  // The two sets above have logged their own callbacks, which must not mix with those of the next
  // step.
  calls.clear();
  // Role2 falls from 2 to 0, while the leaf under Role3 keeps its 1. Roles therefore goes from 3
  // to 1 and not to 0, and so does the root.
  tree.SetInvoke(RedPointConst::role2_attrs, 0);
  EXPECT_EQ(calls, (std::vector<std::string>{"Main.Roles.Role2.Attrs=0", "Main.Roles.Role2=0", "Main.Roles=1"}));
  EXPECT_EQ(Count(RedPointConst::role2), 0);
  EXPECT_EQ(tree.mRootNode->pointNum, 1);
}

// An inner node gets its count only from its children; a count set on it directly would break the
// sums. The other paths match no node: one lacks the Main prefix, one names a missing role, one
// goes on below a leaf, one is empty and one has an empty part in the middle.
TEST_F(DotTreeTest, InnerNodesTheRootAndUnknownPathsIgnoreCountsAndCallbacks) {
  const char* ignored[] = {"Main", "Main.Roles", "Main.Roles.Role1", "Main.Cores.Actis", "Roles",
                           "Main.Roles.Role7.Attrs", "Main.Roles.Role1.Attrs.Extra", "", "Main..Roles"};
  for (const char* path : ignored) {
    SCOPED_TRACE(path);
    tree.SetInvoke(path, 4);
    bool bound = false;
    tree.SetRedPointNodeCallBack(path, [&bound](RedPointNode&) { bound = true; });
    // The fixture has bound logging callbacks to the inner nodes, so an accepted count would show
    // up here.
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(bound);
  }
  EXPECT_EQ(tree.mRootNode->pointNum, 0);
  EXPECT_EQ(Count(RedPointConst::roles), 0);
  EXPECT_EQ(Count(RedPointConst::role1), 0);
}

// A node holds one callback, and binding again overwrites it. The callback of the parent is
// separate and still logs Main.Cores=1.
TEST_F(DotTreeTest, BindingAgainReplacesTheCallback) {
  std::vector<int> seen;
  tree.SetRedPointNodeCallBack(RedPointConst::core1, [&seen](RedPointNode& n) { seen.push_back(n.pointNum); });
  tree.SetInvoke(RedPointConst::core1, 1);
  EXPECT_EQ(seen, std::vector<int>{1});
  EXPECT_EQ(calls, (std::vector<std::string>{"Main.Cores=1"})) << "the old leaf callback is gone";
}

// A count that arrives before the tree is built is dropped, not kept for later, so the leaf starts
// at 0 once it exists.
TEST(DotTreeUnbuilt, CountsBeforeBuildingFindNoNode) {
  RedPointSystem tree;
  tree.SetInvoke(RedPointConst::role1_attrs, 1);
  EXPECT_EQ(tree.FindNode(RedPointConst::role1_attrs), nullptr);
  tree.InitRedPointTreeNode();
  EXPECT_EQ(tree.FindNode(RedPointConst::role1_attrs)->pointNum, 0);
}

// The manager in a scene with all 28 badges, each an image with its count label as child.
class DotManagerTest : public ::testing::Test {
 protected:
  using ImgField = engine::Ref<engine::ui::Image> RedPointManager::*;
  using NumField = engine::Ref<engine::ui::Text> RedPointManager::*;
  // Ties the name of a scene object to the manager's two fields for it, so one table can both
  // build the scene and drive the checks.
  struct Badge {
    const char* name;
    ImgField img;
    NumField num;
  };

  // The manager is added, but its start waits for the first engine step. Each test takes that step
  // itself, which leaves room to change badges or references beforehand.
  void SetUp() override {
    engine::Engine::Reset();
    root = engine::GameObject::Create("RedPoints");
    mgr = root->AddComponent<RedPointManager>();
    for (const Badge& b : kBadges) {
      auto* img = engine::GameObject::Create(b.name, root);
      mgr->*b.img = img->AddComponent<engine::ui::Image>();
      // The label's object has to be called Num and sit below the badge, because BadgeText finds
      // it by that path.
      mgr->*b.num = engine::GameObject::Create("Num", img)->AddComponent<engine::ui::Text>();
    }
  }
  void TearDown() override { engine::Engine::Reset(); }

  engine::GameObject* BadgeObject(const char* name) const { return root->FindChild(name); }
  // Neither lookup is checked for null, so the name must be one from kBadges.
  std::string BadgeText(const char* name) const {
    return root->FindChild(std::string(name) + "/Num")->GetComponent<engine::ui::Text>()->text;
  }

  // One badge for each tree node except the root: 18 leaves and 10 inner nodes.
  static constexpr Badge kBadges[] = {
      {"roles", &RedPointManager::rolesImg, &RedPointManager::rolesNum},
      {"role1", &RedPointManager::role1Img, &RedPointManager::role1Num},
      {"role2", &RedPointManager::role2Img, &RedPointManager::role2Num},
      {"role3", &RedPointManager::role3Img, &RedPointManager::role3Num},
      {"role4", &RedPointManager::role4Img, &RedPointManager::role4Num},
      {"role5", &RedPointManager::role5Img, &RedPointManager::role5Num},
      {"role6", &RedPointManager::role6Img, &RedPointManager::role6Num},
      {"role1Att", &RedPointManager::role1AttImg, &RedPointManager::role1AttNum},
      {"role2Att", &RedPointManager::role2AttImg, &RedPointManager::role2AttNum},
      {"role3Att", &RedPointManager::role3AttImg, &RedPointManager::role3AttNum},
      {"role4Att", &RedPointManager::role4AttImg, &RedPointManager::role4AttNum},
      {"role5Att", &RedPointManager::role5AttImg, &RedPointManager::role5AttNum},
      {"role6Att", &RedPointManager::role6AttImg, &RedPointManager::role6AttNum},
      {"role1Edu", &RedPointManager::role1EduImg, &RedPointManager::role1EduNum},
      {"modify", &RedPointManager::modifyImg, &RedPointManager::modifyNum},
      {"modify1", &RedPointManager::modify1Img, &RedPointManager::modify1Num},
      {"modify2", &RedPointManager::modify2Img, &RedPointManager::modify2Num},
      {"modify3", &RedPointManager::modify3Img, &RedPointManager::modify3Num},
      {"modify4", &RedPointManager::modify4Img, &RedPointManager::modify4Num},
      {"modify5", &RedPointManager::modify5Img, &RedPointManager::modify5Num},
      {"modify6", &RedPointManager::modify6Img, &RedPointManager::modify6Num},
      {"cores", &RedPointManager::coresImg, &RedPointManager::coresNum},
      {"core1", &RedPointManager::core1Img, &RedPointManager::core1Num},
      {"actis", &RedPointManager::actisImg, &RedPointManager::actisNum},
      {"acti1", &RedPointManager::acti1Img, &RedPointManager::acti1Num},
      {"acti2", &RedPointManager::acti2Img, &RedPointManager::acti2Num},
      {"acti3", &RedPointManager::acti3Img, &RedPointManager::acti3Num},
      {"acti4", &RedPointManager::acti4Img, &RedPointManager::acti4Num},
  };

  engine::GameObject* root = nullptr;
  RedPointManager* mgr = nullptr;
};

// The leaf comes first because its name also labels the case in a failure message.
struct SetterCase {
  void (RedPointManager::*setter)(int);
  std::vector<const char*> badges;  // the leaf's badge, then its ancestors'
};

TEST_F(DotManagerTest, EverySetterShowsItsLeafAndAncestorBadgesAndHidesThemAtZero) {
  // The first step starts the manager, which builds the tree, binds the badges and sets the static
  // instance. Counts set before it would be lost.
  engine::Engine::Get().Step();
  ASSERT_EQ(RedPointManager::pd, mgr);
  const SetterCase cases[] = {
      {&RedPointManager::Role1AddAttr, {"role1Att", "role1", "roles"}},
      {&RedPointManager::Role2AddAttr, {"role2Att", "role2", "roles"}},
      {&RedPointManager::Role3AddAttr, {"role3Att", "role3", "roles"}},
      {&RedPointManager::Role4AddAttr, {"role4Att", "role4", "roles"}},
      {&RedPointManager::Role5AddAttr, {"role5Att", "role5", "roles"}},
      {&RedPointManager::Role6AddAttr, {"role6Att", "role6", "roles"}},
      {&RedPointManager::Role1AddEdu, {"role1Edu", "role1", "roles"}},
      {&RedPointManager::Modify1Add, {"modify1", "modify"}},
      {&RedPointManager::Modify2Add, {"modify2", "modify"}},
      {&RedPointManager::Modify3Add, {"modify3", "modify"}},
      {&RedPointManager::Modify4Add, {"modify4", "modify"}},
      {&RedPointManager::Modify5Add, {"modify5", "modify"}},
      {&RedPointManager::Modify6Add, {"modify6", "modify"}},
      {&RedPointManager::Core1Add, {"core1", "cores"}},
      {&RedPointManager::Acti1Add, {"acti1", "actis", "cores"}},
      {&RedPointManager::Acti2Add, {"acti2", "actis", "cores"}},
      {&RedPointManager::Acti3Add, {"acti3", "actis", "cores"}},
      {&RedPointManager::Acti4Add, {"acti4", "actis", "cores"}},
  };
  for (const SetterCase& c : cases) {
    SCOPED_TRACE(c.badges.front());
    // Each case ends by setting its leaf back to 0, so this is the only count in the tree and the
    // ancestors' sums are 3 as well.
    std::invoke(c.setter, *mgr, 3);
    for (const char* badge : c.badges) {
      EXPECT_TRUE(BadgeObject(badge)->activeSelf()) << badge;
      EXPECT_EQ(BadgeText(badge), "3") << badge;
    }
    int showingThree = 0;
    // Goes through all the badges, so a setter wired to the wrong leaf, or a count left over from
    // an earlier case, would be caught.
    for (const Badge& b : kBadges) showingThree += BadgeText(b.name) == "3" ? 1 : 0;
    EXPECT_EQ(showingThree, static_cast<int>(c.badges.size())) << "no other badge changed";
    // Zero hides the badge, but its label is still updated to 0 rather than left at 3.
    std::invoke(c.setter, *mgr, 0);
    for (const char* badge : c.badges) {
      EXPECT_FALSE(BadgeObject(badge)->activeSelf()) << badge;
      EXPECT_EQ(BadgeText(badge), "0") << badge;
    }
  }
}

TEST_F(DotManagerTest, InnerBadgesShowTheSumOfTheirLeaves) {
  engine::Engine::Get().Step();
  mgr->Role1AddAttr(1);
  mgr->Role1AddEdu(1);
  EXPECT_EQ(BadgeText("role1"), "2");
  EXPECT_EQ(BadgeText("roles"), "2");
  mgr->Role2AddAttr(1);
  EXPECT_EQ(BadgeText("roles"), "3");
  // Takes one of the two counts under role1 away. The sum drops from 2 to 1, so the role's badge
  // stays visible while the leaf's own badge is hidden.
  mgr->Role1AddAttr(0);
  EXPECT_EQ(BadgeText("role1"), "1");
  EXPECT_TRUE(BadgeObject("role1")->activeSelf());
  EXPECT_FALSE(BadgeObject("role1Att")->activeSelf());
}

TEST_F(DotManagerTest, BadgesKeepTheSceneVisibilityUntilTheirFirstCountAndCountsBeforeStartAreDropped) {
  // One badge is set visible and one hidden, so a start that forced either state on all badges
  // would fail.
  BadgeObject("core1")->SetActive(true);
  BadgeObject("acti1")->SetActive(false);
  mgr->Core1Add(1);  // before Start: the tree is not built yet
  engine::Engine::Get().Step();
  EXPECT_TRUE(BadgeObject("core1")->activeSelf());
  // The label was never written. An empty text, unlike 0, shows that no callback ran for this
  // badge at all.
  EXPECT_EQ(BadgeText("core1"), "");
  EXPECT_EQ(mgr->dotTree->FindNode(RedPointConst::core1)->pointNum, 0);
  EXPECT_FALSE(BadgeObject("acti1")->activeSelf());
}

TEST_F(DotManagerTest, ABadgePairLeftEmptyIsSkipped) {
  // Both references are cleared before the step that starts the manager, so binding as well as
  // counting has to cope with the missing pair.
  mgr->core1Img = nullptr;
  mgr->core1Num = nullptr;
  engine::Engine::Get().Step();
  mgr->Core1Add(1);
  // The leaf has no badge, but its count still goes up the tree and shows on the parent's badge.
  EXPECT_EQ(BadgeText("cores"), "1");
}

TEST_F(DotManagerTest, ASecondManagerDestroysItselfAndTheFirstStaysInCharge) {
  auto* other = engine::GameObject::Create("OtherDots");
  // This manager is created later and starts after the first, so it finds the static instance
  // already taken.
  other->AddComponent<RedPointManager>();
  engine::Engine::Get().Step();
  EXPECT_EQ(RedPointManager::pd, mgr);
  // The whole game object has to be gone, not just the component on it.
  EXPECT_EQ(engine::GameObject::Find("OtherDots"), nullptr);
  mgr->Acti4Add(1);
  EXPECT_EQ(BadgeText("acti4"), "1");
  // When the manager in charge goes, it has to clear the static pointer, or pd would point to a
  // destroyed component. The badges go with root, so the badge helpers can't be used after this.
  engine::GameObject::Destroy(root);
  engine::Engine::Get().Step();
  EXPECT_EQ(RedPointManager::pd, nullptr);
}

}  // namespace
}  // namespace state
