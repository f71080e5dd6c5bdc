// Fault table and the answer alterations.
#include "tools/localserver/faults.h"

#include <vector>

namespace localserver {
namespace {

std::vector<std::string> SplitPath(const std::string& path) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (;;) {
    const auto dot = path.find('.', start);
    parts.push_back(path.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
    if (dot == std::string::npos) return parts;
    start = dot + 1;
  }
}

// The parent container of the member a dotted path names and the last step of the path; array
// elements are named by their index ("userRoles.0.hp").
Json* Parent(Json& root, const std::vector<std::string>& parts) {
  Json* node = &root;
  for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
    if (node->is_object()) {
      auto it = node->find(parts[i]);
      if (it == node->end()) return nullptr;
      node = &*it;
    } else if (node->is_array()) {
      std::size_t index = 0;
      try {
        index = std::stoul(parts[i]);
      } catch (const std::exception&) {
        return nullptr;
      }
      if (index >= node->size()) return nullptr;
      node = &(*node)[index];
    } else {
      return nullptr;
    }
  }
  return node;
}

Json* Member(Json* parent, const std::string& last) {
  if (!parent) return nullptr;
  if (parent->is_object()) {
    auto it = parent->find(last);
    return it == parent->end() ? nullptr : &*it;
  }
  if (parent->is_array()) {
    try {
      const std::size_t index = std::stoul(last);
      return index < parent->size() ? &(*parent)[index] : nullptr;
    } catch (const std::exception&) {
      return nullptr;
    }
  }
  return nullptr;
}

}  // namespace

Fault Fault::Delay(std::chrono::milliseconds d, int count) {
  Fault f = Of(FaultKind::Delay, count);
  f.delay = d;
  return f;
}

Fault Fault::Status(int status, int count) {
  Fault f = Of(FaultKind::Status, count);
  f.status = status;
  return f;
}

Fault Fault::Of(FaultKind kind, int count) {
  Fault f;
  f.kind = kind;
  f.count = count;
  return f;
}

Fault Fault::IsSuccessAs(Json value, int count) {
  Fault f = Of(FaultKind::IsSuccessAs, count);
  f.value = std::move(value);
  return f;
}

Fault Fault::Member(FaultKind kind, std::string dottedPath, int count) {
  Fault f = Of(kind, count);
  f.member = std::move(dottedPath);
  return f;
}

Fault Fault::UploadAnswer(std::string text, int count) {
  Fault f = Of(FaultKind::UploadAnswer, count);
  f.text = std::move(text);
  return f;
}

Fault Fault::StallDownload(std::chrono::milliseconds d, int count) {
  Fault f = Of(FaultKind::StallDownload, count);
  f.delay = d;
  return f;
}

Fault Fault::ArchiveEntry(std::string name, int count) {
  Fault f = Of(FaultKind::ArchiveEntry, count);
  f.text = std::move(name);
  return f;
}

void FaultTable::Add(const std::string& path, const Fault& fault) {
  if (fault.count <= 0) return;
  std::lock_guard lock(mutex_);
  faults_[path].push_back(fault);
}

void FaultTable::Clear() {
  std::lock_guard lock(mutex_);
  faults_.clear();
}

std::optional<Fault> FaultTable::Take(const std::string& path) {
  std::lock_guard lock(mutex_);
  for (auto& [key, queue] : faults_) {
    const bool matches = key == path || (!key.empty() && key.back() == '/' && path.rfind(key, 0) == 0);
    if (!matches || queue.empty()) continue;
    Fault f = queue.front();
    if (--queue.front().count <= 0) queue.pop_front();
    return f;
  }
  return std::nullopt;
}

int FaultTable::Pending(const std::string& path) const {
  std::lock_guard lock(mutex_);
  auto it = faults_.find(path);
  if (it == faults_.end()) return 0;
  int n = 0;
  for (const Fault& f : it->second) n += f.count;
  return n;
}

void AlterAnswer(const Fault& fault, Json& answer) {
  switch (fault.kind) {
    case FaultKind::IsSuccessAs:
      if (answer.is_object()) answer["isSuccess"] = fault.value;
      return;
    case FaultKind::DropMember: {
      const auto parts = SplitPath(fault.member);
      Json* parent = Parent(answer, parts);
      if (parent && parent->is_object()) parent->erase(parts.back());
      if (parent && parent->is_array()) {
        try {
          const std::size_t index = std::stoul(parts.back());
          if (index < parent->size()) parent->erase(index);
        } catch (const std::exception&) {
          return;  // not an index: nothing to drop
        }
      }
      return;
    }
    case FaultKind::MemberAsString: {
      const auto parts = SplitPath(fault.member);
      if (Json* m = Member(Parent(answer, parts), parts.back())) *m = CompactText(*m);
      return;
    }
    case FaultKind::NumberAsFloatText: {
      const auto parts = SplitPath(fault.member);
      if (Json* m = Member(Parent(answer, parts), parts.back())) *m = "5.0";
      return;
    }
    default:
      return;
  }
}

}  // namespace localserver
