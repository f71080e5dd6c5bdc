// The summary upload, the archive upload, the archive download with the restore, and the restore
// report.
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/ui/utf8.h"
#include "server/net_work_utils.h"
#include "server/request_sequence.h"
#include "shell/main_panel.h"
#include "shell/sys_panel.h"
#include "state/content.h"
#include "state/pub_data.h"

namespace fs = std::filesystem;

namespace server {
namespace {

using state::PubData;

bool AllDigits(const std::string& text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

// The downloaded archive at the local archive path; "" when written, else why not.
std::string WriteArchive(const std::string& fileName, const std::string& bytes) {
  std::error_code ec;
  const fs::path folder = fs::path(fileName).parent_path();
  if (!folder.empty()) fs::create_directories(folder, ec);
  std::ofstream out(fileName, std::ios::binary | std::ios::trunc);
  if (!out) return "cannot create " + fileName + ": " + std::strerror(errno);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) return "cannot write " + fileName;
  return "";
}

}  // namespace

void NetWorkUtils::UploadRoles(const state::Form& dic) {
  Send(calls::UploadRoles, dic, [](const AnswerObject& answer) {
    const std::string line = answer.Text("movestr");
    // The server starts a backup by sending a broadcast line with its answer.
    if (engine::ui::CodePointCount(line) < 2) return;
    PubData::CreateMoveMessage(line, 0);
    PubData::AutoSave();
  });
}

void NetWorkUtils::UploadSave(const std::string& pah, const std::string& fileName) {
  if (Refused(calls::UploadSave)) return;
  std::error_code ec;
  if (!fs::is_regular_file(pah, ec)) {
    engine::Log::Error("UploadSave: there is no archive at " + pah + "; nothing is sent");
    return;
  }
  auto sequence = NewSequence(calls::UploadSave, {});
  sequence->kind = RequestSequence::Kind::Upload;
  sequence->pah = pah;
  sequence->fileName = fileName;
  sequence->onBody = [](const std::string& text) {
    if (text != "OK") return;
    PubData::CreateMessage("自动存档成功!", -1);
    if (shell::MainPanel::pd) shell::MainPanel::pd->SetOnSaveTime();
    PubData::OnSaveFlag = false;
  };
  Start(std::move(sequence));
}

void NetWorkUtils::DownLoadSave(const std::string& fileName, const std::string& userID) {
  // The id becomes part of the address: digits only, so it can only name an account's archive.
  if (!AllDigits(userID)) {
    engine::Log::Error("DownLoadSave: the account id is not all digits; nothing is sent");
    return;
  }
  if (Refused(calls::DownLoadSave) || Refused(calls::UpdateLoadDone)) return;
  const std::string area = PubData::area.value_or("");
  auto sequence = std::make_shared<RequestSequence>(
      calls::DownLoadSave,
      state::Content::SERVERS_FILESURL() + state::Content::UPLOAD_USER_DOWN + "/qev3/" + area + "/" + area + "_" +
          userID + ".zip",
      state::Form{});
  sequence->kind = RequestSequence::Kind::Download;
  sequence->fileName = fileName;
  engine::Ref<NetWorkUtils> self(this);
  sequence->onBody = [self, fileName](const std::string& bytes) {
    if (const std::string why = WriteArchive(fileName, bytes); !why.empty()) {
      engine::Log::Error("DownLoadSave: " + why);
      RunNetworkFailure(calls::DownLoadSave, why);
      return;
    }
    if (PubData::restoreStepHook) PubData::restoreStepHook("downloaded");
    const bool restored = shell::SysPanel::pd ? shell::SysPanel::pd->ExpZip() : PubData::ExpZip();
    if (!restored) return;
    PubData::CreateNotice("友情提醒", "读档成功 , 即将关闭游戏!");
    NetWorkUtils* client = self.get();
    if (!client) {
      engine::Application::Quit();
      return;
    }
    try {
      client->UpdateLoadDone(PubData::GetPlayerEntity2Dic());
    } catch (const std::exception& e) {
      // The save is replaced already: the game must end even without a report.
      engine::Log::Error(std::string("DownLoadSave: the restore report cannot be built: ") + e.what());
      engine::Application::Quit();
    }
  };
  Start(std::move(sequence));
}

void NetWorkUtils::UpdateLoadDone(const state::Form& dic) {
  auto sequence = NewSequence(calls::UpdateLoadDone, dic);
  sequence->onText = [](const std::string&) {};
  // Whatever the report's answer, or its failure: the restored save is read at the next start.
  sequence->onEnded = [] { engine::Application::Quit(); };
  Start(std::move(sequence));
}

}  // namespace server
