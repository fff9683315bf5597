#include "display/PictureLibraries.h"

#include "platform/SharedLibrary.h"

namespace engine {

namespace {

struct LoadedImages {
    SharedLibrary library{"libSDL2_image-2.0.so.0"};
    ImageLibrary api{};
    bool complete = false;

    LoadedImages() {
        decltype(&::IMG_Init) init = nullptr;
        complete = library.bind(init, "IMG_Init") && library.bind(api.Load, "IMG_Load") &&
                   library.bind(api.SavePNG, "IMG_SavePNG");
        if (complete) init(IMG_INIT_PNG);
    }
};

struct LoadedFonts {
    SharedLibrary library{"libSDL2_ttf-2.0.so.0"};
    FontLibrary api{};
    bool complete = false;

    LoadedFonts() {
        decltype(&::TTF_Init) init = nullptr;
        complete = library.bind(init, "TTF_Init") && library.bind(api.OpenFont, "TTF_OpenFont") &&
                   library.bind(api.CloseFont, "TTF_CloseFont") && library.bind(api.FontHeight, "TTF_FontHeight") &&
                   library.bind(api.RenderUTF8_Blended, "TTF_RenderUTF8_Blended") &&
                   library.bind(api.RenderUTF8_Blended_Wrapped, "TTF_RenderUTF8_Blended_Wrapped") &&
                   library.bind(api.SetFontWrappedAlign, "TTF_SetFontWrappedAlign");
        if (complete && init() != 0) {
            complete = false;
            library.fail(std::string("TTF_Init: ") + SDL_GetError());
        }
    }
};

}  // namespace

const ImageLibrary* imageLibrary(std::string& why) {
    static const LoadedImages loaded;
    if (!loaded.complete) {
        why = "SDL2_image: " + loaded.library.error();
        return nullptr;
    }
    return &loaded.api;
}

const FontLibrary* fontLibrary(std::string& why) {
    static const LoadedFonts loaded;
    if (!loaded.complete) {
        why = "SDL2_ttf: " + loaded.library.error();
        return nullptr;
    }
    return &loaded.api;
}

bool savePng(SDL_Surface* surface, const std::filesystem::path& file) {
    std::string why;
    const ImageLibrary* img = imageLibrary(why);
    if (!img) SDL_SetError("%s", why.c_str());
    return img && img->SavePNG(surface, file.string().c_str()) == 0;
}

}  // namespace engine
