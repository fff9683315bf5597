#pragma once
// Reads how long a sound file plays from its own bytes (MP3 frames or a WAV header), so the
// silent backend can end clips at the right virtual time without decoding them.
#include <filesystem>
#include <optional>

namespace engine {

// Milliseconds of sound in the file; nullopt when it is missing or not a format we know.
// The type is told by the content, not by the file name.
std::optional<double> soundFileDurationMs(const std::filesystem::path& file);

}  // namespace engine
