// Compiled on its own: the X library's header defines words such as None and Bool as macros.
#include "engine/backend/LostDisplay.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <dlfcn.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

// The library calls back with no way to reach anything else.
bool displayLost = false;

// Said in place of the library's own handler, which would end the process after saying it.
int SayLoss(::Display*) {
  Log::Warning("the connection to the X server broke");
  return 0;
}

void NoteLoss(::Display*, void*) { displayLost = true; }

}  // namespace

void WatchForLostDisplay(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  // The library that SDL has loaded: the game does not link it itself.
  void* const xlib = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
  if (!xlib) return Log::Warning("the X library is not found: losing the display would lose what is not saved");
  using LossHandler = void (*)(::Display*, void*);
  const auto setExitHandler =
      reinterpret_cast<void (*)(::Display*, LossHandler, void*)>(dlsym(xlib, "XSetIOErrorExitHandler"));
  const auto setHandler = reinterpret_cast<XIOErrorHandler (*)(XIOErrorHandler)>(dlsym(xlib, "XSetIOErrorHandler"));
  if (!setExitHandler || !setHandler)
    return Log::Warning("the X library is older than 1.7: losing the display would lose what is not saved");
  setHandler(&SayLoss);
  setExitHandler(info.info.x11.display, &NoteLoss, nullptr);
}

bool IsDisplayLost() { return displayLost; }

}  // namespace engine
