// The coin balance shared by every scene, saved with the progress and restored at start-up.
// Amounts are 32-bit signed coins; arithmetic wraps as the game's integers do.
#pragma once

class CoinManager {
  public:
    static int numCoins;  // starts at 300

    static void SetCoins(int newCoins);
    // True when the balance minus `amount` is not negative.
    static bool CanSubstractCoins(int amount);
    static void AddCoins(int newCoins);
    // Takes `amount` only when the balance allows it; otherwise nothing changes.
    static void SubtractCoins(int amount);

    static void ResetForTests();
};
