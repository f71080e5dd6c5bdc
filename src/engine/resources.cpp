// Template, sprite and text-asset lookup.
#include "engine/resources.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/log.h"

namespace engine {
namespace {

// Shared state behind the static Resources methods. The transparent comparator std::less<> lets
// find() take a string_view without building a std::string for each lookup.
struct Store {
  std::map<std::string, Template, std::less<>> templates;
  std::map<std::string, std::string, std::less<>> sprites;
  std::string folder = ".";
};

// Built on the first call, so code that registers templates from a static initializer in another
// file finds a ready store.
Store& store() {
  static Store s;
  return s;
}

// Sprite paths end in picture names that come from saves and definitions ("ItemImg/" + a saved
// itemImagePath); only plain names (letters, digits, "_") between the slashes are looked up in the
// folder, so that no name can reach a file outside it.
bool IsPlainSpritePath(std::string_view path) {
  // Counts the characters since the last slash to refuse empty segments: "/a" and "a//b" fail at a
  // slash, while "a/" and an empty path fail at the final return.
  std::size_t segment = 0;
  for (char c : path) {
    if (c == '/') {
      if (segment == 0) return false;
      segment = 0;
      continue;
    }
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    if (!plain) return false;
    ++segment;
  }
  return segment > 0;
}

std::filesystem::path InFolder(std::string_view relative, std::string_view extension) {
  std::string file(relative);
  file += extension;
  return std::filesystem::path(store().folder) / file;
}

}  // namespace

void Resources::RegisterTemplate(std::string path, Template tmpl) {
  store().templates.insert_or_assign(std::move(path), std::move(tmpl));
}

bool Resources::HasTemplate(std::string_view path) { return store().templates.find(path) != store().templates.end(); }

Template Resources::LoadTemplate(std::string_view path) {
  auto it = store().templates.find(path);
  if (it == store().templates.end()) {
    Log::Error("resources: no template at \"" + std::string(path) + "\"");
    return {};
  }
  return it->second;
}

void Resources::RegisterSprite(std::string path, std::string file) {
  store().sprites.insert_or_assign(std::move(path), std::move(file));
}

bool Resources::SpriteExists(std::string_view path) {
  // A registered path counts even when its file is empty, so this can be true where SpriteFile
  // returns an empty string.
  if (store().sprites.find(path) != store().sprites.end()) return true;
  // The error_code overload turns a failed file query into false instead of an exception.
  std::error_code ec;
  return IsPlainSpritePath(path) && std::filesystem::is_regular_file(InFolder(path, ".png"), ec);
}

std::string Resources::SpriteFile(std::string_view path) {
  auto it = store().sprites.find(path);
  // A registration decides alone: its file is returned unchecked, and a picture of the same path
  // in the folder is not consulted.
  if (it != store().sprites.end()) return it->second;
  if (!IsPlainSpritePath(path)) return {};
  std::error_code ec;
  auto file = InFolder(path, ".png");
  return std::filesystem::is_regular_file(file, ec) ? file.string() : std::string{};
}

void Resources::SetFolder(std::string dir) { store().folder = dir.empty() ? "." : std::move(dir); }

const std::string& Resources::folder() { return store().folder; }

std::optional<std::string> Resources::LoadText(std::string_view name, std::string* error) {
  auto file = InFolder(name, ".txt");
  // Each failed check returns through here, so the log and the caller get the same message.
  auto fail = [&](const std::string& why) -> std::optional<std::string> {
    std::string message = "resources: cannot read text asset " + file.string() + ": " + why;
    Log::Error(message);
    if (error) *error = message;
    return std::nullopt;
  };
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) return fail("no such file");
  // Some platforms let a directory be opened as a stream, so it is refused before the open.
  if (std::filesystem::is_directory(file, ec)) return fail("is a directory");
  std::ifstream in(file, std::ios::binary);
  if (!in) return fail(std::strerror(errno));
  std::ostringstream text;
  // An empty file sets failbit on `text`, not on `in`, so it comes back as an empty string and not
  // as an error.
  text << in.rdbuf();
  if (in.bad()) return fail("read error");
  return text.str();
}

void Resources::Clear() {
  store().templates.clear();
  store().sprites.clear();
  store().folder = ".";
}

}  // namespace engine
