// RedPointManager: waking as the scene's singleton, building and binding the dot tree, the leaf
// setters, the badge callbacks, and the state service's dot shortcuts onto them.
#include "state/red_point_manager.h"

#include <string>

#include "engine/engine.h"
#include "engine/log.h"
#include "state/pub_data.h"
#include "state/red_point_const.h"

namespace state {

namespace {

// Carries counts from game code to the badges on screen. A setter hands its leaf's path and count
// to Set, which passes them to the RedPointSystem; the callbacks bound in Start receive a node and
// end here, where its count becomes a label text and an image's visibility. Awake has to run
// before Start, and Start before any count can land. PubData's shortcuts enter by the same
// setters, finding the manager through the static pd.
void ShowBadge(const engine::Ref<engine::ui::Image>& img, const engine::Ref<engine::ui::Text>& num,
               const RedPointNode& node) {
  // The label is written even at 0, so it holds "0" while the image is hidden. Image and label are
  // tested separately, so a badge may have just one of them.
  if (num) num->text = std::to_string(node.pointNum);
  // The image's whole game object is switched, which takes its children with it. A count of 3
  // shows it; 0 or below hides it.
  if (img) img->go().SetActive(node.pointNum > 0);
}

}  // namespace

// Claims pd for the first manager to wake and gives it an empty tree; the nodes come in Start.
void RedPointManager::Awake() {
  // The comparison with this lets the current holder pass if it wakes again; only a second manager
  // is turned away.
  if (pd != nullptr && pd != this) {
    // Destroys the whole game object, not just this component. The early return leaves pd with the
    // first manager and this copy's dotTree null.
    engine::GameObject::Destroy(gameObject());
    return;
  }
  pd = this;
  dotTree = std::make_unique<RedPointSystem>();
}

// Builds the nodes and ties each one below the root to its badge callback.
void RedPointManager::Start() {
  // Stops a copy turned away in Awake from binding, as well as a manager whose tree was not made.
  if (pd != this || !dotTree) return;
  // Must come before the bindings, which look nodes up by path; until this call the tree holds
  // nothing but its root.
  dotTree->InitRedPointTreeNode();
  // Adapts a member function to the tree's callback form, so each line below needs only a path and
  // a method.
  auto bind = [this](const char* path, void (RedPointManager::*callback)(RedPointNode&)) {
    // The inner lambda outlives Start, so it copies the member pointer instead of referring to
    // bind's parameter. It keeps a raw this, which fits because the manager owns the tree that
    // stores it.
    dotTree->SetRedPointNodeCallBack(path, [this, callback](RedPointNode& node) { (this->*callback)(node); });
  };
  // Branch nodes are bound as well as leaves, so a parent such as roles has its own badge. A new
  // path needs a line here, or its count changes without any display.
  bind(RedPointConst::roles, &RedPointManager::RolesCallBack);
  bind(RedPointConst::role1, &RedPointManager::Role1CallBack);
  bind(RedPointConst::role1_attrs, &RedPointManager::Role1AttrCallBack);
  bind(RedPointConst::role1_edu, &RedPointManager::Role1EduCallBack);
  bind(RedPointConst::role2, &RedPointManager::Role2CallBack);
  bind(RedPointConst::role2_attrs, &RedPointManager::Role2AttrCallBack);
  bind(RedPointConst::role3, &RedPointManager::Role3CallBack);
  bind(RedPointConst::role3_attrs, &RedPointManager::Role3AttrCallBack);
  bind(RedPointConst::role4, &RedPointManager::Role4CallBack);
  bind(RedPointConst::role4_attrs, &RedPointManager::Role4AttrCallBack);
  bind(RedPointConst::role5, &RedPointManager::Role5CallBack);
  bind(RedPointConst::role5_attrs, &RedPointManager::Role5AttrCallBack);
  bind(RedPointConst::role6, &RedPointManager::Role6CallBack);
  bind(RedPointConst::role6_attrs, &RedPointManager::Role6AttrCallBack);
  bind(RedPointConst::modifys, &RedPointManager::ModifysCallBack);
  bind(RedPointConst::modify1, &RedPointManager::Modify1CallBack);
  bind(RedPointConst::modify2, &RedPointManager::Modify2CallBack);
  bind(RedPointConst::modify3, &RedPointManager::Modify3CallBack);
  bind(RedPointConst::modify4, &RedPointManager::Modify4CallBack);
  bind(RedPointConst::modify5, &RedPointManager::Modify5CallBack);
  bind(RedPointConst::modify6, &RedPointManager::Modify6CallBack);
  bind(RedPointConst::cores, &RedPointManager::CoresCallBack);
  bind(RedPointConst::core1, &RedPointManager::Core1CallBack);
  bind(RedPointConst::actis, &RedPointManager::ActisCallBack);
  bind(RedPointConst::acti1, &RedPointManager::Acti1CallBack);
  bind(RedPointConst::acti2, &RedPointManager::Acti2CallBack);
  bind(RedPointConst::acti3, &RedPointManager::Acti3CallBack);
  bind(RedPointConst::acti4, &RedPointManager::Acti4CallBack);
}

// Clearing pd makes later PubData shortcuts log a warning instead of calling into a destroyed
// manager.
void RedPointManager::OnDestroy() {
  // A copy that destroyed itself at waking never held pd.
  if (pd == this) pd = nullptr;
}

// Before Start the tree has only its root, so a count finds no node and is dropped.
void RedPointManager::Set(const char* path, int count) {
  // The tree is null before Awake and in a copy that was turned away; the count is then dropped
  // silently.
  if (dotTree) dotTree->SetInvoke(path, count);
}

// The setters pass count on unchanged and touch no badge themselves; display is left to the bound
// callbacks. Branch nodes such as roles and cores have no setter.
void RedPointManager::Role1AddAttr(int count) { Set(RedPointConst::role1_attrs, count); }
void RedPointManager::Role2AddAttr(int count) { Set(RedPointConst::role2_attrs, count); }
void RedPointManager::Role3AddAttr(int count) { Set(RedPointConst::role3_attrs, count); }
void RedPointManager::Role4AddAttr(int count) { Set(RedPointConst::role4_attrs, count); }
void RedPointManager::Role5AddAttr(int count) { Set(RedPointConst::role5_attrs, count); }
void RedPointManager::Role6AddAttr(int count) { Set(RedPointConst::role6_attrs, count); }
// Goes to a different leaf from Role1AddAttr, so the two counts for Role1 are kept apart.
void RedPointManager::Role1AddEdu(int count) { Set(RedPointConst::role1_edu, count); }
void RedPointManager::Modify1Add(int count) { Set(RedPointConst::modify1, count); }
void RedPointManager::Modify2Add(int count) { Set(RedPointConst::modify2, count); }
void RedPointManager::Modify3Add(int count) { Set(RedPointConst::modify3, count); }
void RedPointManager::Modify4Add(int count) { Set(RedPointConst::modify4, count); }
void RedPointManager::Modify5Add(int count) { Set(RedPointConst::modify5, count); }
void RedPointManager::Modify6Add(int count) { Set(RedPointConst::modify6, count); }
void RedPointManager::Core1Add(int count) { Set(RedPointConst::core1, count); }
void RedPointManager::Acti1Add(int count) { Set(RedPointConst::acti1, count); }
void RedPointManager::Acti2Add(int count) { Set(RedPointConst::acti2, count); }
void RedPointManager::Acti3Add(int count) { Set(RedPointConst::acti3, count); }
void RedPointManager::Acti4Add(int count) { Set(RedPointConst::acti4, count); }

// The callbacks differ only in the badge pair they choose. They read the node and leave it
// unchanged, so showing a count cannot alter the tree.
void RedPointManager::RolesCallBack(RedPointNode& node) { ShowBadge(rolesImg, rolesNum, node); }
void RedPointManager::Role1CallBack(RedPointNode& node) { ShowBadge(role1Img, role1Num, node); }
void RedPointManager::Role2CallBack(RedPointNode& node) { ShowBadge(role2Img, role2Num, node); }
void RedPointManager::Role3CallBack(RedPointNode& node) { ShowBadge(role3Img, role3Num, node); }
void RedPointManager::Role4CallBack(RedPointNode& node) { ShowBadge(role4Img, role4Num, node); }
void RedPointManager::Role5CallBack(RedPointNode& node) { ShowBadge(role5Img, role5Num, node); }
void RedPointManager::Role6CallBack(RedPointNode& node) { ShowBadge(role6Img, role6Num, node); }
void RedPointManager::Role1AttrCallBack(RedPointNode& node) { ShowBadge(role1AttImg, role1AttNum, node); }
void RedPointManager::Role2AttrCallBack(RedPointNode& node) { ShowBadge(role2AttImg, role2AttNum, node); }
void RedPointManager::Role3AttrCallBack(RedPointNode& node) { ShowBadge(role3AttImg, role3AttNum, node); }
void RedPointManager::Role4AttrCallBack(RedPointNode& node) { ShowBadge(role4AttImg, role4AttNum, node); }
void RedPointManager::Role5AttrCallBack(RedPointNode& node) { ShowBadge(role5AttImg, role5AttNum, node); }
void RedPointManager::Role6AttrCallBack(RedPointNode& node) { ShowBadge(role6AttImg, role6AttNum, node); }
void RedPointManager::Role1EduCallBack(RedPointNode& node) { ShowBadge(role1EduImg, role1EduNum, node); }
// The branch's pair is modifyImg and modifyNum, without a digit; modify1Img belongs to the first
// leaf.
void RedPointManager::ModifysCallBack(RedPointNode& node) { ShowBadge(modifyImg, modifyNum, node); }
void RedPointManager::Modify1CallBack(RedPointNode& node) { ShowBadge(modify1Img, modify1Num, node); }
void RedPointManager::Modify2CallBack(RedPointNode& node) { ShowBadge(modify2Img, modify2Num, node); }
void RedPointManager::Modify3CallBack(RedPointNode& node) { ShowBadge(modify3Img, modify3Num, node); }
void RedPointManager::Modify4CallBack(RedPointNode& node) { ShowBadge(modify4Img, modify4Num, node); }
void RedPointManager::Modify5CallBack(RedPointNode& node) { ShowBadge(modify5Img, modify5Num, node); }
void RedPointManager::Modify6CallBack(RedPointNode& node) { ShowBadge(modify6Img, modify6Num, node); }
void RedPointManager::CoresCallBack(RedPointNode& node) { ShowBadge(coresImg, coresNum, node); }
void RedPointManager::Core1CallBack(RedPointNode& node) { ShowBadge(core1Img, core1Num, node); }
void RedPointManager::ActisCallBack(RedPointNode& node) { ShowBadge(actisImg, actisNum, node); }
void RedPointManager::Acti1CallBack(RedPointNode& node) { ShowBadge(acti1Img, acti1Num, node); }
void RedPointManager::Acti2CallBack(RedPointNode& node) { ShowBadge(acti2Img, acti2Num, node); }
void RedPointManager::Acti3CallBack(RedPointNode& node) { ShowBadge(acti3Img, acti3Num, node); }
void RedPointManager::Acti4CallBack(RedPointNode& node) { ShowBadge(acti4Img, acti4Num, node); }

namespace {

// The shortcuts of the state service reach the dots only once the main scene's manager runs.
RedPointManager* Dots(const char* shortcut) {
  // Covers only the time without a manager. Between Awake and Start pd is already set, so a count
  // is lost with no warning.
  if (RedPointManager::pd == nullptr)
    engine::Log::Warning(std::string("no notification-dot manager yet; PubData::") + shortcut + " sets nothing");
  // May be null, so each shortcut tests the result before calling a setter.
  return RedPointManager::pd;
}

}  // namespace

// Reaches the "Main.Cores.AddRole" leaf, not the Cores branch above it.
void PubData::CoreAdd(int count) {
  if (auto* dots = Dots("CoreAdd")) dots->Core1Add(count);
}
// Sets the first leaf, "Main.Cores.Actis.Raws", not the Actis branch that the name suggests.
void PubData::ActiAdd(int count) {
  if (auto* dots = Dots("ActiAdd")) dots->Acti1Add(count);
}
// Maps to acti2, whose path ends in "Limit". The numbered setters do not show this, so keep the
// pairing in step with RedPointConst.
void PubData::LimitAdd(int count) {
  if (auto* dots = Dots("LimitAdd")) dots->Acti2Add(count);
}
void PubData::InfltAdd(int count) {
  if (auto* dots = Dots("InfltAdd")) dots->Acti3Add(count);
}
// The argument is the new count for the "PK" leaf; passing 0 is how a caller clears it.
void PubData::PKAdd(int count) {
  if (auto* dots = Dots("PKAdd")) dots->Acti4Add(count);
}

}  // namespace state
