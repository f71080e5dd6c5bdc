// Journal storage.
#include "tools/localserver/journal.h"

#include <algorithm>

namespace localserver {

std::vector<std::string> JournalEntry::Keys() const {
  std::vector<std::string> keys;
  for (const auto& [k, v] : form) keys.push_back(k);
  return keys;
}

std::optional<std::string> JournalEntry::Value(const std::string& key) const {
  for (const auto& [k, v] : form)
    if (k == key) return v;
  return std::nullopt;
}

int64_t Journal::Add(JournalEntry entry) {
  std::lock_guard lock(mutex_);
  if (capacity_ == 0) return 0;
  entry.sequence = next_++;
  entries_.push_back(std::move(entry));
  while (entries_.size() > capacity_) entries_.pop_front();
  return entries_.back().sequence;
}

void Journal::Finish(int64_t sequence, int status, const std::string& answer) {
  if (sequence == 0) return;
  std::lock_guard lock(mutex_);
  auto it = std::find_if(entries_.rbegin(), entries_.rend(), [&](const JournalEntry& e) { return e.sequence == sequence; });
  if (it == entries_.rend()) return;
  it->status = status;
  it->answer = answer;
}

std::vector<JournalEntry> Journal::Entries() const {
  std::lock_guard lock(mutex_);
  return {entries_.begin(), entries_.end()};
}

std::vector<JournalEntry> Journal::EntriesFor(const std::string& path) const {
  std::lock_guard lock(mutex_);
  std::vector<JournalEntry> out;
  for (const JournalEntry& e : entries_)
    if (e.path == path) out.push_back(e);
  return out;
}

void Journal::Clear() {
  std::lock_guard lock(mutex_);
  entries_.clear();
}

}  // namespace localserver
