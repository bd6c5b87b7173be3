// The tween engine's inside (platform/tween only): the records behind every tween and sequence
// handle, and the engine that owns them, hands them out, steps them in the runtime's tween phase
// and moves sequences along their timelines (engine.cpp). core.cpp is its interface.
#pragma once
#include <memory>
#include <vector>

#include "platform/handle.h"
#include "platform/runtime.h"
#include "platform/tween/core.h"
#include "platform/tween/driver.h"

namespace platform::tween::detail {

// Times compare with this tolerance (seconds), so that N frames of 1/60 s reach N/60 s.
constexpr double kEps = 1e-5;
// At most this many loop-end callbacks per step (a huge step over a tiny loop skips the rest).
constexpr int kMaxLoopEvents = 64;

// A place on a sequence's timeline: a nested tween or sequence, or a callback.
struct Item {
    double start = 0;
    double span = 0;  // nested tween's delay + all its loops; 0 for callbacks
    Id child;         // kNoIndex: a callback
    Callback fn;
};

struct Record {
    uint32_t generation = 1;
    bool used = false;
    bool isSequence = false;
    bool killed = false;
    bool playing = true;
    bool started = false;
    bool completed = false;  // at its end (nested: in the current pass of the parent)
    bool relative = false;
    bool unscaled = false;
    bool hasTarget = false;
    bool hasLink = false;
    bool fresh = true;  // sequences: callbacks at the start of the current pass are still due
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    float overshoot = kDefaultOvershoot;
    uint32_t parent = kNoIndex;
    uint32_t stamp = 0;  // bumped on every move: a callback that moves the record stops the outer
    float delay = 0;
    float duration = 0;  // one loop, seconds
    int loops = 1;       // -1: endless
    int completedLoops = 0;
    int passLoop = 0;       // sequences: the loop whose pass was rendered last
    double passTime = 0;    // sequences: the timeline position rendered last
    double lastInsert = 0;  // sequences: where Join puts the next tween
    double elapsed = 0;     // seconds since the tween began, delay included
    uint64_t serial = 0;    // creation order
    Handle<Trackable> target;
    Handle<Trackable> link;
    std::unique_ptr<Driver> driver;
    std::vector<Item> items;  // sequences, sorted by start (ties in insertion order)
    Callback onStart, onUpdate, onStepComplete, onComplete;
};

class Engine {
  public:
    static Engine& Get() {
        // Never destroyed: handles in other statics may ask about tweens during exit.
        static Engine* engine = new Engine;
        return *engine;
    }

    // Open while the engine runs code that may call back into it; when the outermost scope
    // closes, killed records are released. Records are never freed while a callback of theirs
    // could be running.
    struct Scope {
        Scope() { ++Get().depth_; }
        ~Scope() {
            Engine& e = Get();
            if (--e.depth_ == 0) e.Sweep();
        }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
    };

    Record* Find(Id id) {
        if (id.index >= records_.size()) return nullptr;
        Record* r = records_[id.index].get();
        return r->used && r->generation == id.generation ? r : nullptr;
    }
    Record* Live(Id id) {
        Record* r = Find(id);
        return r && !r->killed ? r : nullptr;
    }
    Record* LiveRoot(Id id) {
        Record* r = Live(id);
        return r && r->parent == kNoIndex ? r : nullptr;
    }
    Record& At(uint32_t index) { return *records_[index]; }
    Id IdOf(uint32_t index) { return {index, records_[index]->generation}; }

    Id Alloc(bool sequence) {
        Register();
        uint32_t index;
        if (!free_.empty()) {
            index = free_.back();
            free_.pop_back();
        } else {
            index = static_cast<uint32_t>(records_.size());
            records_.push_back(std::make_unique<Record>());
        }
        Record& r = *records_[index];
        r.used = true;
        r.serial = nextSerial_++;
        r.isSequence = sequence;
        r.ease = sequence ? Ease::Linear : DefaultEase();
        if (sequence && r.items.capacity() == 0) {
            if (!spareItems_.empty()) {
                r.items.swap(spareItems_.back());
                spareItems_.pop_back();
            } else {
                r.items.reserve(8);
            }
        }
        active_.push_back(index);
        return {index, r.generation};
    }

    void MarkKilled(uint32_t index) {
        Record& r = *records_[index];
        if (!r.used || r.killed) return;
        r.killed = true;
        doomed_.push_back(index);
        activeDirty_ = true;
        for (const Item& it : r.items)
            if (it.child.index != kNoIndex && Find(it.child)) MarkKilled(it.child.index);
    }
    // A record left the root list (nested in a sequence).
    void MarkActiveDirty() { activeDirty_ = true; }
    // Replaces a callback; the old one may be running right now, so it lives until the sweep.
    void ReplaceCallback(Callback& slot, Callback fn) {
        Callback old = std::move(slot);
        slot = std::move(fn);
        if (old && depth_ > 0) retired_.push_back(std::move(old));
    }

    static bool AnchorsAlive(const Record& r) {
        return (!r.hasTarget || r.target.alive()) && (!r.hasLink || r.link.alive());
    }

    bool Move(uint32_t index, double newElapsed, bool callbacks);
    void Update(float scaled, float unscaled);
    void ResetAll();

    // Runs fn on every live record (nested ones too) whose target is `target`; returns how many
    // there were when it began (fn may kill some of the others, e.g. a sequence its tweens).
    template <class F>
    int ForTarget(const Trackable* target, F&& fn) {
        if (!target) return 0;
        Scope scope;
        const uint64_t before = nextSerial_;  // tweens made by fn are left alone
        auto matches = [&](size_t i) {
            const Record& r = *records_[i];
            return r.used && !r.killed && r.serial < before && r.hasTarget &&
                   r.target.get() == target;
        };
        const size_t n = records_.size();
        int count = 0;
        for (size_t i = 0; i < n; ++i) count += matches(i) ? 1 : 0;
        for (size_t i = 0; i < n; ++i)
            if (matches(i)) fn(static_cast<uint32_t>(i));
        return count;
    }
    int CountRoots() const {
        int n = 0;
        for (const auto& r : records_)
            if (r->used && !r->killed && r->parent == kNoIndex) ++n;
        return n;
    }
    size_t RecordCount() const { return records_.size(); }

    void Register() {
        if (registered_) return;
        registered_ = true;
        Runtime::Systems s;
        s.order = SystemOrder::Tweens;
        s.tweens = [](float scaled, float unscaled) { Get().Update(scaled, unscaled); };
        s.reset = [] { Get().ResetAll(); };
        Runtime::InstallSystem(std::move(s));
    }

  private:
    Engine() {
        records_.reserve(256);
        active_.reserve(256);
        doomed_.reserve(64);
        free_.reserve(256);
        spareItems_.reserve(256);
        // Records and sequence lists made up front, so the tweens of a busy frame find them
        // waiting. The free list hands them out lowest index first, as growing would.
        for (uint32_t i = 0; i < kMadeUpFront; ++i) records_.push_back(std::make_unique<Record>());
        for (uint32_t i = kMadeUpFront; i-- > 0;) free_.push_back(i);
        for (int i = 0; i < 32; ++i) {
            spareItems_.emplace_back();
            spareItems_.back().reserve(8);
        }
    }
    static constexpr uint32_t kMadeUpFront = 128;
    void Sweep();
    void Release(uint32_t index);
    bool ApplyValue(uint32_t index, int loop, double local);
    bool RenderSequence(uint32_t index, int loop, double local, bool callbacks, uint32_t stamp);
    bool RenderRange(uint32_t index, double from, double to, bool callbacks, uint32_t stamp);

    std::vector<std::unique_ptr<Record>> records_;  // the pool; a record's address never changes
    std::vector<uint32_t> free_;                    // released records, ready for reuse
    std::vector<uint32_t> active_;   // root records in creation order (the update order)
    std::vector<uint32_t> doomed_;   // killed, released at the next sweep
    std::vector<Callback> retired_;  // replaced callbacks, released at the next sweep
    std::vector<std::vector<Item>> spareItems_;  // emptied item lists of released sequences
    uint64_t nextSerial_ = 1;
    bool activeDirty_ = false;
    bool registered_ = false;
    int depth_ = 0;
};

}  // namespace platform::tween::detail
