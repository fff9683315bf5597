#pragma once
// SDL2_image's and SDL2_ttf's entry points, found at run time by the first painter, which is
// made once the window is up: the two libraries and the ones they pull in (PNG, JPEG, TIFF,
// WebP, FreeType, HarfBuzz, GLib and more) are then not loaded before the window can open.
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <filesystem>
#include <string>

namespace engine {

struct ImageLibrary {
    decltype(&::IMG_Load) Load;
    decltype(&::IMG_SavePNG) SavePNG;
};

struct FontLibrary {
    decltype(&::TTF_OpenFont) OpenFont;
    decltype(&::TTF_CloseFont) CloseFont;
    decltype(&::TTF_FontHeight) FontHeight;
    decltype(&::TTF_RenderUTF8_Blended) RenderUTF8_Blended;
    decltype(&::TTF_RenderUTF8_Blended_Wrapped) RenderUTF8_Blended_Wrapped;
    decltype(&::TTF_SetFontWrappedAlign) SetFontWrappedAlign;
};

// Each library is loaded and initialised on the first call and kept, initialised, for the
// process: painters (and tests with many engines) come and go, and closing FreeType under a
// live font would be fatal. Null, with why set, when the library or an entry point is missing.
const ImageLibrary* imageLibrary(std::string& why);
const FontLibrary* fontLibrary(std::string& why);

// Writes surface to file as a PNG picture; false when it cannot (the picture library included).
bool savePng(SDL_Surface* surface, const std::filesystem::path& file);

}  // namespace engine
