/*
 * Runs a round in which dots are placed between the letters of a word until it matches its stored
 * syllable split. The word lives in wordLetters, and layOut turns it into row and slotX with a
 * guard at both ends, so row[i] belongs to wordLetters[i - 1]. A free circle dropped on the word
 * becomes a new element and the row is rebuilt, while a dot already in the row slides by swapping
 * with its neighbours. Both ways end in check, which compares the arrangement with the split and
 * finishes the round on a match.
 */
#include "Classes/Game/Grammar/Syllables.h"
#include "Classes/Game/ActivityTable.h"

#include "App.h"
#include "Classes/Game/Grammar/TextMetrics.h"

#include <algorithm>
#include <cmath>

namespace Classes::Game::Grammar {

namespace {
const engine::Color kBlack{0, 0, 0, 1};
constexpr double kDotRadius = 30;
constexpr double kLetterSize = 80;
}  // namespace

// The last number must equal the dots in the split, as it sets how many circles are handed out.
// Without its dots the split must spell the word, or the round can't be won. The array size is
// fixed, so a removed row would leave a null word that the draw in start could pick.
const std::array<Syllables::Row, 33> Syllables::table = {{
    {"PLAYER", "PLAY.ER", 1},
    {"AGAIN", "A.GAIN", 1},
    {"AIRCRAFTS", "AIR.CRAFTS", 1},
    {"EVIL", "E.VIL", 1},
    {"HAMPER", "HAM.PER", 1},
    {"INSPIRED", "IN.SPIRED", 1},
    {"PHOTO", "PHO.TO", 1},
    {"TOGETHER", "TO.GE.THER", 2},
    {"BUTTERFLY", "BUT.TER.FLY", 2},
    {"COMPUTER", "COM.PU.TER", 2},
    {"ALLIGATOR", "AL.LI.GA.TOR", 3},
    {"HELICOPTER", "HEL.I.COP.TER", 3},
    {"WATERMELON", "WA.TER.ME.LON", 3},
    {"HUNDRED", "HUN.DRED", 1},
    {"COSTUME", "COS.TUME", 1},
    {"THOUSAND", "THOU.SAND", 1},
    {"HONEST", "HON.EST", 1},
    {"MEASURE", "MEAS.URE", 1},
    {"JANUARY", "JAN.U.AR.Y", 3},
    {"FEBRUARY", "FEB.RU.AR.Y", 3},
    {"LIBRARY", "LI.BRAR.Y", 2},
    {"CONTINUE", "CON.TIN.UE", 2},
    {"NEWSPAPER", "NEWS.PA.PER", 2},
    {"PASSENGER", "PAS.SEN.GER", 2},
    {"INTERESTING", "IN.TER.EST.ING", 3},
    {"UMBRELLA", "UM.BREL.LA", 2},
    {"MARBLE", "MAR.BLE", 1},
    {"TELEVISION", "TEL.E.VI.SION", 3},
    {"HALLOWEEN", "HAL.LOW.EEN", 2},
    {"LETTUCE", "LET.TUCE", 1},
    {"BEHAVIOR", "BE.HAV.IOR", 2},
    {"GASOLINE", "GAS.O.LINE", 2},
    {"EQUIVALENT", "E.QUIV.A.LENT", 3},
}};

Syllables::Syllables(App& app) : GameActivity(app, activityRow<Syllables>()) {}

void Syllables::start() {
    const double W = app_.screen.dW, H = app_.screen.dH;
    group->isVisible = true;
    sendTitle("Syllables");
    auto hint = engine::newText(group.get(), "Separate the syllables with the circles", "Mermaid", 40, 0.5 * W,
                                0.7 * H, kBlack);
    hint->name = "syllablesHint";
    sendApp(voicePhase());

    numberWord = app_.randomInt(1, static_cast<int>(table.size()));
    auto& entry = table[numberWord - 1];
    numberSyllables = entry.separators;
    // These fields must be set before layOut, which reads the letters, the height and done.
    done = false;
    insertDot = false;
    wordLetters.clear();
    for (const char* c = entry.word; *c; ++c) wordLetters.emplace_back(1, *c);
    row.clear();
    rowY = 0.4 * H;
    layOut();

    separator.clear();
    for (int j = 1; j <= numberSyllables; ++j) {
        auto circle = engine::newCircle(group.get(), 0.35 * W + 100 * j, 0.8 * H, kDotRadius, kBlack);
        circle->name = "syllablesCircle" + std::to_string(j);
        engine::DisplayObject* raw = circle.get();
        circle->onTouch([this, raw](const engine::TouchEvent& e) { return touch(e, raw); });
        separator.push_back(circle);
    }
}

std::string Syllables::arrangement() const {
    std::string s;
    for (auto& id : wordLetters) s += id;
    return s;
}

void Syllables::wireDot(const engine::DisplayPtr& dot) {
    // The listener gets a raw pointer, so it doesn't own the very dot it is attached to.
    engine::DisplayObject* raw = dot.get();
    dot->onTouch([this, raw](const engine::TouchEvent& e) { return touch(e, raw); });
}

void Syllables::layOut() {
    const double W = app_.screen.dW;
    for (auto& e : row)
        if (e.obj) e.obj->removeSelf();
    row.clear();
    slotX.clear();

    engine::Text whole(arrangement(), "Mermaid", kLetterSize);
    const double textW = measure(app_, whole);
    const int m = static_cast<int>(wordLetters.size());
    // The guards have no object and sit far outside the screen. They keep row and slotX in step
    // and give real elements places 1 to m, so loops over the pieces skip the first and last
    // entry.
    row.push_back({"", nullptr});
    slotX.push_back(-1.2 * W);
    for (int k = 1; k <= m; ++k) {
        // Letters stand 70 apart, and the start moves left as the word grows. With W = 1000, a
        // text width of 300 and six letters, the first is at 500 - 150 + 70 - 108 = 312 and the
        // last at 662.
        double x = 0.5 * W - textW / 2 + 70 * k - 18 * m;
        const auto& id = wordLetters[k - 1];
        engine::DisplayPtr obj;
        if (id == ".") {
            obj = engine::newCircle(group.get(), x, rowY, kDotRadius, kBlack);
            obj->name = "syllablesDot";
            if (!done) wireDot(obj);
        } else {
            auto t = engine::newText(group.get(), id, "Mermaid", kLetterSize, x, rowY, kBlack);
            measure(app_, *t);
            t->name = "syllablesLetter";
            obj = t;
        }
        row.push_back({id, obj});
        slotX.push_back(x);
    }
    row.push_back({"", nullptr});
    slotX.push_back(1.2 * W);
}

void Syllables::resetLetters() { layOut(); }

int Syllables::indexInRow(const engine::DisplayObject* piece) const {
    for (size_t i = 1; i + 1 < row.size(); ++i)
        if (row[i].obj.get() == piece) return static_cast<int>(i);
    return -1;
}

// Counts the pieces whose centre is at or left of x. With letters at 300, 370 and 440, a circle at
// 390 gives 2 and goes between the second and third. The minimum of 1 keeps a dot from standing
// before the first letter.
int Syllables::insertAfter(double x) const {
    int j = 0;
    for (size_t i = 1; i + 1 < row.size(); ++i)
        if (row[i].obj && row[i].obj->x <= x) ++j;
    return std::max(1, j);
}

bool Syllables::touch(const engine::TouchEvent& e, engine::DisplayObject* piece) {
    auto& touches = app_.engine().touches();
    if (e.phase == engine::TouchPhase::Began) {
        if (done) return true;
        touches.setFocus(piece);
        grabDX_ = piece->x - e.x;
        grabDY_ = piece->y - e.y;
        group->toFront(piece);
        // Being in the row is what tells a dot from a free circle. The answer is kept for the
        // whole drag and chooses between sliding and free movement.
        insertDot = indexInRow(piece) >= 0;
        return true;
    }
    if (touches.focus() != piece) return true;
    if (e.phase == engine::TouchPhase::Moved) {
        if (!insertDot) {
            piece->x = e.x + grabDX_;
            piece->y = e.y + grabDY_;
            return true;
        }
        int i = indexInRow(piece);
        if (i < 0) return true;
        piece->x = e.x + grabDX_;
        // One swap per move, with a letter or dot beside it; the guards stay at the ends.
        int other = 0;
        // Compares with the neighbour's present x, which may still be gliding. The bounds exclude
        // the guards, whose null object must not be read, and 0 can mean no swap because place 0
        // is a guard.
        if (i - 1 >= 1 && piece->x < row[i - 1].obj->x) other = i - 1;
        else if (i + 1 + 1 < static_cast<int>(row.size()) && piece->x > row[i + 1].obj->x) other = i + 1;
        if (other) {
            tween(row[other].obj, {.x = slotX[i]}, {.time = 200});
            // Both lists are swapped together so they stay aligned. slotX is left alone, as it
            // belongs to the places and not to the pieces: the neighbour glides into the place the
            // dot has left.
            std::swap(row[i], row[other]);
            std::swap(wordLetters[i - 1], wordLetters[other - 1]);
        }
        return true;
    }
    // Ended or cancelled: the capture goes.
    touches.setFocus(nullptr);
    if (insertDot) {
        int i = indexInRow(piece);
        if (i >= 0) tween(row[i].obj, {.x = slotX[i]}, {.time = 200});
        check();
    } else {
        dropFree(piece);
    }
    return true;
}

void Syllables::dropFree(engine::DisplayObject* circle) {
    const double cx = circle->x, cy = circle->y;
    bool overlaps = false;
    for (size_t i = 1; i + 1 < row.size() && !overlaps; ++i) {
        auto& o = *row[i].obj;
        double hw = o.width() / 2, hh = o.height() / 2;
        // Tests the circle's bounding square against the piece's box, with touching edges counted
        // as a hit. This only tells whether the circle is on the word; its centre then picks the
        // place.
        overlaps = cx + kDotRadius >= o.x - hw && cx - kDotRadius <= o.x + hw && cy + kDotRadius >= o.y - hh &&
                   cy - kDotRadius <= o.y + hh;
    }
    if (!overlaps) return;
    int j = insertAfter(cx);
    auto it = std::find_if(separator.begin(), separator.end(), [&](auto& c) { return c.get() == circle; });
    if (it != separator.end()) {
        (*it)->removeSelf();
        // The circle must not be used after this, as the erase may drop its last owner. Its centre
        // was copied at the top.
        separator.erase(it);
    }
    wordLetters.insert(wordLetters.begin() + j, ".");
    // Must come before the rebuild: on a match check sets done, and layOut then draws the dots
    // without listeners.
    check();
    resetLetters();
}

void Syllables::check() {
    // The test on done keeps the win from being sent twice.
    if (done || arrangement() != table[numberWord - 1].split) return;
    const double W = app_.screen.dW, H = app_.screen.dH;
    done = true;
    sendScene("particles", {{"x", 0.5 * W}, {"y", 0.5 * H}});
    sendScene("particles", {{"x", 0.25 * W}, {"y", 0.5 * H}});
    sendScene("particles", {{"x", 0.75 * W}, {"y", 0.5 * H}});
    sendVerdict(true);
    finishAfter(2000);
}

}  // namespace Classes::Game::Grammar
