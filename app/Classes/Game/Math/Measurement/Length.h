#pragma once
// Five blue bars of whole-inch lengths, a ruler that slides up and down over them and a trash
// bin: the child drags every bar of the asked length into the bin.
#include "Classes/Game/GameActivity.h"

#include <array>
#include <vector>

namespace Classes::Game::Math::Measurement {

class Length : public GameActivity {
public:
    explicit Length(App& app);

    void start() override;

    static constexpr double kUnitsPerInch = 65;
    int chosenValue = 1;
    int numberOfRepeats = 1;
    std::array<int, 5> positions{};
    std::array<int, 5> choices{};
    int count = 0;

    struct Bar {
        std::shared_ptr<engine::Rect> shape;
        int value = 0;
        double storeX = 0, storeY = 0;
        bool inTrash = false;
    };
    std::vector<Bar> bars;
    engine::DisplayPtr trash, ruler;

protected:
    void releasePieces() override;
    void createInstruction();
    void createBlocks(double x, double y, int length, int id);
    void createRuler();
    bool touchRuler(const engine::TouchEvent& e);
    bool touch(int id, const engine::TouchEvent& e);
    void verdict(bool right);
    bool overTrash(double x, double y) const;
};

}  // namespace Classes::Game::Math::Measurement
