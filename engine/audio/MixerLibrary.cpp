#include "audio/MixerLibrary.h"

#include "platform/SharedLibrary.h"

namespace engine {

namespace {

struct Loaded {
    SharedLibrary library{"libSDL2_mixer-2.0.so.0"};
    MixerLibrary api{};
    bool complete = false;

    Loaded() {
        complete = library.bind(api.Init, "Mix_Init") && library.bind(api.OpenAudio, "Mix_OpenAudio") &&
                   library.bind(api.CloseAudio, "Mix_CloseAudio") && library.bind(api.QuerySpec, "Mix_QuerySpec") &&
                   library.bind(api.AllocateChannels, "Mix_AllocateChannels") &&
                   library.bind(api.ChannelFinished, "Mix_ChannelFinished") &&
                   library.bind(api.LoadWAV, "Mix_LoadWAV") && library.bind(api.FreeChunk, "Mix_FreeChunk") &&
                   library.bind(api.PlayChannel, "Mix_PlayChannel") &&
                   library.bind(api.HaltChannel, "Mix_HaltChannel") && library.bind(api.Volume, "Mix_Volume") &&
                   library.bind(api.LoadMUS, "Mix_LoadMUS") && library.bind(api.FreeMusic, "Mix_FreeMusic") &&
                   library.bind(api.PlayMusic, "Mix_PlayMusic") && library.bind(api.HaltMusic, "Mix_HaltMusic") &&
                   library.bind(api.VolumeMusic, "Mix_VolumeMusic") &&
                   library.bind(api.FadeOutMusic, "Mix_FadeOutMusic");
    }
};

}  // namespace

const MixerLibrary* mixerLibrary(std::string& why) {
    static const Loaded loaded;
    if (!loaded.complete) {
        why = "SDL2_mixer: " + loaded.library.error();
        return nullptr;
    }
    return &loaded.api;
}

}  // namespace engine
