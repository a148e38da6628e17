/*
 * Opens an SDL window with an OpenGL ES 3 context and answers questions about its size, density
 * and refresh rate. Open starts video, creates a plain window to learn what the GPU can afford,
 * and may replace it with an anti-aliased one before showing it. A headless window stays hidden
 * and plain. Destruction undoes this in reverse: context, window, then video.
 */
#include "engine/device/window.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <string_view>

#include "engine/core/log.h"
#include "engine/render/gpu/state.h"

namespace pitwall {
namespace {

constexpr IVec2 kSmallestSize{480, 270};

Result<> StartVideo(bool headless) {
  // Without this hint SDL turns SIGINT and SIGTERM into quit events; a headless run keeps the
  // usual signal behaviour.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, headless ? "1" : "0");
  SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
  // Override priority wins even over an SDL_VIDEODRIVER set in the environment.
  if (headless) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  // Reading the hint also sees the environment variable, so an unseen driver is accepted when
  // somebody asked for it by name.
  const bool driverChosen = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;

  std::string problem;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    problem = SDL_GetError();
  } else if (const std::string_view driver = SDL_GetCurrentVideoDriver();
             !driverChosen && (driver == "offscreen" || driver == "dummy")) {
    // SDL falls back to these by itself, and the game would run unseen.
    problem = "neither X11 nor Wayland answers";
    // Video did start here, and with no Window made yet, no destructor would stop it.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  } else {
    return {};
  }
  return Fail(
      "There is no display ({}). Start the game from a desktop, or set DISPLAY or WAYLAND_DISPLAY. "
      "pitwall-playtest runs without one.",
      problem);
}

// The graphics driver is unloaded when video stops, but what it allocated stays until the process ends. Keeping every
// loaded library mapped lets the leak checker name the driver, so that its allocations can be told from ours.
void KeepLoadedLibrariesMapped() {
  dl_iterate_phdr(
      [](dl_phdr_info* library, std::size_t, void*) {
        // The main program is listed with an empty name and is skipped. RTLD_NOLOAD loads nothing
        // new; the call only marks what is already there as not to be unloaded.
        if (library->dlpi_name && *library->dlpi_name)
          dlopen(library->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
        return 0;
      },
      nullptr);
}

}  // namespace

Result<std::unique_ptr<Window>> Window::Open(const WindowOptions& options) {
  PITWALL_TRY(StartVideo(options.headless));
  // Made only once video has started, because the destructor stops it. From here on, every early
  // return cleans up through this pointer.
  std::unique_ptr<Window> window(new Window);
  PITWALL_TRY(window->Create(options, 0));

  // Only a context can tell whether there is a GPU, and only a new window can have anti-aliasing.
  if (const int samples = gpu::AffordableSamples(); samples > 0 && !options.headless) {
    // Create closes the present window first, so a failed attempt leaves nothing to fall back on
    // and the plain window has to be made again.
    if (!window->Create(options, samples)) PITWALL_TRY(window->Create(options, 0));
  }
  if (!options.headless) {
    LogInfo("Drawing with {}", gpu::DriverName());
    // The interval belongs to the current context, so it is set after the last Create.
    SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
    SDL_SetWindowMinimumSize(window->_window, kSmallestSize.x, kSmallestSize.y);
    window->SetFullScreen(options.fullScreen);
    // Shown last, so that the window first appears with its limits and full-screen state in place.
    SDL_ShowWindow(window->_window);
  }
  return window;
}

Window::~Window() {
  Close();
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

IVec2 Window::Size() const {
  IVec2 size{0};
  SDL_GetWindowSize(_window, &size.x, &size.y);
  return size;
}

// Differs from Size on high-density screens, where one unit of window size can cover several
// pixels. Drawing needs this one.
IVec2 Window::PixelSize() const {
  IVec2 size{0};
  SDL_GL_GetDrawableSize(_window, &size.x, &size.y);
  return size;
}

// Gives 0 when the display does not report its density.
float Window::Dpi() const {
  float dpi = 0;
  return SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(_window), &dpi, nullptr, nullptr) == 0 ? dpi : 0;
}

int Window::RefreshRate() const {
  SDL_DisplayMode mode{};
  return SDL_GetWindowDisplayMode(_window, &mode) == 0 ? std::max(mode.refresh_rate, 0) : 0;
}

// The desktop kind of full screen includes this bit, so the test covers it too.
bool Window::IsFullScreen() const { return SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN; }

void Window::SetFullScreen(bool fullScreen) {
  // Covers the desktop at its own resolution instead of switching the display's mode.
  SDL_SetWindowFullscreen(_window, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void Window::Present() { SDL_GL_SwapWindow(_window); }

// Replaces any window and context this object holds. The attributes come first because SDL reads
// them while creating the window and context; set later, they would change nothing.
Result<> Window::Create(const WindowOptions& options, int samples) {
  Close();
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);

  _window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.size.x,
                             options.size.y,
                             SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
  if (_window) _context = SDL_GL_CreateContext(_window);
  // Close left both pointers null, so this one test catches a failed window as well as a failed
  // context. A window without a context stays until the next Close.
  if (_context) {
    KeepLoadedLibrariesMapped();
    return {};
  }
  return Fail(
      "OpenGL ES 3 is not available ({}). Install your graphics driver, or Mesa: "
      "sudo apt-get install libegl-mesa0 libgl1-mesa-dri",
      SDL_GetError());
}

// The context goes before the window it draws to. Each pointer is cleared as it is released, so
// calling this again does nothing.
void Window::Close() {
  if (_context) SDL_GL_DeleteContext(std::exchange(_context, nullptr));
  if (_window) SDL_DestroyWindow(std::exchange(_window, nullptr));
}

}  // namespace pitwall
