#pragma once
// Four shapes in a two-by-two grid, each with a number beside every side; the child taps the
// one with the greatest or the smallest measure (area or perimeter). The drawings keep fixed
// sizes, so the measure must be worked out from the numbers.
#include "Classes/Game/GameActivity.h"

#include <array>
#include <string>
#include <vector>

namespace Classes::Game::Math::Geometry {

struct CompareLook {
    std::string measureWord;  // "area" or "perimeter"
    double questionSize;
    std::string math;  // the voice's name of the question
    int kinds;         // 2: squares and rectangles; 4: also triangles and pentagons
    bool perimeter;    // measure by perimeter (else by area)
};

class CompareShapes : public GameActivity {
public:
    CompareShapes(App& app, const ActivityRow& row, CompareLook look);

    void start() override;
    void tap(int slot);
    void verdict(bool right, int slot);

    static constexpr const char* typeName[2] = {"greatest", "smallest"};
    int type = 1;
    std::array<int, 4> choices{};  // the measure of each slot's shape
    int positionOfAnswer = 1;
    int count = 1;

    struct Shape {
        engine::DisplayPtr shape;
        int id = 0, shapeNum = 0;
        std::vector<int> sides;                   // the numbers written on it
        std::vector<engine::DisplayPtr> labels;  // object1 to object5
    };
    std::vector<Shape> objects;

    static engine::Point slotCentre(App& app, int slot);

protected:
    void releasePieces() override;
    void createShapeOne();
    void createShapeTwo();
    void createShapeThree();
    void createShapeFour();
    bool takenMeasure(int m) const;
    void addShape(engine::DisplayPtr shape, int shapeNum, std::vector<int> sides, int measure,
                  const std::vector<engine::Point>& labelAt);

    CompareLook look_;
};

}  // namespace Classes::Game::Math::Geometry
