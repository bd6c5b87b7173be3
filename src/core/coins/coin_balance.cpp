/*
 * Holds the one static balance; sums and differences are formed in 64 bits and cut back to 32, so
 * overflow wraps instead of being undefined.
 */
#include "core/coins/coin_balance.h"

#include <cstdint>

namespace {
constexpr int kStartCoins = 300;

// 2147483647 plus 1 comes back as -2147483648.
int Wrap(int64_t v) {
    return static_cast<int>(static_cast<uint32_t>(static_cast<uint64_t>(v)));
}
}  // namespace

int CoinManager::numCoins = kStartCoins;

void CoinManager::SetCoins(int newCoins) {
    numCoins = newCoins;
}

bool CoinManager::CanSubstractCoins(int amount) {
    return Wrap(static_cast<int64_t>(numCoins) - amount) >= 0;
}

void CoinManager::AddCoins(int newCoins) {
    numCoins = Wrap(static_cast<int64_t>(numCoins) + newCoins);
}

// A refused amount leaves the balance untouched.
void CoinManager::SubtractCoins(int amount) {
    if (CanSubstractCoins(amount)) numCoins = Wrap(static_cast<int64_t>(numCoins) - amount);
}

void CoinManager::ResetForTests() {
    numCoins = kStartCoins;
}
