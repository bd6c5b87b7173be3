/*
 * Keeps integer preferences in a process-wide map that mirrors a text file in the data folder.
 * Each keyed call runs Load first, which reads the file if nothing is loaded or the folder has
 * changed. A change rewrites the whole file through Save, which then tells the listener.
 */
#include "platform/prefs.h"

#include <charconv>
#include <cstdio>
#include <fstream>
#include <map>

#include "platform/check.h"
#include "platform/data_folder.h"
#include "platform/log.h"

namespace platform {
namespace {
struct Store {
    bool loaded = false;
    std::string folder;  // the data folder the values were read from
    std::map<std::string, int> values;
    std::function<void()> onWritten;
};
Store& S() {
    static auto* s = new Store;
    return *s;
}

// Load splits a line at its first '=', so a name containing '=' or a line break would not read
// back as the same key.
bool ValidKey(const std::string& key) {
    if (key.empty()) return false;
    for (char c : key)
        if (c == '=' || c == '\n' || c == '\r') return false;
    return true;
}

void Load() {
    Store& s = S();
    // Comparing folders makes a moved data folder take effect without a call to Reload.
    if (s.loaded && s.folder == DataFolder::Path()) return;
    s.loaded = true;
    s.folder = DataFolder::Path();
    // Values of the previous folder must not leak into the new one. A file that cannot be opened
    // leaves the store empty.
    s.values.clear();
    std::ifstream in(DataFolder::File("prefs.txt"));
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        auto eq = line.find('=');
        if (eq == std::string::npos || eq == 0) {
            if (!line.empty())
                Log::Warning("prefs: ignoring malformed line " + std::to_string(lineNo));
            continue;
        }
        int v = 0;
        const char* b = line.data() + eq + 1;
        const char* e = line.data() + line.size();
        auto [p, ec] = std::from_chars(b, e, v);
        // The number must fill the rest of the line: "a=12x" stops at 'x' and is rejected, as are
        // an empty value and one too large for int.
        if (ec != std::errc() || p != e) {
            Log::Warning("prefs: ignoring malformed line " + std::to_string(lineNo));
            continue;
        }
        // If a name occurs twice, the later line wins.
        s.values[line.substr(0, eq)] = v;
    }
}

void Save() {
    std::string path = DataFolder::File("prefs.txt");
    std::string tmp = path + ".tmp";
    {
        std::ofstream out(tmp, std::ios::trunc);
        for (auto& [k, v] : S().values) out << k << '=' << v << '\n';
        out.flush();
        // Checked after the flush, so buffered write errors show up while the old file is still
        // untouched.
        if (!out) {
            Log::Error("prefs: cannot write " + tmp);
            std::remove(tmp.c_str());
            return;
        }
    }
    // The inner scope has closed the stream by now, so the temporary file is complete before it
    // takes the real name.
    if (std::rename(tmp.c_str(), path.c_str()) != 0) {
        Log::Error("prefs: cannot replace " + path);
        std::remove(tmp.c_str());
        return;
    }
    if (S().onWritten) S().onWritten();
}
}  // namespace

int Prefs::GetInt(const std::string& key, int fallback) {
    Load();
    auto it = S().values.find(key);
    return it == S().values.end() ? fallback : it->second;
}

void Prefs::SetInt(const std::string& key, int value) {
    PLATFORM_DEBUG_CHECK(ValidKey(key), "prefs: invalid key \"" + key + "\"");
    Load();
    auto it = S().values.find(key);
    if (it != S().values.end() && it->second == value) return;  // nothing to write
    S().values[key] = value;
    Save();
}

bool Prefs::HasKey(const std::string& key) {
    Load();
    return S().values.count(key) > 0;
}

void Prefs::DeleteKey(const std::string& key) {
    Load();
    // Erasing an absent key returns 0, so the file is not rewritten and the listener is not
    // called.
    if (S().values.erase(key)) Save();
}

void Prefs::Reload() {
    S().loaded = false;
}

void Prefs::SetOnWritten(std::function<void()> listener) {
    S().onWritten = std::move(listener);
}

}  // namespace platform
