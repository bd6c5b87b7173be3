/*
 * Does the coin sums in 64 bits, clamps them to int, and marks progress as changed only when a
 * credit or payment really moves the count.
 */
#include "core/coins/coin_balance.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "core/save/game_progress.h"
#include "platform/static_reset.h"

namespace {
constexpr int kStartCoins = 300;

int Saturate(int64_t v) {
    return static_cast<int>(std::clamp<int64_t>(v, INT_MIN, INT_MAX));
}
}  // namespace

int CoinManager::numCoins = kStartCoins;

int CoinManager::SaturatingAdd(int a, int b) {
    return Saturate(static_cast<int64_t>(a) + b);
}

// Stores the value as given, even a negative one, and does not call MarkChanged.
void CoinManager::SetCoins(int newCoins) {
    numCoins = newCoins;
}

bool CoinManager::CanSubstractCoins(int amount) {
    // Widened because a negative balance minus a large price could overflow int; 300 coins cover
    // 300 but not 301.
    return amount >= 0 && static_cast<int64_t>(numCoins) - amount >= 0;
}

void CoinManager::AddCoins(int newCoins) {
    const int before = numCoins;
    numCoins = SaturatingAdd(numCoins, newCoins);
    // A credit at INT_MAX changes nothing, so nothing is marked.
    if (numCoins != before) GameProgress::MarkChanged();
}

void CoinManager::SubtractCoins(int amount) {
    // Zero passes the check, so it is tested separately.
    if (!CanSubstractCoins(amount) || amount == 0) return;
    numCoins = Saturate(static_cast<int64_t>(numCoins) - amount);
    GameProgress::MarkChanged();
}

// Runtime::Reset: the starting balance.
const platform::StaticReset kResetStatics([] { CoinManager::numCoins = kStartCoins; });
