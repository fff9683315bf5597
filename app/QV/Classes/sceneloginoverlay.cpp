/*
 * Builds the whole panel in the constructor: the pictures first, then the shadowed title, both
 * into the inherited group.
 */
#include "QV/Classes/sceneloginoverlay.h"

#include "QV/Classes/Login.h"

namespace QV::Classes::Old::sceneloginoverlay {

QVSignUp::QVSignUp(App& app) : OldPanel(app) {
    auto* g = group.get();
    drawLoginPictures(g, {.dy = 0, .socialY = 260, .boxesY = {340, 405, 470}});
    shadowedText(g, "Login", "MarkerFelt-Wide", 32, 512, 190)->name = "oldLoginPicturesTitle";
}

}  // namespace QV::Classes::Old::sceneloginoverlay
