#pragma once
// The app's one audio component: background music, verdict sounds, short effects and every
// spoken prompt, all asked for by onGameState phases on the app bus. Voice on channel 4,
// effects on channels 5 to 7, music on channel 16; a clip whose channels are busy is dropped.
#include "Classes/Component.h"
#include "Classes/Utils/VoicePrompts.h"
#include "engine/audio/ClipPlayer.h"
#include "engine/audio/MusicPlayer.h"

#include <memory>
#include <set>
#include <string>

namespace Classes::Utils {

class Sound : public Component {
public:
    static constexpr int kVoiceChannel = 4;
    static constexpr double kEffectVolume = 0.7;

    explicit Sound(App& app);
    ~Sound() override;

    void init(const Params& p) override;
    void onGameState(const engine::Event& e) override;

    engine::ClipPlayer& voice() { return *sound_; }
    engine::ClipPlayer& effects() { return *soundFx_; }
    engine::MusicPlayer& music() { return *music_; }
    bool soundIsOn = false;

    void rightAnswer();
    void wrongAnswer();
    void onParticleWin();
    void miniWrong();
    void onButton();
    void musicPlay();
    void musicOff();
    void setMusicVolume(const engine::Event& e);
    void soundOn();
    void soundOff();
    void stopSound();

private:
    struct Chain;
    void verdict(const std::string& folder, int count, const std::string& handle);
    void setPiecesTouchable(bool on);
    void playPrompt(const engine::Event& e, Prompt prompt);
    void startChain(Prompt prompt, std::function<void()> afterFirst, std::function<void()> done);
    void runChain(const std::shared_ptr<Chain>& chain, size_t index);
    // Files a clip; false (and remembered, so a chain ends there) when it cannot load.
    bool file(engine::ClipPlayer& player, const std::string& handle, const std::string& file);
    void stopVoice();

    std::unique_ptr<engine::ClipPlayer> sound_, soundFx_;
    std::unique_ptr<engine::MusicPlayer> music_;
    // Moves on whenever this player stops the voice channel, so a chain cut off there never
    // plays another clip.
    uint64_t voiceGeneration_ = 0;
    std::set<std::string> unloadable_;
};

}  // namespace Classes::Utils
