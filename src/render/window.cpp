// The SDL window: opening, events, drawing each frame into a kept picture, pacing and screenshots.
#include "render/window.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <thread>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/ui/canvas.h"
#include "platform/clipboard.h"
#include "render/fonts.h"
#include "render/frame_pacer.h"
#include "render/input.h"
#include "render/letterbox.h"
#include "render/painter.h"
#include "render/pictures.h"
#include "render/scene_drawer.h"

namespace render {

namespace {

namespace ui = engine::ui;

constexpr int kCanvasWidth = static_cast<int>(ui::Canvas::referenceWidth);
constexpr int kCanvasHeight = static_cast<int>(ui::Canvas::referenceHeight);

// Behind everything the scene draws; the bars around the canvas stay black.
constexpr engine::Color32 kCanvasBackground{28, 30, 36, 255};

// Canvas units have their origin in the middle, so the rectangle starts at minus half of each
// side; this is the same area DrawScene clips to.
engine::Rect CanvasRect() {
  return {-ui::Canvas::referenceWidth / 2, -ui::Canvas::referenceHeight / 2, ui::Canvas::referenceWidth,
          ui::Canvas::referenceHeight};
}

}  // namespace

// All SDL state behind Window. A non-null window member is what the public methods take to mean
// open, and a fresh Impl means closed.
struct Window::Impl {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  // The frame is drawn into this picture, then shown; it stays intact for screenshots.
  SDL_Texture* frame = nullptr;
  // Size in pixels of the frame picture, zero while there is none. CurrentLetterbox fits the
  // canvas to it, so EnsureFrame has to run first.
  int frameWidth = 0, frameHeight = 0;
  // True once Draw has finished a frame into the present picture; SaveScreenshot refuses to read
  // it otherwise.
  bool frameValid = false;
  // Each flag is set right after its step succeeds. Open can return between any two of them, and
  // the destructor then undoes only what was really started.
  bool sdlStarted = false, ttfStarted = false, imgStarted = false, clipboardInstalled = false;
  std::unique_ptr<FontCache> fonts;
  std::unique_ptr<PictureCache> pictures;
  std::unique_ptr<Painter> painter;
  FramePacer pacer;
  // Mapping of the last drawn frame, kept so that a screenshot is cropped as that frame was laid
  // out, even if the window has changed size since.
  Letterbox box;
  InputForwarder input;

  ~Impl();
  std::optional<std::string> Open(const std::string& title);
  bool EnsureFrame();
  Letterbox CurrentLetterbox() const;
  PointerMapping Mapping() const;
  void HandleEvent(const SDL_Event& e, bool* closed);
};

// Teardown runs against the order of Open. The installed clipboard functions call SDL, so they are
// replaced first. The painter refers to the font cache and goes before it; textures go before the
// renderer, which would free them itself and leave the caches with dangling pointers; fonts go
// before TTF_Quit.
Window::Impl::~Impl() {
  if (clipboardInstalled) platform::Clipboard::UseMemory();
  painter.reset();
  pictures.reset();
  fonts.reset();
  if (frame) SDL_DestroyTexture(frame);
  if (renderer) SDL_DestroyRenderer(renderer);
  if (window) SDL_DestroyWindow(window);
  if (SDL_IsTextInputActive()) SDL_StopTextInput();
  if (ttfStarted) TTF_Quit();
  if (imgStarted) IMG_Quit();
  if (sdlStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Returns nothing on success, else the reason. It cleans up nothing itself on failure:
// Window::Open drops the whole Impl, whose destructor does that.
std::optional<std::string> Window::Impl::Open(const std::string& title) {
  // Looked up before SDL is touched, so a missing font fails with nothing to undo.
  const auto fontFile = FindFontFile();
  if (!fontFile)
    return "the font wqy-microhei.ttc (Debian package fonts-wqy-microhei) is not installed under "
           "/usr/share/fonts or /usr/local/share/fonts";
  // The software renderer works everywhere, Xvfb included; SDL_RENDER_DRIVER still overrides it.
  SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_DEFAULT);
  // A click that focuses the window also counts as a tap.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // SDL reads this hint when a texture is created, so it has to be set before the first one is
  // made.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    std::string why = std::string("cannot start SDL video: ") + SDL_GetError();
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) why += " (no display: DISPLAY is not set)";
    return why;
  }
  sdlStarted = true;
  // SDL falls back to drivers that show nothing; the game would then run unseen. They are used
  // only when asked for by name.
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if ((driver == "offscreen" || driver == "dummy") && !std::getenv("SDL_VIDEODRIVER")) {
    const char* why = std::getenv("DISPLAY") ? "cannot reach the X server of DISPLAY" : "DISPLAY is not set";
    return std::string("no display: ") + why + " (SDL found only its \"" + driver + "\" video driver)";
  }
  if (TTF_Init() != 0) return std::string("cannot start SDL_ttf: ") + TTF_GetError();
  ttfStarted = true;
  // IMG_Init returns a mask of the formats that are ready, not an error code, hence the test of
  // the PNG bit.
  if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) return std::string("cannot start SDL_image: ") + IMG_GetError();
  imgStarted = true;

  // Portrait, as tall as the screen comfortably allows.
  int height = kCanvasHeight, width = kCanvasWidth;
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0) {
    // Nine tenths of the usable height, or the height whose matching width fills nine tenths of
    // the usable width, whichever is smaller. With a 9 by 16 canvas on 1920x1040 usable pixels
    // that is min(936, 3072) = 936, rounded down to 928, which gives a width of 522. Without
    // usable bounds the window opens at the canvas size.
    const int fit = std::min(usable.h * 9 / 10, usable.w * 9 / 10 * kCanvasHeight / kCanvasWidth);
    if (fit < height) {
      // A multiple of 16 by 9 keeps the first picture free of partly covered edge pixels.
      height = std::max(fit / 16 * 16, 160);
      width = height * kCanvasWidth / kCanvasHeight;
    }
  }
  window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                            SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) return std::string("cannot create the window: ") + SDL_GetError();
  SDL_SetWindowMinimumSize(window, 90, 160);
  // Draw renders into a texture, so the renderer must support render targets; -1 takes the first
  // driver that does.
  renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_TARGETTEXTURE);
  if (!renderer) return std::string("cannot create a renderer: ") + SDL_GetError();

  fonts = std::make_unique<FontCache>(*fontFile);
  // Opening one size now turns an unreadable font file into an error from Open instead of a window
  // without text.
  if (!fonts->Get(24, false)) return "cannot open the font " + fontFile->string() + ": " + TTF_GetError();
  pictures = std::make_unique<PictureCache>(renderer);
  painter = std::make_unique<Painter>(renderer, *fonts);

  platform::Clipboard::SetBackend(
      [](std::string_view text) {
        // A string_view need not end in a zero byte, which SDL requires, so the text is copied
        // into a string first.
        if (SDL_SetClipboardText(std::string(text).c_str()) == 0) return true;
        engine::Log::Warning(std::string("the system clipboard refused the text: ") + SDL_GetError());
        return false;
      },
      [] {
        // SDL hands over an allocated buffer: it is copied out, then released with SDL_free.
        char* text = SDL_GetClipboardText();
        std::string out = text ? text : "";
        SDL_free(text);
        return out;
      });
  clipboardInstalled = true;
  // Typed characters arrive as text events only while text input is on; it stays on until the
  // destructor stops it.
  SDL_StartTextInput();
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer, &info);
  engine::Log::Info("window open on the " + driver + " video driver with the " + info.name + " renderer, font " +
                    fontFile->string());
  return std::nullopt;
}

Letterbox Window::Impl::CurrentLetterbox() const {
  return FitCanvas(frameWidth, frameHeight, kCanvasWidth, kCanvasHeight);
}

// The frame picture follows the window's size in pixels.
bool Window::Impl::EnsureFrame() {
  int w = 0, h = 0;
  // An output without size makes Draw skip the frame. The old picture and frameValid stay as they
  // were.
  if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0) return false;
  if (frame && w == frameWidth && h == frameHeight) return true;
  if (frame) SDL_DestroyTexture(frame);
  // A new target texture has undefined contents, so screenshots are refused until Draw has filled
  // it.
  frameValid = false;
  frame = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
  if (!frame) {
    engine::Log::Error(std::string("cannot make the frame picture: ") + SDL_GetError());
    // With the pointer null and the size zero, the next Draw tries to create the picture again.
    frameWidth = frameHeight = 0;
    return false;
  }
  frameWidth = w;
  frameHeight = h;
  return true;
}

PointerMapping Window::Impl::Mapping() const {
  // Mouse positions are in window points, drawing in pixels; they differ on high-density screens.
  int pw = 0, ph = 0, ww = 0, wh = 0;
  SDL_GetRendererOutputSize(renderer, &pw, &ph);
  SDL_GetWindowSize(window, &ww, &wh);
  PointerMapping m;
  // Uses the live output size rather than the frame's, because events after a resize arrive before
  // Draw has remade the picture.
  m.box = FitCanvas(pw, ph, kCanvasWidth, kCanvasHeight);
  if (ww > 0 && wh > 0 && pw > 0 && ph > 0) {
    // For example, 1080 pixels across 540 points give 2 pixels per point. If any size is zero, the
    // default scales stay.
    m.pixelsPerPointX = static_cast<float>(pw) / static_cast<float>(ww);
    m.pixelsPerPointY = static_cast<float>(ph) / static_cast<float>(wh);
  }
  return m;
}

// Sets closed to true but never back to false, so a close request survives the events polled after
// it.
void Window::Impl::HandleEvent(const SDL_Event& e, bool* closed) {
  switch (e.type) {
    case SDL_QUIT:
      *closed = true;
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_CLOSE) *closed = true;
      break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      // The contents of the kept picture may be lost after these events, so it counts as undrawn
      // until the next Draw.
      frameValid = false;
      break;
    default:
      input.Handle(e, Mapping());
      break;
  }
}

Window::Window() : impl_(std::make_unique<Impl>()) {}
// Defined here, where Impl is a complete type and can be deleted.
Window::~Window() = default;

std::optional<std::string> Window::Open(const std::string& title) {
  // A second call leaves the open window untouched.
  if (impl_->window) return "the window is already open";
  auto why = impl_->Open(title);
  // A half-opened window gives back what it took.
  if (why) impl_ = std::make_unique<Impl>();
  return why;
}

bool Window::PumpEvents() {
  // A window that was never opened reports the same as a closed one, so a loop on this result
  // ends.
  if (!impl_->window) return false;
  bool closed = false;
  SDL_Event e;
  while (SDL_PollEvent(&e)) impl_->HandleEvent(e, &closed);
  // The game reads the screen's size in pixels (list cells are sized to its aspect).
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(impl_->renderer, &w, &h) == 0) {
    engine::Screen::width = w;
    engine::Screen::height = h;
  }
  return !closed;
}

void Window::Draw() {
  Impl& w = *impl_;
  if (!w.window || !w.EnsureFrame()) return;
  SDL_SetRenderTarget(w.renderer, w.frame);
  SDL_SetRenderDrawBlendMode(w.renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(w.renderer, 0, 0, 0, 255);
  SDL_RenderClear(w.renderer);
  w.box = w.CurrentLetterbox();
  w.painter->BeginFrame(w.box);
  w.painter->FillRect(CanvasRect(), kCanvasBackground);
  DrawScene(*w.painter, *w.pictures);
  w.painter->EndFrame();
  // Back to the window itself. The frame picture has the size of the output, so the copy below
  // does not scale it.
  SDL_SetRenderTarget(w.renderer, nullptr);
  SDL_SetRenderDrawColor(w.renderer, 0, 0, 0, 255);
  SDL_RenderClear(w.renderer);
  SDL_RenderCopy(w.renderer, w.frame, nullptr, nullptr);
  SDL_RenderPresent(w.renderer);
  w.frameValid = true;
}

void Window::WaitForNextFrame() {
  const auto wait = impl_->pacer.WaitBeforeNextFrame(FramePacer::Clock::now(), engine::Application::targetFrameRate);
  // A zero or negative wait means the next frame is already due.
  if (wait > FramePacer::Clock::duration::zero()) std::this_thread::sleep_for(wait);
}

std::optional<std::string> Window::SaveScreenshot(const std::filesystem::path& file) {
  Impl& w = *impl_;
  if (!w.window) return "the window is not open";
  if (!w.frameValid || !w.frame) return "no frame has been drawn yet";
  // The picture of the canvas, without the bars around it.
  const PixelRect area = CanvasArea(w.box);
  // Only pixels the canvas covers whole: a partly covered edge row would show the black bar.
  const int x0 = static_cast<int>(std::ceil(area.x - 0.01f)), y0 = static_cast<int>(std::ceil(area.y - 0.01f));
  const int x1 = static_cast<int>(std::floor(area.x + area.w + 0.01f));
  const int y1 = static_cast<int>(std::floor(area.y + area.h + 0.01f));
  // The 0.01 above absorbs float error: a left edge at 10.001 still starts at pixel 10. An area
  // from 10.4 to 510.6 keeps pixels 11 to 509, a width of 499.
  const SDL_Rect canvas{x0, y0, x1 - x0, y1 - y0};
  const SDL_Rect whole{0, 0, w.frameWidth, w.frameHeight};
  SDL_Rect r{};
  // Cuts the area to the frame so the read stays inside it; an empty overlap is an error.
  if (!SDL_IntersectRect(&canvas, &whole, &r)) return "the canvas is not inside the window";
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, r.w, r.h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!shot) return std::string("cannot make the screenshot picture: ") + SDL_GetError();
  // SDL reads pixels from the current target, so the frame is bound for the read and the window is
  // restored whether or not it succeeds.
  SDL_SetRenderTarget(w.renderer, w.frame);
  const int read = SDL_RenderReadPixels(w.renderer, &r, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch);
  SDL_SetRenderTarget(w.renderer, nullptr);
  std::optional<std::string> why;
  // A failed read skips the save, so no file is written from an unfilled surface; both outcomes go
  // on to free it.
  if (read != 0) why = std::string("cannot read the frame: ") + SDL_GetError();
  else if (IMG_SavePNG(shot, file.c_str()) != 0) why = "cannot write " + file.string() + ": " + IMG_GetError();
  SDL_FreeSurface(shot);
  return why;
}

}  // namespace render
