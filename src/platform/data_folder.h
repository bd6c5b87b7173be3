// The app's private data folder: where the save file, the preference store and the analytics log
// live. Native default: $XDG_DATA_HOME/farmstead (or ~/.local/share/farmstead); the headless runner
// and tests override it with --data-dir / SetPath. The folder is created on first use.
#pragma once
#include <functional>
#include <string>

namespace platform {

class DataFolder {
  public:
    // The folder path without a trailing slash. Creates the folder if it is missing.
    static const std::string& Path();
    static void SetPath(const std::string& path);
    // Path() + "/" + name.
    static std::string File(const std::string& name);

    // Told after every completed write of the save file (the preference store has a listener
    // of its own): the browser build copies the folder to the page's lasting storage there, so
    // what was just saved survives a reload. Null (the default): nothing is told.
    static void SetOnWritten(std::function<void()> hook);
    static void NoteWritten();

    // Takes the folder for this process until it ends: a second game on the same folder would
    // write its saves over the first one's. False, with the reason in `error`, when another
    // process holds it. Where the system has no file locks it always succeeds.
    static bool Lock(std::string* error);
};

}  // namespace platform
