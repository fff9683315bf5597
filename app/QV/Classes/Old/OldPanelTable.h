#pragma once
// Not loaded by the running app; which older panel the overlay scene builds for a panel number. A row with a number answers
// that number (the first such row wins); every row can also be asked for by its name, which
// tells apart panels that share a number (10: settings, and add a child).
#include "QV/Classes/Old/OldPanel.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace QV::Classes::Old {

using PanelBuilder = std::function<std::unique_ptr<OldPanel>(App&)>;

// A row, for example: {4, "avatar", [](App& a) { return std::make_unique<QVAvatar>(a); }}
struct OldPanelRow {
    int number;  // 0: asked for by name only
    std::string name;
    PanelBuilder make;
};

// The panels that take input or list the children (OldFamilyPanels.cpp).
const std::vector<OldPanelRow>& oldFamilyPanels();
// The display panels (OldDisplayPanels.cpp).
const std::vector<OldPanelRow>& oldDisplayPanels();

// The row named `name` when a name is given, else the first row with that number; null when
// there is none.
const OldPanelRow* findOldPanel(int number, const std::string& name = "");

}  // namespace QV::Classes::Old
