#include "tutorial/delivery_tutorial.h"

#include "core/save/game_progress.h"
#include "core/save/save_records.h"
#include "platform/ui/graphic.h"
#include "shared/texts/local_text.h"

namespace {
// The goods the truck carries: the objective's name, the English words after the opening, and the
// whole hint in the text table (the opening and the goods in each language's own order).
struct Goods {
    const char* objective;
    const char* goods;
    texts::TextId hint;
};
constexpr Goods kGoods[] = {
    {"Milk", "the milk!", texts::TextId::HintDeliverMilk},
    {"Vegetables", "the vegetables!", texts::TextId::HintDeliverVegetables},
    {"Wheat", "the wheat!", texts::TextId::HintDeliverWheat},
    {"Cheese", "the cheese!", texts::TextId::HintDeliverCheese},
};
const Goods* GoodsOf(const std::string& objectiveName) {
    for (const Goods& row : kGoods)
        if (objectiveName == row.objective) return &row;
    return nullptr;
}
}  // namespace

bool DeliveryTutorial::TunedOpening() const {
    return baseText != kDefaultBaseText;
}

std::string DeliveryTutorial::HintFor(const std::string& objectiveName) const {
    const Goods* row = GoodsOf(objectiveName);
    if (!row) return {};
    if (TunedOpening()) return baseText + row->goods;
    return texts::Tr(row->hint);
}

void DeliveryTutorial::OnStart() {
    platform::Text* label = tutorialText.get();
    const auto& objective = GameProgress::LastObjectivePlayedData;
    if (!label || !objective) return;
    const Goods* row = GoodsOf(objective->name);
    if (!row) return;
    if (TunedOpening()) {
        texts::Unfollow(label);
        label->text = HintFor(objective->name);
    } else {
        texts::Show(label, row->hint);  // follows a language switch
    }
}
