// The save file "save.dat" in the app's private data folder: read once at start-up, written on
// pause and quit. A write replaces the file only once the new content is complete on storage,
// so a failed save keeps the previous one.
#pragma once
#include <memory>
#include <string>

#include "core/save/save_records.h"
#include "platform/atomic_file.h"

class PersistentData {
  public:
    // The data folder followed by "/save.dat", fixed the first time the store is used.
    static const std::string& DataPath();
    // What was last read from or written to the file; null until then.
    static std::shared_ptr<GameData> InitialData;
    // The last read succeeded.
    static bool isDataLoaded;

    // Reads the file into InitialData. A missing, unreadable or foreign file leaves InitialData
    // and isDataLoaded as they were and logs "No data exists, using default parameters in
    // project"; one that is there but unusable is also copied to "save.dat.unreadable" (or
    // ".unreadable.N", never over an earlier copy) and the copy's path logged. When no copy can
    // be made (the file cannot be read at all), saving is held back: see SavingHeldBack.
    static void LoadData();
    // True while the file the load could not read is still there uncopied: every save writes
    // nothing (said once, at the load) and tries again to keep a copy, resuming once it can.
    static bool SavingHeldBack();
    // Normalises `gameProgress` in place (CorrectData), keeps the result with the coins and the
    // countdown's whole hours, minutes and seconds as InitialData, and writes it. False, with the
    // previous file kept, when writing fails or there is no building list; a write failure is
    // logged once per reason until a save succeeds.
    static bool SaveData(GameProgressData gameProgress, int coins, HourMinSec reward24h);

    // Routes the file-system steps of SaveData (and of keeping a copy) through `writer`; null
    // restores the real one.
    static void SetFileWriter(platform::FileWriter* writer);
    // Routes the file reads of LoadData (and of keeping a copy) through `reader`; null restores
    // the real one.
    static void SetFileReader(platform::ReadFileFn reader);
};
