// The notification-dot tree: building it from the path list, finding nodes, counts and sums.
#include "state/red_point_tree.h"

#include "state/red_point_const.h"
#include "state/split.h"

namespace state {

const std::vector<std::string> RedPointSystem::lstRedPointTreeList = {
    RedPointConst::main,        RedPointConst::roles,       RedPointConst::role1,
    RedPointConst::role1_attrs, RedPointConst::role2,       RedPointConst::role2_attrs,
    RedPointConst::role3,       RedPointConst::role3_attrs, RedPointConst::role4,
    RedPointConst::role4_attrs, RedPointConst::role5,       RedPointConst::role5_attrs,
    RedPointConst::role6,       RedPointConst::role6_attrs, RedPointConst::role1_edu,
    RedPointConst::modifys,     RedPointConst::modify1,     RedPointConst::modify2,
    RedPointConst::modify3,     RedPointConst::modify4,     RedPointConst::modify5,
    RedPointConst::modify6,     RedPointConst::cores,       RedPointConst::core1,
    RedPointConst::actis,       RedPointConst::acti1,       RedPointConst::acti2,
    RedPointConst::acti3,       RedPointConst::acti4,
};

RedPointSystem::RedPointSystem() : mRootNode(std::make_unique<RedPointNode>(RedPointConst::main)) {}

void RedPointSystem::InitRedPointTreeNode() {
  for (const std::string& path : lstRedPointTreeList) {
    const auto segments = Split(path, ".");
    RedPointNode* node = mRootNode.get();
    // The first segment names the root.
    for (std::size_t i = 1; i < segments.size(); ++i) {
      auto it = node->dicChilds.find(segments[i]);
      if (it == node->dicChilds.end()) {
        std::string name(segments[i]);
        it = node->dicChilds.emplace(name, std::make_unique<RedPointNode>(name, node)).first;
      }
      node = it->second.get();
    }
  }
}

RedPointNode* RedPointSystem::FindNode(std::string_view path) const {
  const auto segments = Split(path, ".");
  // One segment, "Main" included: the root takes neither a callback nor a count. The first
  // segment is not compared with the root's name.
  if (segments.size() < 2) return nullptr;
  RedPointNode* node = mRootNode.get();
  for (std::size_t i = 1; i < segments.size(); ++i) {
    const auto it = node->dicChilds.find(segments[i]);
    if (it == node->dicChilds.end()) return nullptr;
    node = it->second.get();
  }
  return node;
}

void RedPointSystem::SetRedPointNodeCallBack(std::string_view path, OnPointNumChange callback) {
  if (RedPointNode* node = FindNode(path)) node->numChangeFun = std::move(callback);
}

void RedPointSystem::SetInvoke(std::string_view path, int count) {
  if (RedPointNode* node = FindNode(path)) node->SetRedPointNum(count);
}

RedPointNode::RedPointNode(std::string name, RedPointNode* parentNode)
    : nodeName(std::move(name)), parent(parentNode) {}

void RedPointNode::SetRedPointNum(int count) {
  if (!dicChilds.empty()) return;
  pointNum = count;
  NotifyPointNumChange();
  if (parent != nullptr) parent->ChangePredPointNum();
}

void RedPointNode::ChangePredPointNum() {
  int sum = 0;
  for (const auto& [name, child] : dicChilds) sum += child->pointNum;
  if (sum != pointNum) {
    pointNum = sum;
    NotifyPointNumChange();
  }
  // Ancestors recompute even when this sum stayed: the walk always reaches the root.
  if (parent != nullptr) parent->ChangePredPointNum();
}

void RedPointNode::NotifyPointNumChange() {
  if (!numChangeFun) return;
  // A copy, so that a callback may rebind this node while it runs.
  const auto callback = numChangeFun;
  callback(*this);
}

}  // namespace state
