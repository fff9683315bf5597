/*
 * Binds the SDL picture and font libraries' functions by name at run time and hands out tables of
 * them. Each table is built by a bind function on first request and shared by later callers.
 */
#include "display/PictureLibraries.h"

#include "platform/SharedLibrary.h"

namespace engine {

namespace {

bool bindImages(SharedLibrary& l, ImageLibrary& api) {
    decltype(&::IMG_Init) init = nullptr;
    if (!l.bind(init, "IMG_Init") || !l.bind(api.Load, "IMG_Load") || !l.bind(api.SavePNG, "IMG_SavePNG")) return false;
    init(IMG_INIT_PNG);
    return true;
}

// Initialisation comes last, once every entry point is bound. TTF_Init returns 0 on success;
// otherwise its message is recorded as the reason for failure.
bool bindFonts(SharedLibrary& l, FontLibrary& api) {
    decltype(&::TTF_Init) init = nullptr;
    if (!l.bind(init, "TTF_Init") || !l.bind(api.OpenFont, "TTF_OpenFont") || !l.bind(api.CloseFont, "TTF_CloseFont") ||
        !l.bind(api.FontHeight, "TTF_FontHeight") || !l.bind(api.RenderUTF8_Blended, "TTF_RenderUTF8_Blended") ||
        !l.bind(api.RenderUTF8_Blended_Wrapped, "TTF_RenderUTF8_Blended_Wrapped") ||
        !l.bind(api.SetFontWrappedAlign, "TTF_SetFontWrappedAlign"))
        return false;
    if (init() == 0) return true;
    l.fail(std::string("TTF_Init: ") + SDL_GetError());
    return false;
}

}  // namespace

const ImageLibrary* imageLibrary(std::string& why) {
    // A function-local static is constructed once, even when several threads make the first call.
    static const LibraryApi<ImageLibrary> loaded("libSDL2_image-2.0.so.0", "SDL2_image", bindImages);
    return loaded.get(why);
}

const FontLibrary* fontLibrary(std::string& why) {
    static const LibraryApi<FontLibrary> loaded("libSDL2_ttf-2.0.so.0", "SDL2_ttf", bindFonts);
    return loaded.get(why);
}

bool savePng(SDL_Surface* surface, const std::filesystem::path& file) {
    std::string why;
    const ImageLibrary* img = imageLibrary(why);
    // Puts the loading failure where SDL callers look, in SDL_GetError.
    if (!img) SDL_SetError("%s", why.c_str());
    return img && img->SavePNG(surface, file.string().c_str()) == 0;
}

}  // namespace engine
