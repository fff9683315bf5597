/*
 * Binds the SDL2_mixer functions into a table of pointers at run time, so callers reach the
 * library through that table.
 */
#include "audio/MixerLibrary.h"

#include "platform/SharedLibrary.h"

namespace engine {

namespace {

bool bindMixer(SharedLibrary& l, MixerLibrary& api) {
    // The chain stops at the first name that fails to bind, leaving later pointers unbound, so the
    // table is usable only when this returns true.
    return l.bind(api.Init, "Mix_Init") && l.bind(api.OpenAudio, "Mix_OpenAudio") &&
           l.bind(api.CloseAudio, "Mix_CloseAudio") && l.bind(api.QuerySpec, "Mix_QuerySpec") &&
           l.bind(api.AllocateChannels, "Mix_AllocateChannels") &&
           l.bind(api.ChannelFinished, "Mix_ChannelFinished") && l.bind(api.LoadWAV, "Mix_LoadWAV") &&
           l.bind(api.FreeChunk, "Mix_FreeChunk") && l.bind(api.PlayChannel, "Mix_PlayChannel") &&
           l.bind(api.HaltChannel, "Mix_HaltChannel") && l.bind(api.Volume, "Mix_Volume") &&
           l.bind(api.LoadMUS, "Mix_LoadMUS") && l.bind(api.FreeMusic, "Mix_FreeMusic") &&
           l.bind(api.PlayMusic, "Mix_PlayMusic") && l.bind(api.HaltMusic, "Mix_HaltMusic") &&
           l.bind(api.VolumeMusic, "Mix_VolumeMusic") && l.bind(api.FadeOutMusic, "Mix_FadeOutMusic");
}

}  // namespace

const MixerLibrary* mixerLibrary(std::string& why) {
    // A function-local static is built once, on the first call, and concurrent first callers wait
    // for it.
    static const LibraryApi<MixerLibrary> loaded("libSDL2_mixer-2.0.so.0", "SDL2_mixer", bindMixer);
    return loaded.get(why);
}

}  // namespace engine
