// The file listener: the backup upload (multipart, answered with plain "OK") and the download
// path "/src//qev3/{area}/{area}_{id}.zip", whose doubled slash the client sends as it stands.
#include <fstream>
#include <sstream>

#include "tools/localserver/archive_fault.h"
#include "tools/localserver/listeners.h"
#include "tools/localserver/server.h"
#include "tools/localserver/validation.h"

namespace localserver {
namespace {

constexpr const char* kTextType = "text/plain; charset=utf-8";
constexpr const char* kArchiveType = "application/octet-stream";
constexpr const char* kDownloadRoute = R"(/src//qev3/([^/]+)/([^/]+))";

std::optional<std::string> ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return bytes.str();
}

JournalEntry FileEntry(const httplib::Request& req, int64_t nowMs) {
  JournalEntry e;
  e.timeMs = nowMs;
  e.listener = "file";
  e.method = req.method;
  e.path = req.path;
  e.headers = ClientHeaders(req);
  return e;
}

}  // namespace

void Server::BindFiles() {
  httplib::Server& files = listeners_->files;
  files.set_payload_max_length(kUploadBodyLimit);
  files.set_tcp_nodelay(true);
  files.set_socket_options(ExclusiveSocketOptions);
  files.set_keep_alive_timeout(options_.keepAliveSeconds);
  const std::size_t workers = options_.fileWorkers;
  files.new_task_queue = [workers] { return new httplib::ThreadPool(workers); };
  files.set_pre_routing_handler([](const httplib::Request&, httplib::Response&) {
    CurrentRequest() = {std::chrono::steady_clock::now(), true, {}};
    return httplib::Server::HandlerResponse::Unhandled;
  });
  files.set_logger([this](const httplib::Request& req, const httplib::Response& res) { Log(RequestLine("file", req, res)); });
  files.Post("/Home/FileUpload", [this](const httplib::Request& req, httplib::Response& res) { HandleUpload(req, res); });
  files.Get(kDownloadRoute, [this](const httplib::Request& req, httplib::Response& res) { HandleDownload(req, res); });
  auto notFound = [this](const httplib::Request& req, httplib::Response& res) {
    const int64_t seq = journal_.Add(FileEntry(req, clock_.NowMs()));
    res.status = 404;
    journal_.Finish(seq, 404, "");
  };
  files.Get(R"(/.*)", notFound);
  files.Post(R"(/.*)", notFound);
}

void Server::HandleUpload(const httplib::Request& req, httplib::Response& res) {
  JournalEntry entry = FileEntry(req, clock_.NowMs());
  for (const auto& [field, part] : req.files) entry.parts.push_back({part.name, part.filename, part.content.size()});
  const int64_t seq = journal_.Add(std::move(entry));
  auto answer = [&](int status, const std::string& text) {
    res.status = status;
    res.set_content(text, kTextType);
    journal_.Finish(seq, status, text);
  };

  const std::optional<Fault> fault = faults_.Take(req.path);
  if (fault && fault->kind == FaultKind::Delay) Pause(fault->delay);
  if (fault && fault->kind == FaultKind::Status) return answer(fault->status, "");

  if (!req.is_multipart_form_data() || req.files.size() != 1) return answer(400, "one archive part expected");
  const httplib::MultipartFormData& part = req.files.begin()->second;
  // The name decides the folder and the file, so it must be exactly {area}_{id}.zip.
  if (!IsValidBackupName(part.name) || part.filename != part.name) {
    Log("file upload refused: the part is not named {area}_{id}.zip");
    return answer(400, "bad archive name");
  }
  const std::string area = BackupArea(part.name);
  CurrentRequest().account = area + "/" + part.name.substr(area.size() + 1, part.name.size() - area.size() - 5);
  try {
    store_->WriteBackup(area, part.name, part.content);
  } catch (const std::exception& e) {
    Log(std::string("file upload failed: ") + e.what());
    return answer(500, "");
  }
  answer(200, fault && fault->kind == FaultKind::UploadAnswer ? fault->text : "OK");
}

void Server::HandleDownload(const httplib::Request& req, httplib::Response& res) {
  const int64_t seq = journal_.Add(FileEntry(req, clock_.NowMs()));
  auto fail = [&](int status) {
    res.status = status;
    journal_.Finish(seq, status, "");
  };
  const std::string area = req.matches[1];
  const std::string name = req.matches[2];
  if (!IsValidArea(area) || !IsValidBackupName(name) || BackupArea(name) != area) return fail(400);
  CurrentRequest().account = area + "/" + name.substr(area.size() + 1, name.size() - area.size() - 5);

  const std::optional<Fault> fault = faults_.Take(req.path);
  if (fault && fault->kind == FaultKind::Delay) Pause(fault->delay);
  if (fault && fault->kind == FaultKind::Status) return fail(fault->status);

  const auto path = store_->BackupPath(area, name);
  if (!path) return fail(404);
  auto bytes = ReadBytes(*path);
  if (!bytes) {
    Log("file download failed: the stored archive cannot be read");
    return fail(500);
  }
  if (fault && fault->kind == FaultKind::ArchiveEntry) {
    std::string why;
    auto hostile = ArchiveWithEntryName(*bytes, options_.archivePassword, fault->text, why);
    if (!hostile) {
      Log("archive fault not applied: " + why);
      return fail(500);
    }
    bytes = std::move(hostile);
  }
  res.status = 200;
  journal_.Finish(seq, 200, "");
  auto shared = std::make_shared<std::string>(std::move(*bytes));
  const std::size_t half = shared->size() / 2;
  if (fault && fault->kind == FaultKind::TruncateDownload) {
    res.set_content_provider(shared->size(), kArchiveType, [shared, half](std::size_t offset, std::size_t, httplib::DataSink& sink) {
      if (offset == 0) sink.write(shared->data(), half);
      return false;
    });
    return;
  }
  if (fault && fault->kind == FaultKind::StallDownload) {
    const auto delay = fault->delay;
    res.set_content_provider(shared->size(), kArchiveType,
                             [this, shared, half, delay](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                               if (offset == 0 && half > 0) return sink.write(shared->data(), half);
                               Pause(delay);
                               return sink.write(shared->data() + offset, shared->size() - offset);
                             });
    return;
  }
  res.set_content(*shared, kArchiveType);
}

}  // namespace localserver
