#pragma once
// Not loaded by the running app; "QV.Classes.StatsTableView": the older stats list, ten placeholder rows of 99 units, each a
// row picture with a category picture and "Row n"; no figures. A press logs the row.
#include "engine/ui/TableView.h"

#include <array>
#include <memory>
#include <string_view>

class App;

namespace QV::Classes {

// The category of each row, in row order.
inline constexpr std::array<std::string_view, 10> kStatsCategories = {
    "colors", "fruits", "letters", "numbers", "shapes", "colors", "fruits", "letters", "numbers", "shapes"};

class QVStatsTableView {
public:
    // The list, inserted into parent.
    static std::shared_ptr<engine::TableView> create(App& app, engine::Group* parent);
};

}  // namespace QV::Classes
