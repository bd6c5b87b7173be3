// The integer preference store: named 32-bit integers kept in "prefs.txt" in the data folder,
// one "name=value" per line. Writes go to disk at once (atomically, through a temporary file);
// a listener set with SetOnWritten hears of every write (the browser build copies the data folder
// to its lasting storage then). The store follows the data folder: pointed elsewhere, it reads the
// new folder's file on next access.
#pragma once
#include <functional>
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
    // Called after every successful write of the file (null: nobody).
    static void SetOnWritten(std::function<void()> listener);
};

}  // namespace platform
