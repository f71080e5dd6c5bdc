// The game's window: draws the object tree on the portrait canvas scaled into a resizable SDL
// window, turns the mouse into pointer events, and writes screenshots.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace render {

class Window {
 public:
  Window();
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Opens the window; returns why not (no display, no font) or nothing on success.
  std::optional<std::string> Open(const std::string& title);
  // Handles queued window and mouse events; false once the player closed the window.
  bool PumpEvents();
  // Draws the current frame; only reads the scene.
  void Draw();
  // Sleeps what is left of the frame so that the game runs at most at Application::targetFrameRate
  // (50 when unset).
  void WaitForNextFrame();
  // Writes the last drawn frame as PNG; returns why not or nothing on success.
  std::optional<std::string> SaveScreenshot(const std::filesystem::path& file);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace render
