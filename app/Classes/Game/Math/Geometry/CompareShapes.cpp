/*
 * Builds four shapes with different measures, asks for the greatest or smallest, and judges the
 * taps. start fills the slots in order through the createShape methods; each draws numbers until
 * its measure is new and at most 100, then addShape records the result and moves count on to the
 * next slot. The answer can be found only once all four measures are in choices. A tap goes
 * through tap to verdict, which finds its shape in objects by slot.
 */
#include "Classes/Game/Math/Geometry/CompareShapes.h"

#include "App.h"
#include "Classes/Game/Math/Geometry/AnswerButtons.h"
#include "Classes/Game/Math/Geometry/Shapes.h"
#include "Classes/Game/Math/MathText.h"

#include <algorithm>
#include <numeric>

namespace Classes::Game::Math::Geometry {

CompareShapes::CompareShapes(App& app, const ActivityRow& row, CompareLook look)
    : GameActivity(app, row), look_(std::move(look)) {}

engine::Point CompareShapes::slotCentre(App& app, int slot) {
    // Slots run left to right, then down: odd ones go left, 1 and 2 on top, so slot 3 sits at 0.25
    // W and 0.725 H.
    return {(slot % 2 == 1 ? 0.25 : 0.75) * app.screen.dW, (slot <= 2 ? 0.4 : 0.725) * app.screen.dH};
}

void CompareShapes::start() {
    group->isVisible = true;
    type = app_.randomInt(1, 2);
    // Zero marks an empty slot. Measures are at least 1, so takenMeasure never mistakes an empty
    // slot for a match.
    choices.fill(0);
    count = 1;
    positionOfAnswer = 1;
    objects.clear();
    for (int slot = 1; slot <= 4; ++slot) {
        // kinds limits the draw: with 2, only squares and rectangles come up. Shapes three and
        // four measure by perimeter whatever look_.perimeter says, so a larger kinds belongs with
        // a perimeter question.
        switch (app_.randomInt(1, look_.kinds)) {
            case 1: createShapeOne(); break;
            case 2: createShapeTwo(); break;
            case 3: createShapeThree(); break;
            default: createShapeFour(); break;
        }
    }
    // Different measures leave exactly one winner. With 36, 20, 81 and 12, greatest gives slot 3
    // and smallest gives slot 4.
    auto it = type == 1 ? std::max_element(choices.begin(), choices.end())
                        : std::min_element(choices.begin(), choices.end());
    positionOfAnswer = static_cast<int>(it - choices.begin()) + 1;
    plainText(group.get(), std::string("Which shape has the ") + typeName[type - 1] + " " + look_.measureWord + "?",
              look_.questionSize, 0.5 * app_.screen.dW, 0.18 * app_.screen.dH, "questionText");
    armChoices(static_cast<int>(objects.size()));
    for (auto& o : objects) {
        int slot = o.id;
        o.shape->onTap([this, slot](const engine::TouchEvent&) {
            tap(slot);
            return true;
        });
    }
    sendTitle("Tap the correct answer");
    sendApp(voicePhase(), {{"math", look_.math}, {"type", typeName[type - 1]}});
}

bool CompareShapes::takenMeasure(int m) const { return std::find(choices.begin(), choices.end(), m) != choices.end(); }

// Fills slot count and then advances it, so callers must take slotCentre(app_, count) beforehand.
// labelAt needs a point for each entry of sides, in the same order.
void CompareShapes::addShape(engine::DisplayPtr shape, int shapeNum, std::vector<int> sides, int measure,
                             const std::vector<engine::Point>& labelAt) {
    Shape s;
    s.shape = std::move(shape);
    s.id = count;
    s.shapeNum = shapeNum;
    s.shape->name = "compareShape" + std::to_string(count);
    for (size_t i = 0; i < sides.size(); ++i)
        s.labels.push_back(plainText(group.get(), std::to_string(sides[i]) + " cm", 40, labelAt[i].x, labelAt[i].y,
                                     "sideText" + std::to_string(count)));
    // Moved only now, because the loop above still reads the numbers for the labels.
    s.sides = std::move(sides);
    choices[count - 1] = measure;
    objects.push_back(std::move(s));
    ++count;
}

void CompareShapes::createShapeOne() {
    int s, m;
    // The cap of 100 keeps the side to 25 when measuring by perimeter and to 10 when measuring by
    // area.
    do {
        s = app_.randomInt(1, 100);
        m = look_.perimeter ? 4 * s : s * s;
    } while (m > 100 || takenMeasure(m));
    engine::Point c = slotCentre(app_, count);
    auto r = outlinedRect(group.get(), c.x, c.y, 120, 120, kBoxColours[app_.randomInt(1, 3) - 1]);
    addShape(r, 1, {s, s, s, s}, m, {{c.x - 120, c.y}, {c.x + 120, c.y}, {c.x, c.y - 84}, {c.x, c.y + 84}});
}

void CompareShapes::createShapeTwo() {
    int w, h, m;
    // w never exceeds h, because w labels the short left and right edges of the 200 by 120
    // drawing. 4 and 9 give an area of 36 or a perimeter of 26.
    do {
        w = app_.randomInt(1, 100);
        h = app_.randomInt(1, 100);
        m = look_.perimeter ? 2 * w + 2 * h : w * h;
    } while (w > h || m > 100 || takenMeasure(m));
    engine::Point c = slotCentre(app_, count);
    auto r = outlinedRect(group.get(), c.x, c.y, 200, 120, kBoxColours[app_.randomInt(1, 3) - 1]);
    addShape(r, 2, {w, w, h, h}, m, {{c.x - 160, c.y}, {c.x + 160, c.y}, {c.x, c.y - 84}, {c.x, c.y + 84}});
}

void CompareShapes::createShapeThree() {
    int a, b, cc;
    // The numbers fall in size from a to cc, and so do the edges of the point list below, about
    // 224, 172 and 128 long.
    do {
        a = app_.randomInt(1, 100), b = app_.randomInt(1, 100), cc = app_.randomInt(1, 100);
    } while (!(a > b && b > cc && a + b + cc <= 100) || takenMeasure(a + b + cc));
    engine::Point c = slotCentre(app_, count);
    auto p = turnedPolygon(group.get(), c.x, c.y, {{0, -65}, {90, 140}, {-57, 50}}, 90,
                           kPolygonColours[app_.randomInt(1, 3) - 1]);
    // Label places are offsets from the slot's centre, as fractions of the cw and ch that
    // turnedPolygon returns.
    auto at = [&](double fx, double fy) { return engine::Point{c.x + fx * p.cw, c.y + fy * p.ch}; };
    addShape(p.shape, 3, {a, b, cc}, a + b + cc, {at(0.1, 0.45), at(-0.6, -0.1), at(0.4, -0.47)});
}

void CompareShapes::createShapeFour() {
    int a, b, cc, d, e;
    // a is the smallest number and b the next; cc, d and e only have to exceed b and may repeat,
    // as in 5, 8, 20, 12, 12 with a sum of 57.
    do {
        a = app_.randomInt(1, 100), b = app_.randomInt(1, 100), cc = app_.randomInt(1, 100);
        d = app_.randomInt(1, 100), e = app_.randomInt(1, 100);
    } while (!(a < b && b < cc && b < d && b < e && a + b + cc + d + e <= 100) || takenMeasure(a + b + cc + d + e));
    engine::Point c = slotCentre(app_, count);
    auto p = turnedPolygon(group.get(), c.x, c.y, {{0, -80}, {30, -40}, {100, 104}, {-63, 74}, {-77, -50}}, 120,
                           kPolygonColours[app_.randomInt(1, 3) - 1]);
    auto at = [&](double fx, double fy) { return engine::Point{c.x + fx * p.cw, c.y + fy * p.ch}; };
    // Labels in the order b, a, c, d, e, each by its side.
    addShape(p.shape, 4, {b, a, cc, d, e}, a + b + cc + d + e,
             {at(0.4, 0.3), at(0.575, 0), at(0.3, -0.4), at(-0.2, 0.3), at(-0.425, -0.25)});
}

void CompareShapes::tap(int slot) {
    // Once the right answer is given, or for a shape already judged, a tap does nothing.
    if (!takeChoice(slot)) return;
    bool right = slot == positionOfAnswer;
    verdict(right, slot);
    if (right) {
        engine::Point c = slotCentre(app_, slot);
        sendScene("particles", {{"x", c.x}, {"y", c.y}});
    }
}

void CompareShapes::verdict(bool right, int slot) {
    auto& o = objects[slot - 1];
    if (!right) {
        sendVerdict(false);
        // A copy, so the shape can be put ahead of its labels without changing the stored list.
        std::vector<engine::DisplayPtr> pieces = o.labels;
        pieces.insert(pieces.begin(), o.shape);
        wrongDrop(pieces);
        return;
    }
    sendVerdict(true);
    bob(o.shape, 4);
    finishAfter(1500);
}

void CompareShapes::releasePieces() {
    objects.clear();
}

}  // namespace Classes::Game::Math::Geometry
