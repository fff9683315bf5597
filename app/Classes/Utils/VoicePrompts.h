#pragma once
// The spoken prompts: for each voice phase, the chain of clip files it plays on the voice
// channel and the handles they are filed under, built from the phase's fields; and the
// number and temperature rules that turn values into clips of the "numbers" folder.
#include "engine/event/Event.h"

#include <optional>
#include <string>
#include <vector>

namespace Classes::Utils {

struct PromptStep {
    std::string handle;
    std::string file;        // "media/audio/....mp3"
    bool filedLate = false;  // filed when the clip before it ends, not when the phase arrives
};

struct Prompt {
    enum class Gate { None, SpellTheWord, Reward };
    std::vector<PromptStep> steps;  // may be empty: the phase plays nothing
    bool stopsFirst = false;        // cuts off whatever plays on the voice channel
    Gate gate = Gate::None;
};

// The prompt of a voice phase; nullopt for a phase that is not one. An activity's phase is
// looked up in the activity table; the table's rows name the rules below.
std::optional<Prompt> voicePrompt(const engine::Event& e);

// The prompts whose clips depend on the values a phase carries.
Prompt grammarPrompt(const engine::Event& e);
Prompt spellTheWordPrompt(const engine::Event& e);
Prompt tensesPrompt(const engine::Event& e);
Prompt addDecimalsPrompt(const engine::Event& e);
Prompt decimalLeastGreatestPrompt(const engine::Event& e);
Prompt decimalToFractionPrompt(const engine::Event& e);
Prompt fractionToDecimalPrompt(const engine::Event& e);
Prompt geometryPrompt(const engine::Event& e);
Prompt thermometerPrompt(const engine::Event& e);
Prompt volumePrompt(const engine::Event& e);

// "media/audio/" + name + ".mp3"
std::string clipFile(const std::string& name);
// The shortest decimal text of a value: 0.5 -> "0.5", 0.05 -> "0.05", 1 -> "1".
std::string shortestDecimal(double value);
// The clips of a value by the number rule; every position, or (allPositions false) the first
// three and the fourth only when the third character is "0".
std::vector<std::string> numberClips(const std::string& text, bool allPositions);
std::vector<std::string> temperatureClips(long value);

}  // namespace Classes::Utils
