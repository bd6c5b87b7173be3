/*
 * Converts the save records to a JSON tree and back. Writing walks down from the root, with one
 * Json overload per listed record and a template for the lists. Reading mirrors it: each object
 * goes through an ObjectReader, which checks its member names before values are taken, while Fill
 * and List call each other to descend. A failure yields null and one message naming the path of
 * the problem, so callers never receive a half-filled GameData. The code relies on ok() being
 * tested before a pointer from Get is used.
 */
#include "core/save/save_json.h"

#include <cstdint>
#include <initializer_list>

#include "platform/serial/nrbf_reader.h"

namespace savefile {
namespace {

using platform::json::Value;

Value Json(const GameplayObjectiveData& o) {
    Value v = Value::Object();
    v.Add("name", o.name);
    v.Add("progress", o.progress);
    v.Add("maxLevelUnlocked", o.maxLevelUnlocked);
    v.Add("totalLevels", o.totalLevels);
    v.Add("timesCompleted", o.timesCompleted);
    v.Add("hasRewardToClaim", o.hasRewardToClaim);
    v.Add("deliveryLevelPos", o.deliveryLevelPos);
    return v;
}

Value Json(const HomeVehicleData& h) {
    Value v = Value::Object();
    v.Add("name", h.name);
    v.Add("upgradeLevel", h.upgradeLevel);
    return v;
}

// Declared ahead because a building holds a list of objectives, while the definition needs the
// record overloads, the building's included, to be declared before it.
template <class T>
Value Json(const std::shared_ptr<RecordList<T>>& list);

Value Json(const HomeBuildingData& b) {
    Value v = Value::Object();
    v.Add("name", b.name);
    v.Add("isUnlocked", b.isUnlocked);
    v.Add("objectives", Json(b.objectives));
    return v;
}

template <class T>
Value Json(const std::shared_ptr<RecordList<T>>& list) {
    // A null list becomes JSON null and an empty one becomes [], so the two stay distinct.
    if (!list) return Value();
    Value v = Value::Array();
    for (const auto& entry : *list) v.Push(entry ? Json(*entry) : Value());
    return v;
}

// Reads one JSON object member by member; the first problem wins and names its path.
class ObjectReader {
  public:
    // Rejects a non-object, an unknown name or a repeated one up front; absent members surface
    // later, in Get. `v` is held by reference and must outlive the reader.
    ObjectReader(const Value& v, std::string path, std::string* error,
                 std::initializer_list<const char*> members)
        : v_(v), path_(std::move(path)), error_(error) {
        if (!v.IsObject()) {
            Fail(path_, std::string("expected an object, found ") + Value::TypeName(v.type()));
            return;
        }
        for (size_t i = 0; i < v.Members().size(); ++i) {
            const std::string& key = v.Members()[i].first;
            bool known = false;
            for (const char* m : members) known = known || key == m;
            if (!known) {
                Fail(Path(key), "unknown member");
                return;
            }
            // Earlier keys have already passed as known and distinct, so this scan is never longer
            // than the list of allowed names.
            for (size_t j = 0; j < i; ++j) {
                if (v.Members()[j].first == key) {
                    Fail(Path(key), "member given twice");
                    return;
                }
            }
        }
    }

    bool ok() const { return ok_; }

    // Returns null once anything has failed, which turns the remaining reads into no-ops and lets
    // callers chain them without checks. A member present as JSON null still gives a non-null
    // pointer.
    const Value* Get(const char* key) {
        if (!ok_) return nullptr;
        const Value* m = v_.Find(key);
        if (!m) Fail(Path(key), "missing member");
        return m;
    }
    void Int(const char* key, int* out) {
        const Value* m = Get(key);
        if (!m) return;
        // The range is tested before the cast, so 2147483648 is refused instead of being narrowed
        // to another number.
        if (!m->IsInteger() || m->AsInteger() < INT32_MIN || m->AsInteger() > INT32_MAX) {
            Fail(Path(key), "expected an integer from -2147483648 to 2147483647");
            return;
        }
        *out = static_cast<int>(m->AsInteger());
    }
    void Bool(const char* key, bool* out) {
        const Value* m = Get(key);
        if (!m) return;
        if (!m->IsBool()) {
            Fail(Path(key), "expected true or false");
            return;
        }
        *out = m->AsBool();
    }
    void Text(const char* key, std::string* out) {
        const Value* m = Get(key);
        if (!m) return;
        if (!m->IsString()) {
            Fail(Path(key), std::string("expected a string, found ") + Value::TypeName(m->type()));
            return;
        }
        // The game's reader takes no longer string: a save holding one would not load.
        const size_t limit = platform::nrbf::Limits{}.maxStringBytes;
        // The length is counted in bytes, not characters, and a string of exactly `limit` bytes
        // passes.
        if (m->AsString().size() > limit) {
            Fail(Path(key), "a string of " + std::to_string(m->AsString().size()) +
                                " bytes; the game reads at most " + std::to_string(limit));
            return;
        }
        *out = m->AsString();
    }

    // The root has an empty path, giving "coins"; deeper down, "gameProgressData.buildings[2]" and
    // "name" give "gameProgressData.buildings[2].name".
    std::string Path(const std::string& key) const {
        return path_.empty() ? key : path_ + "." + key;
    }
    // Later failures leave the first message alone. The reader is marked failed even when there is
    // no string to write to.
    void Fail(const std::string& where, const std::string& what) {
        if (ok_ && error_) *error_ = where + ": " + what;
        ok_ = false;
    }

  private:
    const Value& v_;
    std::string path_;
    std::string* error_;
    bool ok_ = true;
};

// On failure the record may be partly filled, so the caller must discard it.
bool Fill(const Value& v, const std::string& path, std::string* error, GameplayObjectiveData* o) {
    ObjectReader r(v, path, error,
                   {"name", "progress", "maxLevelUnlocked", "totalLevels", "timesCompleted",
                    "hasRewardToClaim", "deliveryLevelPos"});
    r.Text("name", &o->name);
    r.Int("progress", &o->progress);
    r.Int("maxLevelUnlocked", &o->maxLevelUnlocked);
    r.Int("totalLevels", &o->totalLevels);
    r.Int("timesCompleted", &o->timesCompleted);
    r.Bool("hasRewardToClaim", &o->hasRewardToClaim);
    r.Int("deliveryLevelPos", &o->deliveryLevelPos);
    return r.ok();
}

bool Fill(const Value& v, const std::string& path, std::string* error, HomeVehicleData* h) {
    ObjectReader r(v, path, error, {"name", "upgradeLevel"});
    r.Text("name", &h->name);
    r.Int("upgradeLevel", &h->upgradeLevel);
    return r.ok();
}

template <class T>
std::shared_ptr<RecordList<T>> List(const Value* v, const std::string& path, std::string* error);

bool Fill(const Value& v, const std::string& path, std::string* error, HomeBuildingData* b) {
    ObjectReader r(v, path, error, {"name", "isUnlocked", "objectives"});
    r.Text("name", &b->name);
    r.Bool("isUnlocked", &b->isUnlocked);
    const Value* objectives = r.Get("objectives");
    // Needed before List, which dereferences the pointer: Get returns null for a missing member or
    // after an earlier failure.
    if (!r.ok()) return false;
    b->objectives = List<GameplayObjectiveData>(objectives, r.Path("objectives"), error);
    return b->objectives != nullptr;
}

// One bad entry fails the whole list. `v` and `error` must not be null, as both are used
// unchecked; FromJson guarantees the latter.
template <class T>
std::shared_ptr<RecordList<T>> List(const Value* v, const std::string& path, std::string* error) {
    if (!v->IsArray()) {
        *error = path + ": expected an array, found " + Value::TypeName(v->type());
        return nullptr;
    }
    auto list = std::make_shared<RecordList<T>>();
    for (size_t i = 0; i < v->Items().size(); ++i) {
        // Indexes count from zero, so the third building is reported as
        // "gameProgressData.buildings[2]".
        std::string at = path + "[" + std::to_string(i) + "]";
        auto record = std::make_shared<T>();
        if (!Fill(v->Items()[i], at, error, record.get())) return nullptr;
        list->Add(std::move(record));
    }
    return list;
}

}  // namespace

// Absent parts are written as explicit nulls because FromJson treats a missing member as an error.
// A name added or changed here must also change in the reader's list of allowed names.
Value ToJson(const GameData& data) {
    Value root = Value::Object();
    if (data.gameProgressData) {
        const GameProgressData& p = *data.gameProgressData;
        Value progress = Value::Object();
        progress.Add("buildings", Json(p.buildings));
        progress.Add("vehicles", Json(p.vehicles));
        if (p.tutorialData) {
            Value t = Value::Object();
            t.Add("_currentStep", p.tutorialData->_currentStep);
            t.Add("_isFinished", p.tutorialData->_isFinished);
            progress.Add("tutorialData", std::move(t));
        } else {
            progress.Add("tutorialData", Value());
        }
        root.Add("gameProgressData", std::move(progress));
    } else {
        root.Add("gameProgressData", Value());
    }
    root.Add("coins", data.coins);
    root.Add("hours", data.hours);
    root.Add("mins", data.mins);
    root.Add("secs", data.secs);
    return root;
}

std::shared_ptr<GameData> FromJson(const Value& json, std::string* error) {
    std::string ignored;
    // Gives List and the readers a real string to write to when the caller wants no message.
    if (!error) error = &ignored;
    auto data = std::make_shared<GameData>();
    ObjectReader r(json, "", error, {"gameProgressData", "coins", "hours", "mins", "secs"});
    const Value* progress = r.Get("gameProgressData");
    r.Int("coins", &data->coins);
    r.Int("hours", &data->hours);
    r.Int("mins", &data->mins);
    r.Int("secs", &data->secs);
    // The root's own numbers are checked before descending, so a bad "coins" is reported ahead of
    // a bad building. Past this point `progress` is not null.
    if (!r.ok()) return nullptr;

    ObjectReader p(*progress, "gameProgressData", error, {"buildings", "vehicles", "tutorialData"});
    const Value* buildings = p.Get("buildings");
    const Value* vehicles = p.Get("vehicles");
    const Value* tutorial = p.Get("tutorialData");
    if (!p.ok()) return nullptr;
    auto gp = std::make_shared<GameProgressData>();
    gp->buildings = List<HomeBuildingData>(buildings, p.Path("buildings"), error);
    if (!gp->buildings) return nullptr;
    // Vehicles and tutorial data may be JSON null and then stay unset, which ToJson writes back as
    // null. Buildings have no such exception: null there fails in List as not an array.
    if (!vehicles->IsNull()) {
        gp->vehicles = List<HomeVehicleData>(vehicles, p.Path("vehicles"), error);
        if (!gp->vehicles) return nullptr;
    }
    if (!tutorial->IsNull()) {
        gp->tutorialData = std::make_shared<TutorialData>();
        ObjectReader t(*tutorial, p.Path("tutorialData"), error, {"_currentStep", "_isFinished"});
        t.Int("_currentStep", &gp->tutorialData->_currentStep);
        t.Bool("_isFinished", &gp->tutorialData->_isFinished);
        if (!t.ok()) return nullptr;
    }
    // Attached only after each part has been read successfully.
    data->gameProgressData = std::move(gp);
    return data;
}

}  // namespace savefile
