/*
 * Looks the objective's name up in a fixed table at start and replaces the label's text only when
 * a row matches.
 */
#include "tutorial/delivery_tutorial.h"

#include "core/save/game_progress.h"
#include "core/save/save_records.h"
#include "platform/ui/graphic.h"

std::string DeliveryTutorial::HintFor(const std::string& objectiveName) const {
    static const struct {
        const char* objective;
        const char* goods;
    } kGoods[] = {
        {"Milk", "the milk!"},
        {"Vegetables", "the vegetables!"},
        {"Wheat", "the wheat!"},
        {"Cheese", "the cheese!"},
    };
    // The match is exact and case-sensitive, so a renamed objective loses its hint; "Milk" gives
    // "Let's deliver the milk!" with the default base text.
    for (const auto& row : kGoods)
        if (objectiveName == row.objective) return baseText + row.goods;
    return {};
}

void DeliveryTutorial::OnStart() {
    platform::Text* label = tutorialText.get();
    const auto& objective = GameProgress::LastObjectivePlayedData;
    if (!label || !objective) return;
    std::string hint = HintFor(objective->name);
    if (!hint.empty()) label->text = std::move(hint);
}
