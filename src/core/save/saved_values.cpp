/*
 * Brings a loaded save's counters into range in place and returns a line for each value clamped.
 * One Corrector passes over the coins, countdown, tutorial step, objectives and vehicles, and
 * CorrectData runs last so that it judges runs by counters already in range. The runs CorrectData
 * restarts add no line.
 */
#include "core/save/saved_values.h"

#include <algorithm>

namespace savefile {
namespace {

class Corrector {
  public:
    // Holds `value` to [lo, hi], noting the change under `what`.
    void Clamp(int& value, int lo, int hi, const std::string& what) {
        // std::clamp requires lo <= hi, which each caller must ensure.
        const int fixed = std::clamp(value, lo, hi);
        if (fixed == value) return;
        notes.push_back(what + " " + std::to_string(value) + " -> " + std::to_string(fixed));
        value = fixed;
    }
    std::vector<std::string> notes;
};

constexpr int kMax = 2147483647;

}  // namespace

std::vector<std::string> CorrectSavedValues(GameData& data) {
    Corrector c;
    c.Clamp(data.coins, 0, kMax, "coins");
    c.Clamp(data.hours, 0, kMaxCountdownHours, "countdown hours");
    // The hours are clamped first because their corrected value sets this limit: 30:15:10 becomes
    // 24:00:00, while 23:75:10 becomes 23:59:10.
    c.Clamp(data.mins, 0, data.hours >= kMaxCountdownHours ? 0 : 59, "countdown minutes");
    c.Clamp(data.secs, 0, data.hours >= kMaxCountdownHours ? 0 : 59, "countdown seconds");
    GameProgressData* progress = data.gameProgressData.get();
    // The notes are a member of a local, which a plain return would copy; hence the move.
    if (!progress) return std::move(c.notes);
    if (progress->tutorialData)
        c.Clamp(progress->tutorialData->_currentStep, 0, kMax, "tutorial step");
    if (progress->buildings)
        for (const auto& building : *progress->buildings) {
            if (!building || !building->objectives) continue;
            for (const auto& o : *building->objectives) {
                if (!o) continue;
                const std::string at = building->name + "/" + o->name + " ";
                c.Clamp(o->totalLevels, 1, kMax, at + "level count");
                // The level count is no upper limit here: progress 7 of 5 passes unchanged, and
                // CorrectData turns it into a new run.
                c.Clamp(o->progress, 0, kMax, at + "progress");
                c.Clamp(o->maxLevelUnlocked, 0, kMax, at + "unlocked level");
                c.Clamp(o->timesCompleted, 0, kMax, at + "completed runs");
                c.Clamp(o->deliveryLevelPos, 0, kMax, at + "delivery level");
            }
        }
    if (progress->vehicles)
        for (const auto& v : *progress->vehicles)
            if (v) c.Clamp(v->upgradeLevel, 0, kMax, v->name + " upgrade level");
    // Past the end of a run: a new run, as every save normalises it (counted unless its reward
    // still waits).
    progress->CorrectData();
    return std::move(c.notes);
}

}  // namespace savefile
