// Shared set-up of the level-flow tests: the start state of level_setup.h and a data folder of the
// test's own.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/coins/coin_balance.h"
#include "core/coins/collect_coins.h"
#include "core/level/level_manager.h"
#include "core/level/next_level_button.h"
#include "core/level/ui_manager.h"
#include "core/save/game_progress.h"
#include "core/save/persistent_data.h"
#include "platform/data_folder.h"
#include "platform/prefs.h"
#include "core/level/level_setup.h"
#include "services/ads/ad_manager.h"
#include "support/temp_folder.h"

namespace level_test {

// A data folder of the test's own (and of this process: several test runs may share the
// machine), emptied first.
inline std::filesystem::path UseFreshDataFolder() {
    auto dir = testing_support::FreshTestFolder("farmstead-level");
    platform::DataFolder::SetPath(dir.string());
    platform::Prefs::Reload();
    return dir;
}

}  // namespace level_test
