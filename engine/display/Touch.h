#pragma once
// Delivers touches and taps to the display tree: the topmost object under the finger first,
// then the ones beneath it until a listener says it handled the touch. An object that took
// focus gets every later phase of that touch.
#include "display/Display.h"

#include <memory>
#include <vector>

namespace engine {

class TouchDispatcher {
public:
    explicit TouchDispatcher(Group* root) : root_(root) {}

    void began(double x, double y);
    void moved(double x, double y);
    void ended(double x, double y);
    // A tap is a press and release without travel; it goes to tap listeners.
    void tap(double x, double y);

    void setFocus(DisplayObject* obj);
    DisplayObject* focus() const { return focus_.lock().get(); }

    // Objects under the point that have listeners, topmost first.
    std::vector<DisplayObject*> hitTest(double x, double y) const;
    static bool contains(const DisplayObject& o, double x, double y);

private:
    void deliver(TouchPhase phase, double x, double y);

    Group* root_;
    std::weak_ptr<DisplayObject> focus_;
    double xStart_ = 0, yStart_ = 0;
};

}  // namespace engine
