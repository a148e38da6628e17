#pragma once

#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/core/result.h"

struct SDL_Window;

namespace pitwall {

struct WindowOptions {
  std::string title;
  IVec2 size{1280, 720};
  bool fullScreen = false;
  bool vsync = true;
  /// Needs no display and shows nothing: draw into a `gpu::Target` and read that back.
  bool headless = false;
};

/// The window and its OpenGL ES 3 context, which is current for as long as the window lives.
class Window {
 public:
  /// The error says what the player can do about it.
  static Result<std::unique_ptr<Window>> Open(const WindowOptions& options);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  /// In the units of pointer events.
  IVec2 Size() const;
  /// In pixels, of which a high-DPI display has several to the unit.
  IVec2 PixelSize() const;
  /// Of the display that shows the window; 0 when it does not tell.
  float Dpi() const;
  /// Frames a second that the display shows; 0 when it does not tell.
  int RefreshRate() const;

  bool IsFullScreen() const;
  void SetFullScreen(bool fullScreen);
  /// Shows what was drawn into `gpu::Target::Screen`.
  void Present();

 private:
  Window() = default;
  Result<> Create(const WindowOptions& options, int samples);
  void Close();

  SDL_Window* _window = nullptr;
  void* _context = nullptr;
};

}  // namespace pitwall
