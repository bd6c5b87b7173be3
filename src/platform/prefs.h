// The integer preference store: named 32-bit integers kept in "prefs.txt" in the data folder,
// one "name=value" per line. Writes go to disk at once (atomically, through a temporary file).
#pragma once
#include <string>

namespace platform {

class Prefs {
  public:
    static int GetInt(const std::string& key, int fallback = 0);
    static void SetInt(const std::string& key, int value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    // Forgets what is in memory so the next access reads the file again (tests, data-dir change).
    static void Reload();
};

}  // namespace platform
