// Building, enciphering and writing the resources.
#include "tools/gamedata/resources.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "state/json_codec.h"
#include "state/security_helper.h"

namespace gamedata {
namespace {

std::string Join(const std::vector<std::string>& words, std::string_view sep) {
  std::string text;
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (i) text += sep;
    text += words[i];
  }
  return text;
}

bool SameContent(const std::filesystem::path& file, const std::string& text) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  std::ostringstream old;
  old << in.rdbuf();
  return old.str() == text;
}

std::optional<std::string> WriteFile(const std::filesystem::path& file, const std::string& text) {
  if (SameContent(file, text)) return std::nullopt;
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  if (ec) return "cannot create " + file.parent_path().string() + ": " + ec.message();
  const auto temp = file.string() + ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << text;
    out.flush();
    if (!out) return "cannot write " + temp;
  }
  std::filesystem::rename(temp, file, ec);
  if (ec) return "cannot rename " + temp + " to " + file.string() + ": " + ec.message();
  return std::nullopt;
}

}  // namespace

std::vector<ResourceText> PlainResources(const DataSet& data) {
  return {
      {kSkillsResource, state::ToJson(data.skills), true},
      {kEnemiesResource, state::ToJson(data.enemies), true},
      {kEquipsResource, state::ToJson(data.equips), true},
      {kNoSendResource, Join(data.bannedWords, "\r\n"), true},
      {kDefaultEnemyResource, state::ToJson(data.defaultEnemy) + "\n", false},
  };
}

std::vector<std::string> WriteResources(const DataSet& data, std::string_view cipherKey,
                                        const std::filesystem::path& folder) {
  std::vector<std::string> problems;
  for (const ResourceText& r : PlainResources(data)) {
    std::string text = r.plain;
    if (r.enciphered) {
      const auto cipher = state::SecurityHelper::AESEncrypt(r.plain, cipherKey);
      if (!cipher.ok()) {
        problems.push_back(r.name + ": cannot be enciphered: " + cipher.error);
        continue;
      }
      text = *cipher.text;
    }
    if (auto why = WriteFile(folder / r.name, text)) problems.push_back(r.name + ": " + *why);
  }
  return problems;
}

}  // namespace gamedata
