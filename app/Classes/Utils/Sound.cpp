/*
 * Turns onGameState phases into sound through three players: one for voice, one for effects and
 * one for music. Fixed phases map to their own methods, and other phases are looked up as a voice
 * prompt, whose clips play one after another as a chain. Two pieces of shared state keep voices
 * apart: soundIsOn says that a voice holds the floor, and voiceGeneration_ tells callbacks from
 * before a stop that they are out of date. While verdicts and some prompts play, the setting
 * piecesTouchable is false, and the clip's end sets it back. init() must run before any phase
 * arrives, because it makes the players.
 */
#include "Classes/Utils/Sound.h"

#include "App.h"

namespace Classes::Utils {

// One prompt being played. The callback of the clip now playing holds it by shared pointer, so it
// lives as long as a next step may need it.
struct Sound::Chain {
    Prompt prompt;
    // The value of voiceGeneration_ at the start; once the two differ, the chain stops.
    uint64_t generation = 0;
    std::function<void()> afterFirst;  // when the first clip has ended
    std::function<void()> done;        // when the last clip has ended
};

Sound::Sound(App& app) : Component(app) {}

Sound::~Sound() = default;

void Sound::init(const Params& p) {
    Component::init(p);
    group->isVisible = false;
    auto& audio = app_.engine().audio();
    sound_ = std::make_unique<engine::ClipPlayer>(audio, std::vector<int>{kVoiceChannel}, 1.0);
    soundFx_ = std::make_unique<engine::ClipPlayer>(audio, std::vector<int>{5, 6, 7}, kEffectVolume);
    music_ = std::make_unique<engine::MusicPlayer>(audio, 0.7);
    music_->addTrack("media/audio/funny-farm.mp3", "MainMusic");
    soundIsOn = false;
    // The saved sound-effects choice holds from the start of the run, not only once toggled.
    if (app_.ztSettings && !app_.ztSettings->getBool("soundfx", true)) soundFx_->setVolume(0);
}

// The voice prompt lookup comes last, so a phase handled above it never reaches voicePrompt(), and
// a phase unknown to both is ignored.
void Sound::onGameState(const engine::Event& e) {
    const std::string& ph = e.phase;
    if (ph == "onCorrectAnswer") rightAnswer();
    else if (ph == "onWrongAnswer") wrongAnswer();
    else if (ph == "onParticleWin") onParticleWin();
    else if (ph == "miniWrong") miniWrong();
    else if (ph == "button") onButton();
    else if (ph == "musicPlay") musicPlay();
    else if (ph == "musicOff") musicOff();
    else if (ph == "setMusicVolume") setMusicVolume(e);
    else if (ph == "soundOn") soundOn();
    else if (ph == "soundOff") {
        soundOff();
        stopSound();
    } else if (ph == "addTouch" || ph == "soundIsFinished") soundIsOn = false;
    else if (ph == "onSFXTurnOn") soundFx_->setVolume(kEffectVolume);
    else if (ph == "onSFXTurnOff") soundFx_->setVolume(0);
    else if (ph == "soundIsPlaying" || ph == "removeTouch") soundIsOn = true;
    else if (auto prompt = voicePrompt(e)) playPrompt(e, std::move(*prompt));
}

void Sound::setPiecesTouchable(bool on) {
    if (app_.ztSettings) (*app_.ztSettings)["piecesTouchable"] = on;
}

// The mark goes by handle, not by file: a handle filed again with a clip that loads is playable
// again.
bool Sound::file(engine::ClipPlayer& player, const std::string& handle, const std::string& f) {
    if (player.add(handle, f)) {
        unloadable_.erase(handle);
        return true;
    }
    unloadable_.insert(handle);
    return false;
}

void Sound::stopVoice() {
    // Moved on before the clips stop, so a chain callback that still arrives finds its generation
    // out of date.
    ++voiceGeneration_;
    sound_->stopAll();
}

void Sound::rightAnswer() { verdict("positive", 8, "positive"); }
void Sound::wrongAnswer() { verdict("negative", 6, "negative"); }

// Picks one of count numbered clips: for "positive" with n = 3 the file is
// media/audio/positive/positive-3.mp3. The pieces stay locked until the clip ends.
void Sound::verdict(const std::string& folder, int count, const std::string& handle) {
    setPiecesTouchable(false);
    // The app's generator restarts from the clock's whole seconds: answers within one second
    // hear the same clip.
    app_.random().seed(static_cast<uint32_t>(app_.engine().clock().epochSeconds()));
    int n = app_.randomInt(1, count);
    file(*sound_, handle, "media/audio/" + folder + "/" + folder + "-" + std::to_string(n) + ".mp3");
    // Locks the pieces again when it runs, because a prompt that ended during the delay below may
    // have unlocked them.
    auto play = [this, handle] {
        setPiecesTouchable(false);
        sound_->play(handle, [this] {
            setPiecesTouchable(true);
            soundIsOn = false;
        });
    };
    if (!soundIsOn) play();
    else after(1500, play);
}

void Sound::onParticleWin() {
    setPiecesTouchable(false);
    file(*soundFx_, "win", "media/audio/fx/correct.mp3");
    soundFx_->play("win", [this] { setPiecesTouchable(true); });
}

void Sound::miniWrong() {
    file(*sound_, "miniWrong", "media/audio/fx/wrong.mp3");
    sound_->play("miniWrong");
}

void Sound::onButton() {
    file(*soundFx_, "button", "media/audio/popbutton.mp3");
    soundFx_->play("button");
}

void Sound::musicPlay() {
    music_->setVolume(0.7);
    music_->play();
}

void Sound::musicOff() { music_->fadeOut(1000); }

void Sound::setMusicVolume(const engine::Event& e) {
    // A missing volume, or one that is not a number, becomes 0.4.
    music_->setVolume(e.has("volume") && e.fields["volume"].is_number() ? e.num("volume") : 0.4);
}

void Sound::soundOn() { sound_->setVolume(0.7); }

void Sound::soundOff() {
    ++voiceGeneration_;
    sound_->removeAll();
    // The clips are gone from the player, so the marks against their handles go too; each prompt
    // files its clips anew.
    unloadable_.clear();
}

void Sound::stopSound() { stopVoice(); }

void Sound::playPrompt(const engine::Event&, Prompt prompt) {
    // Must come before startChain(), which records the generation; stopping afterwards would end
    // the new chain as well.
    if (prompt.stopsFirst) stopVoice();
    switch (prompt.gate) {
    case Prompt::Gate::None:
        startChain(std::move(prompt), {}, {});
        break;
    case Prompt::Gate::SpellTheWord:
        if (!soundIsOn) {
            setPiecesTouchable(false);
            startChain(std::move(prompt), [this] {
                setPiecesTouchable(true);
                soundIsOn = false;  // as the word starts
            }, {});
        } else {
            // Waits out the prompt that holds the voice; its clips are filed now.
            for (auto& s : prompt.steps)
                if (!s.filedLate) file(*sound_, s.handle, s.file);
            // By the time this runs the flag may still be set by the earlier prompt, so it is
            // cleared here without asking.
            after(1800, [this, prompt] {
                soundIsOn = false;
                setPiecesTouchable(false);
                // The captured prompt is const inside the lambda, so the flags are changed on a
                // copy. With filedLate off, startChain() files every clip before the first one
                // plays.
                Prompt late = prompt;
                for (auto& s : late.steps) s.filedLate = false;
                startChain(std::move(late), [this] { setPiecesTouchable(true); }, {});
            });
            return;
        }
        break;
    case Prompt::Gate::Reward: {
        // Set before the delay, so a verdict or word prompt that arrives during these 1500 ms sees
        // the voice as taken and waits. Only the first step of the prompt is played.
        soundIsOn = true;
        const auto& first = prompt.steps.front();
        file(*sound_, first.handle, first.file);
        std::string handle = first.handle;
        after(1500, [this, handle] {
            app_.app.dispatch("onGameState", "soundIsPlaying");
            uint64_t generation = voiceGeneration_;
            sound_->play(handle, [this, generation] {
                // If the voice was stopped after this clip began, the pieces and the flag are left
                // alone, since a newer prompt may be using them.
                if (generation != voiceGeneration_) return;
                setPiecesTouchable(true);
                soundIsOn = false;
            });
        });
        break;
    }
    }
}

void Sound::startChain(Prompt prompt, std::function<void()> afterFirst, std::function<void()> done) {
    auto chain = std::make_shared<Chain>();
    // Files the clips while prompt still holds its steps; the move below empties it.
    for (auto& s : prompt.steps)
        if (!s.filedLate) file(*sound_, s.handle, s.file);
    chain->prompt = std::move(prompt);
    chain->generation = voiceGeneration_;
    chain->afterFirst = std::move(afterFirst);
    chain->done = std::move(done);
    runChain(chain, 0);
}

// Plays step index and calls itself with the next index when that clip ends. For a prompt with one
// step, the call with index 1 runs afterFirst, finds no more steps and runs done.
void Sound::runChain(const std::shared_ptr<Chain>& chain, size_t index) {
    if (chain->generation != voiceGeneration_) return;  // the voice channel was taken over
    if (index == 1 && chain->afterFirst) chain->afterFirst();
    if (index >= chain->prompt.steps.size()) {
        if (chain->done) chain->done();
        return;
    }
    const auto& step = chain->prompt.steps[index];
    // Late steps are filed only when their turn comes, so a handle used by an earlier step can be
    // given another file.
    if (step.filedLate) file(*sound_, step.handle, step.file);
    if (unloadable_.count(step.handle)) {
        // A clip that is not there (logged once by the loader) ends the prompt here. The
        // pieces are still handed back, as the first clip's end would have done, so that a
        // prompt without its clip never leaves the activity untouchable.
        if (index == 0 && chain->afterFirst) chain->afterFirst();
        return;
    }
    // The callback holds the chain, not a reference to step, so the prompt stays valid until the
    // clip ends.
    sound_->play(step.handle, [this, chain, index] { runChain(chain, index + 1); });
}

}  // namespace Classes::Utils
