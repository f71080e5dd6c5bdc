// The request journal: every request either listener received, in arrival order, with its path,
// headers and form (or the parts of an upload), and what was answered. Held in memory for tests.
#pragma once

#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace localserver {

struct JournalEntry {
  int64_t sequence = 0;
  int64_t timeMs = 0;  // server clock
  std::string listener;  // "api" or "file"
  std::string method, path;
  std::vector<std::pair<std::string, std::string>> headers;
  // The form in the client's order, null values as nullopt (API calls that deciphered).
  std::vector<std::pair<std::string, std::optional<std::string>>> form;
  bool envelopeOk = false;
  // File uploads: field name, file name and size of each part.
  struct Part {
    std::string name, fileName;
    std::size_t size = 0;
  };
  std::vector<Part> parts;
  int status = 0;
  std::string answer;  // the answer's plain JSON (API) or text (upload), before any fault

  std::vector<std::string> Keys() const;
  std::optional<std::string> Value(const std::string& key) const;
};

class Journal {
 public:
  // Keeps at most `capacity` entries (the oldest go first); 0 keeps none.
  explicit Journal(std::size_t capacity) : capacity_(capacity) {}

  // Adds an entry and returns its sequence number (0 when the journal keeps nothing).
  int64_t Add(JournalEntry entry);
  void Finish(int64_t sequence, int status, const std::string& answer);
  std::vector<JournalEntry> Entries() const;
  std::vector<JournalEntry> EntriesFor(const std::string& path) const;
  void Clear();

 private:
  mutable std::mutex mutex_;
  std::size_t capacity_;
  int64_t next_ = 1;
  std::deque<JournalEntry> entries_;
};

}  // namespace localserver
