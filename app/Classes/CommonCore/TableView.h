#pragma once
// Not loaded by the running app; the standards list: forty rows in the pink panel, each reading "Math".
#include "Classes/Component.h"
#include "engine/ui/TableView.h"

namespace Classes::CommonCore {

class TableView : public Component {
public:
    static constexpr int kRows = 40;
    using Component::Component;
    void init(const Params& p) override;
    std::shared_ptr<engine::TableView> tableView;

private:
    engine::ListenerHandle appListener_;
};

}  // namespace Classes::CommonCore
