// Resources by path: object templates, sprites and the text assets of the resources folder.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/object.h"

namespace engine {

// Registrations survive Engine::Reset(); only Clear() drops them.
class Resources {
 public:
  // Templates ("Prefabs/Players/Player001"). Registering a path again replaces the template.
  static void RegisterTemplate(std::string path, Template tmpl);
  static bool HasTemplate(std::string_view path);
  // The template at `path`, or an empty one (false in a test) after logging an error.
  static Template LoadTemplate(std::string_view path);

  // Sprites ("SkillsImg/SKILL001"). A sprite exists when it was registered (with the picture file
  // that draws it, which may be empty for a placeholder) or when <folder>/<path>.png is a file and
  // every part of the path between slashes is a plain name of letters, digits and "_" (anything
  // else, "../x" or "a.b", is drawn as a placeholder).
  static void RegisterSprite(std::string path, std::string file = {});
  static bool SpriteExists(std::string_view path);
  // The picture file of a sprite; empty when there is none (drawn as a placeholder).
  static std::string SpriteFile(std::string_view path);

  // Folder of the text assets and sprite pictures ("." until set).
  static void SetFolder(std::string dir);
  static const std::string& folder();
  // The text asset `name`: the whole file <folder>/<name>.txt, byte for byte. When it is missing or
  // unreadable: nullopt, an error naming the file in the log and, if asked for, in `error`.
  static std::optional<std::string> LoadText(std::string_view name, std::string* error = nullptr);

  // Drops every template and sprite and restores the default folder.
  static void Clear();
};

}  // namespace engine
