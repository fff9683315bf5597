#pragma once
// Image sheets and sprites: a sheet cuts one picture into numbered frames (1, 2, ...), and a
// sprite shows one frame of it at a time, playing named sequences of frames over a time,
// looping or once. A once sequence stops on its last frame; no sequence ever shows a frame
// the sheet does not have.
#include "display/Display.h"
#include "time/Timers.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct ImageSheet {
    std::string path;                      // the picture, relative to the asset folder
    std::vector<std::array<int, 4>> frames;  // x, y, w, h in pixels of the plain picture
    int frameCount() const { return static_cast<int>(frames.size()); }
};

struct SpriteSequence {
    std::string name;
    std::vector<int> frames;  // sheet frame numbers, from 1, in playing order
    double timeMs = 0;        // for the whole sequence
    int loopCount = 0;        // 0: for ever; n: n times, then it stays on its last frame
};

class Sprite : public Image {
public:
    // Frame numbers of the sequences outside the sheet are brought to its last frame (or 1).
    Sprite(std::shared_ptr<const ImageSheet> sheet, std::vector<SpriteSequence> sequences, double w, double h);

    // Switches to the named sequence at its first frame, paused; false when there is none.
    bool setSequence(const std::string& name);
    void play();
    void pause();
    bool isPlaying() const { return playing_; }
    const std::string& sequence() const { return current_ ? current_->name : empty_; }
    // The position in the current sequence, from 1, and the sheet frame shown.
    int frame() const { return index_ + 1; }
    int sheetFrame() const;
    // Moves the animation to the clock's time; the sprite factory calls it every frame.
    void update(double nowMs);
    const std::vector<SpriteSequence>& sequences() const { return sequences_; }
    const ImageSheet& sheet() const { return *sheet_; }

private:
    void showFrame();

    std::shared_ptr<const ImageSheet> sheet_;
    std::vector<SpriteSequence> sequences_;
    const SpriteSequence* current_ = nullptr;
    int index_ = 0;
    bool playing_ = false;
    bool needsStart_ = false;
    double startMs_ = 0;
    static inline const std::string empty_{};
};

// Makes a sprite in parent, showing the first sequence's first frame, driven by the timers
// for as long as it exists.
std::shared_ptr<Sprite> newSprite(Group* parent, Timers& timers, std::shared_ptr<const ImageSheet> sheet,
                                  std::vector<SpriteSequence> sequences, double w, double h);

}  // namespace engine
