// The notification-dot tree: nodes named by dotted paths, leaf counts and the sums above them.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace state {

class RedPointNode;

class RedPointSystem {
 public:
  using OnPointNumChange = std::function<void(RedPointNode&)>;

  // The 29 node paths, parents before children.
  static const std::vector<std::string> lstRedPointTreeList;

  RedPointSystem();

  // Adds every node of lstRedPointTreeList that is not there yet.
  void InitRedPointTreeNode();
  // Unknown paths, the root and one-segment paths are ignored silently.
  void SetRedPointNodeCallBack(std::string_view path, OnPointNumChange callback);
  // Inner nodes ignore it too: their counts are only sums.
  void SetInvoke(std::string_view path, int count);

  // The node at a path below the root, nullptr for the root, one-segment and unknown paths.
  RedPointNode* FindNode(std::string_view path) const;

  std::unique_ptr<RedPointNode> mRootNode;
};

class RedPointNode {
 public:
  explicit RedPointNode(std::string name, RedPointNode* parentNode = nullptr);

  // Sets a leaf's count, runs its callback (also when the count is unchanged) and lets the
  // ancestors recompute. A node with children ignores it.
  void SetRedPointNum(int count);
  // Recomputes this inner node's sum, runs its callback only when the sum changed, then asks its
  // parent to do the same.
  void ChangePredPointNum();
  void NotifyPointNumChange();

  std::string nodeName;
  int pointNum = 0;
  RedPointNode* parent = nullptr;
  std::map<std::string, std::unique_ptr<RedPointNode>, std::less<>> dicChilds;
  RedPointSystem::OnPointNumChange numChangeFun;
};

}  // namespace state
