// Fault injection for tests: per path, a bounded number of requests get a delay, a failure status,
// a broken or altered answer. Only the in-process control API can add faults, and only to a server
// bound to loopback; the program itself has no way to turn them on.
#pragma once

#include <chrono>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "tools/localserver/envelope.h"

namespace localserver {

enum class FaultKind {
  Delay,             // wait `delay`, then answer normally (the client's time-out)
  Status,            // answer `status` (400, 500, 404 ...) with an empty body; the call is not handled
  CloseMidAnswer,    // announce the whole answer, send half of it and close the connection
  EmptyBody,         // status 200 with no body
  NotBase64,         // status 200 with text that is not Base64
  CipherNotJson,     // the cipher of text that is not JSON
  CipherJsonArray,   // the cipher of a JSON array holding the answer
  IsSuccessAs,       // "isSuccess" replaced by `value` (true, "True", "yes", ...)
  DropMember,        // the member at `member` (a dotted path: "user.lastPantTime") left out
  MemberAsString,    // the member at `member` sent as a string holding its JSON text
  NumberAsFloatText, // the member at `member` replaced by "5.0"
  UploadAnswer,      // file upload: stored, but answered with `text` ("ok", "OK ")
  StallDownload,     // download: half the bytes, a pause of `delay`, then the rest
  TruncateDownload,  // download: the full length announced, half the bytes sent, connection closed
  ArchiveEntry,      // download: an archive whose one entry is named `text` ("/Player.json", "../x")
};

struct Fault {
  FaultKind kind = FaultKind::Delay;
  int count = 1;  // requests it applies to
  std::chrono::milliseconds delay{0};
  int status = 0;
  std::string member;
  Json value;
  std::string text;

  static Fault Delay(std::chrono::milliseconds d, int count = 1);
  static Fault Status(int status, int count = 1);
  static Fault Of(FaultKind kind, int count = 1);
  static Fault IsSuccessAs(Json value, int count = 1);
  static Fault Member(FaultKind kind, std::string dottedPath, int count = 1);
  static Fault UploadAnswer(std::string text, int count = 1);
  static Fault StallDownload(std::chrono::milliseconds d, int count = 1);
  static Fault ArchiveEntry(std::string name, int count = 1);
};

// Faults keyed by path. A path ending in "/" also matches every path that begins with it (the
// download path "/src/" stands for every archive).
class FaultTable {
 public:
  void Add(const std::string& path, const Fault& fault);
  void Clear();
  // Takes the next fault for this request path, spending one of its count.
  std::optional<Fault> Take(const std::string& path);
  // Faults not yet spent for exactly this key.
  int Pending(const std::string& path) const;

 private:
  mutable std::mutex mutex_;
  std::map<std::string, std::deque<Fault>> faults_;
};

// Applies an answer-altering fault (IsSuccessAs, DropMember, MemberAsString, NumberAsFloatText) to
// an answer; other kinds leave it as it is. A path that names no member changes nothing.
void AlterAnswer(const Fault& fault, Json& answer);

}  // namespace localserver
