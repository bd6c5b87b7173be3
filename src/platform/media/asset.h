// Process-wide registries of media assets made in code (audio clips, meshes, materials, video
// clips) and the handles that refer to them. A registry owns its assets; a handle is an index and
// a generation, so it reads as none once its asset is removed or the registry is cleared, and
// copying or resolving it never allocates.
//
// Assets are content, not scene state: they live for the whole process (Runtime::Reset leaves
// them alone). Adding an asset under a name that is already registered replaces that asset in
// place and returns the existing handle, so content that registers its assets every time a scene
// is built neither grows the registry nor invalidates handles held elsewhere.
//
// An asset can also be registered by the function that makes it (AddMade): it is made the first
// time anything resolves a handle to it (or calls Make), so content registered at start-up costs
// nothing until it is used. MakeAhead starts making one on a worker thread, for an asset that
// will surely be wanted soon (the first scene's music) and that a first use would otherwise wait
// for; its maker must then touch nothing shared.
#pragma once
#include <cstdint>
#include <cstdlib>
#include <future>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/check.h"
#include "platform/compat/threads.h"

namespace platform {

template <class T>
class AssetRegistry;

template <class T>
class AssetHandle {
  public:
    AssetHandle() = default;
    AssetHandle(std::nullptr_t) {}  // NOLINT: "no asset"

    T* get() const { return AssetRegistry<T>::Lookup(*this); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    // 0 for none; stable for the asset's lifetime (a backend can key its device buffers by it).
    uint32_t id() const { return index_; }

    friend bool operator==(const AssetHandle& a, const AssetHandle& b) {
        return a.index_ == b.index_ && a.generation_ == b.generation_;
    }

  private:
    friend class AssetRegistry<T>;
    AssetHandle(uint32_t index, uint32_t generation) : index_(index), generation_(generation) {}
    uint32_t index_ = 0;  // slot + 1; 0 = none
    uint32_t generation_ = 0;
};

// T must have a public `std::string name`.
template <class T>
class AssetRegistry {
  public:
    static AssetHandle<T> Add(T asset) {
        Data& d = data();
        if (!asset.name.empty()) {
            for (size_t i = 0; i < d.slots.size(); ++i) {
                Slot& s = d.slots[i];
                if (s.asset && s.asset->name == asset.name) {
                    *s.asset = std::move(asset);
                    ++s.version;
                    return AssetHandle<T>(static_cast<uint32_t>(i + 1), s.generation);
                }
                if (s.maker && s.madeName == asset.name) {
                    s.maker = nullptr;
                    s.ahead = {};
                    s.asset = std::make_unique<T>(std::move(asset));
                    ++s.version;
                    return AssetHandle<T>(static_cast<uint32_t>(i + 1), s.generation);
                }
            }
        }
        const uint32_t slot = TakeSlot(d);
        d.slots[slot].asset = std::make_unique<T>(std::move(asset));
        ++d.slots[slot].version;  // a reused slot never repeats a version an old asset had
        return AssetHandle<T>(slot + 1, d.slots[slot].generation);
    }

    // Registers the asset `name` that `make` makes when it is first resolved (or Make is called).
    // A name already registered keeps its asset.
    static AssetHandle<T> AddMade(std::string name, T (*make)()) {
        PLATFORM_DEBUG_CHECK(make, "asset: AddMade of \"" + name + "\" with no maker",
                             AssetHandle<T>{});
        if (AssetHandle<T> h = Find(name)) return h;
        Data& d = data();
        const uint32_t slot = TakeSlot(d);
        Slot& s = d.slots[slot];
        s.maker = make;
        s.madeName = std::move(name);
        ++s.version;
        return AssetHandle<T>(slot + 1, s.generation);
    }
    // Makes the asset now if it is registered by its maker and not made yet.
    static void Make(const AssetHandle<T>& h) { Lookup(h); }
    // Starts making the asset on a worker thread if it is registered by its maker and not made
    // (or being made) yet; its first use waits for the worker. Builds without threads make it at
    // first use, as without this call.
    static void MakeAhead(const AssetHandle<T>& h) {
#if FARMSTEAD_HAS_THREADS
        Slot* s = SlotOf(h);
        if (!s || s->asset || !s->maker || s->ahead.valid()) return;
        // A process that ends first waits for its workers before its statics go.
        static const bool waits = std::atexit(&WaitForWorkers) == 0;
        (void)waits;
        s->ahead = std::async(std::launch::async, s->maker);
#else
        (void)h;
#endif
    }
    // True when the handle's asset is registered by its maker and not made yet.
    static bool Unmade(const AssetHandle<T>& h) {
        const Slot* s = SlotOf(h);
        return s && !s->asset && s->maker;
    }

    // First asset with that name, or none.
    static AssetHandle<T> Find(std::string_view name) {
        Data& d = data();
        for (size_t i = 0; i < d.slots.size(); ++i) {
            const Slot& s = d.slots[i];
            if ((s.asset && s.asset->name == name) || (s.maker && s.madeName == name))
                return AssetHandle<T>(static_cast<uint32_t>(i + 1), s.generation);
        }
        return {};
    }

    static T* Lookup(const AssetHandle<T>& h) {
        Slot* s = SlotOf(h);
        if (!s) return nullptr;
        if (!s->asset && s->maker) MakeSlot(*s);
        return s->asset.get();
    }

    // Rises every time the asset's content is replaced (Add under its name, or MarkChanged after
    // an edit in place), so a device backend knows when to upload it again; 0 for none.
    static uint32_t Version(const AssetHandle<T>& h) {
        if (!Lookup(h)) return 0;
        return data().slots[h.index_ - 1].version;
    }
    static void MarkChanged(const AssetHandle<T>& h) {
        if (Lookup(h)) ++data().slots[h.index_ - 1].version;
    }

    // The asset in the slot a handle's id() names, or null (device backends that keep only ids).
    static T* ById(uint32_t id) {
        Data& d = data();
        if (id == 0 || id > d.slots.size()) return nullptr;
        Slot& s = d.slots[id - 1];
        if (!s.asset && s.maker) MakeSlot(s);
        return s.asset.get();
    }

    static void Remove(const AssetHandle<T>& h) {
        if (!Lookup(h)) return;
        Data& d = data();
        Slot& s = d.slots[h.index_ - 1];
        s.asset.reset();
        s.maker = nullptr;
        s.ahead = {};  // waits for a worker still making it
        ++s.generation;
        d.free.push_back(h.index_ - 1);
    }

    static int Count() {
        int n = 0;
        for (const Slot& s : data().slots) n += s.asset || s.maker ? 1 : 0;
        return n;
    }

    // Removes every asset (tests); every handle reads as none afterwards.
    static void Clear() {
        Data& d = data();
        d.free.clear();
        for (size_t i = 0; i < d.slots.size(); ++i) {
            if (d.slots[i].asset || d.slots[i].maker) {
                d.slots[i].asset.reset();
                d.slots[i].maker = nullptr;
                d.slots[i].ahead = {};
                ++d.slots[i].generation;
            }
            d.free.push_back(static_cast<uint32_t>(d.slots.size() - 1 - i));
        }
    }

  private:
    static void WaitForWorkers() {
        for (Slot& s : data().slots)
            if (s.ahead.valid()) s.ahead.wait();
    }
    struct Slot {
        std::unique_ptr<T> asset;
        uint32_t generation = 1;
        uint32_t version = 1;
        T (*maker)() = nullptr;  // makes the asset at first use (AddMade)
        std::string madeName;    // the name it is registered under until then
        std::future<T> ahead;    // the worker making it (MakeAhead), until its first use
    };
    static Slot* SlotOf(const AssetHandle<T>& h) {
        if (h.index_ == 0) return nullptr;
        Data& d = data();
        if (h.index_ > d.slots.size()) return nullptr;
        Slot& s = d.slots[h.index_ - 1];
        return s.generation == h.generation_ ? &s : nullptr;
    }
    static void MakeSlot(Slot& s) {
        T (*make)() = s.maker;
        s.maker = nullptr;
        s.asset = std::make_unique<T>(s.ahead.valid() ? s.ahead.get() : make());
        s.asset->name = s.madeName;
    }
    struct Data {
        std::vector<Slot> slots;
        std::vector<uint32_t> free;
    };
    // A free slot, reused from the free list or added at the end.
    static uint32_t TakeSlot(Data& d) {
        if (d.free.empty()) {
            d.slots.emplace_back();
            return static_cast<uint32_t>(d.slots.size() - 1);
        }
        const uint32_t slot = d.free.back();
        d.free.pop_back();
        return slot;
    }
    static Data& data() {
        // Never destroyed: handles may be resolved by objects that outlive main's locals.
        static Data* d = new Data;
        return *d;
    }
};

}  // namespace platform
