#include "engine/device/FatalMessage.h"

#include <cstdlib>

#include <SDL.h>

#include "base/Log.h"

namespace {
constexpr char kTitle[] = "Fishing";
}

void ShowFatalMessage(const std::string& text) {
    Log::Error("{}", text);
    if (std::getenv("CI")) return;
    // Without a display this fails at once, and standard error has told already.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, kTitle, text.c_str(), nullptr);
}
