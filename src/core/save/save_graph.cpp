/*
 * Converts the save records to a graph of nodes and back, and that graph to and from the file's
 * bytes. Encode lets GraphBuilder walk the records from GameData down, adding children before the
 * parent that refers to them, and then writes the graph out. Decode reads bytes into a graph and
 * hands it to ReadRecords. Both work in one scratch area per thread and clear its graph when they
 * finish with it, so memory is reused from save to save; ToGraph builds in storage of its own
 * because its graph goes to the caller.
 */
#include "core/save/save_graph.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "core/save/save_graph_read.h"
#include "core/save/save_schema.h"
#include "platform/serial/nrbf_reader.h"
#include "platform/serial/nrbf_writer.h"

namespace savefile {
namespace {

using platform::nrbf::BinaryType;
using platform::nrbf::ClassInfo;
using platform::nrbf::Error;
using platform::nrbf::Graph;
using platform::nrbf::MemberInfo;
using platform::nrbf::Node;
using platform::nrbf::NodeId;
using platform::nrbf::PrimitiveType;
using platform::nrbf::TypeRef;
using platform::nrbf::Value;

// Record address to node, for records referenced from more than one place (the game's objects
// hold the records the lists hold). Open addressing on the address; kept between saves.
class SeenTable {
  public:
    // Keeps the slots' memory. It has to run before each build, since an address from an earlier
    // save may now belong to another record and would give a node of the old graph.
    void Clear() {
        if (used_ != 0) std::fill(slots_.begin(), slots_.end(), Slot{});
        used_ = 0;
    }
    // The node of `record`, or kNone.
    NodeId Find(const void* record) const {
        if (slots_.empty()) return kNone;
        // Linear probing: from the last slot the mask wraps to 0, which needs a power-of-two table
        // size. The loop ends because Add keeps at least half of the slots empty.
        for (size_t i = Hash(record);; i = (i + 1) & (slots_.size() - 1)) {
            if (slots_[i].record == record) return slots_[i].node;
            if (!slots_[i].record) return kNone;
        }
    }
    // Does not look for an existing entry, so call it only after Find has returned kNone for the
    // record.
    void Add(const void* record, NodeId node) {
        // Grows before the table gets more than half full: 64 slots take 32 records, and the 33rd
        // (66 > 64) doubles them to 128. An empty table grows here on its first record.
        if (2 * (used_ + 1) > slots_.size()) Grow();
        size_t i = Hash(record);
        while (slots_[i].record) i = (i + 1) & (slots_.size() - 1);
        slots_[i] = {record, node};
        ++used_;
    }

    static constexpr NodeId kNone = ~NodeId{0};

  private:
    struct Slot {
        // Null marks a free slot, so a null record can never be stored.
        const void* record = nullptr;
        NodeId node = 0;
    };
    size_t Hash(const void* p) const {
        // Aligned addresses share their low bits. The multiplication spreads the differences
        // upwards, and the slot is taken from the upper half of the product.
        uint64_t h = reinterpret_cast<uintptr_t>(p) * 0x9E3779B97F4A7C15ull;
        return static_cast<size_t>(h >> 32) & (slots_.size() - 1);
    }
    void Grow() {
        std::vector<Slot> old = std::move(slots_);
        slots_.assign(std::max<size_t>(64, old.size() * 2), Slot{});
        // Add counts the entries again as they are moved over. They fill at most a quarter of the
        // doubled table, so these calls do not grow it again.
        used_ = 0;
        for (const Slot& s : old)
            if (s.record) Add(s.record, s.node);
    }

    std::vector<Slot> slots_;
    size_t used_ = 0;
};

// Records to graph. A record or list that is referenced from more than one place becomes one
// node referenced twice. Empty lists share one empty item array per element class, as fresh
// lists of the platform class library do.
class GraphBuilder {
  public:
    // The table and the stack belong to the caller and are emptied here; the graph is not, so it
    // must be passed in empty.
    GraphBuilder(Graph& graph, SeenTable& seen, std::vector<Value>& items)
        : graph_(graph), schema_(Schema::Get()), seen_(seen), items_(items) {
        seen_.Clear();
        items_.clear();
    }

    NodeId Root(const GameData& data) {
        Value progressValue = Ref(data.gameProgressData);
        return graph_.AddObject(schema_.gameData.get(),
                                {progressValue, Value::Int32(data.coins), Value::Int32(data.hours),
                                 Value::Int32(data.mins), Value::Int32(data.secs)});
    }

  private:
    // Only a record with more than one owner goes through the table; a sole owner means no second
    // reference can turn up. An owner outside the saved data, such as LastObjectivePlayedData,
    // costs just a lookup. The node is entered after `make` returns, which works because records
    // refer only downwards, never back to a parent.
    template <class Make>
    Value Ref(const void* record, long uses, Make make) {
        if (!record) return Value::Null();
        if (uses > 1) {
            NodeId known = seen_.Find(record);
            if (known != SeenTable::kNone) return Value::Ref(known);
        }
        NodeId node = make();
        if (uses > 1) seen_.Add(record, node);
        return Value::Ref(node);
    }
    template <class T>
    Value Ref(const std::shared_ptr<T>& p) {
        return Ref(p.get(), p.use_count(), [&] { return Make(*p); });
    }

    Value Text(const std::string& s) { return Value::Ref(graph_.AddString(std::string_view(s))); }

    NodeId Make(const GameProgressData& p) {
        Value buildings = Ref(p.buildings);
        Value vehicles = Ref(p.vehicles);
        Value tutorial = Ref(p.tutorialData);
        return graph_.AddObject(schema_.progress.get(), {buildings, vehicles, tutorial});
    }
    NodeId Make(const HomeBuildingData& b) {
        Value name = Text(b.name);
        Value objectives = Ref(b.objectives);
        return graph_.AddObject(schema_.building.get(),
                                {name, Value::Boolean(b.isUnlocked), objectives});
    }
    NodeId Make(const GameplayObjectiveData& o) {
        Value name = Text(o.name);
        // Values are given by position, without names, so their order must match the members of
        // the class in the schema.
        return graph_.AddObject(
            schema_.objective.get(),
            {name, Value::Int32(o.progress), Value::Int32(o.maxLevelUnlocked),
             Value::Int32(o.totalLevels), Value::Int32(o.timesCompleted),
             Value::Boolean(o.hasRewardToClaim), Value::Int32(o.deliveryLevelPos)});
    }
    NodeId Make(const HomeVehicleData& v) {
        Value name = Text(v.name);
        return graph_.AddObject(schema_.vehicle.get(), {name, Value::Int32(v.upgradeLevel)});
    }
    NodeId Make(const TutorialData& t) {
        return graph_.AddObject(schema_.tutorial.get(),
                                {Value::Int32(t._currentStep), Value::Boolean(t._isFinished)});
    }
    NodeId Make(const HomeBuildingList& l) {
        return List(l, *schema_.buildingList, *schema_.buildingItem, emptyBuildings_);
    }
    NodeId Make(const GameplayObjectiveList& l) {
        return List(l, *schema_.objectiveList, *schema_.objectiveItem, emptyObjectives_);
    }
    NodeId Make(const HomeVehicleList& l) {
        return List(l, *schema_.vehicleList, *schema_.vehicleItem, emptyVehicles_);
    }

    // The entries' nodes come first, then the item array, then the list: entries are gathered
    // on a stack that nested lists use above this one's.
    template <class T>
    NodeId List(const RecordList<T>& list, const ClassInfo& cls, const TypeRef& item,
                int64_t& emptyArray) {
        NodeId items;
        // Only a list with capacity 0 shares the array. One that was filled and then cleared keeps
        // its capacity, say 4, and gets its own array of four nulls.
        if (list.Capacity() == 0 && emptyArray >= 0) {
            items = static_cast<NodeId>(emptyArray);
        } else {
            // If the building list has gathered two entries when the third building's objectives
            // are written, that inner list starts at base 2, uses the slots above and shrinks the
            // stack back to 2. The outer entries stay untouched.
            const size_t base = items_.size();
            // Goes over the spare slots too: a list with count 3 and capacity 4 writes four
            // elements, the last null, so the array's length preserves the capacity.
            for (const auto& entry : list.Items()) {
                Value v = Ref(entry);
                items_.push_back(v);
            }
            // The span is taken only after the last push, because growing the stack can move its
            // memory.
            items = graph_.AddArray(&item, std::span<const Value>(items_).subspan(base));
            items_.resize(base);
            if (list.Capacity() == 0) emptyArray = items;
        }
        return graph_.AddObject(
            &cls, {Value::Ref(items), Value::Int32(list.Count()), Value::Int32(list.Version())});
    }

    Graph& graph_;
    const Schema& schema_;
    SeenTable& seen_;
    std::vector<Value>& items_;
    // -1 means no empty array has been made for that element class yet. The ids hold for one graph
    // only, so each build needs a new builder.
    int64_t emptyBuildings_ = -1, emptyObjectives_ = -1, emptyVehicles_ = -1;
};

// What one thread keeps between saves and loads: the graph and the tables, with their memory.
struct Scratch {
    Graph graph;
    SeenTable seen;
    std::vector<Value> items;
};

Scratch& ThreadScratch() {
    // One per thread, so saves and loads on different threads need no lock.
    thread_local Scratch scratch;
    return scratch;
}

}  // namespace

Graph ToGraph(const GameData& data) {
    Graph graph;
    SeenTable seen;
    std::vector<Value> items;
    GraphBuilder builder(graph, seen, items);
    graph.root = builder.Root(data);
    return graph;
}

Loaded FromGraph(const Graph& graph) {
    return ReadRecords(graph, nullptr);
}

// Passes the same graph a second time as a mutable pointer, so treat the argument as used up after
// the call, as Decode does by clearing it.
Loaded FromGraph(Graph&& graph) {
    return ReadRecords(graph, &graph);
}

bool Encode(const GameData& data, std::vector<uint8_t>& out, Error* error) {
    Scratch& scratch = ThreadScratch();
    // Needed although the graph is also cleared below: a Decode that failed returns early and may
    // have left nodes behind.
    scratch.graph.Clear();
    GraphBuilder builder(scratch.graph, scratch.seen, scratch.items);
    scratch.graph.root = builder.Root(data);
    const bool ok = platform::nrbf::WriteTo(scratch.graph, out, error);
    scratch.graph.Clear();  // the records' strings are not kept past the save
    return ok;
}

std::vector<uint8_t> Encode(const GameData& data) {
    std::vector<uint8_t> out;
    out.reserve(2048);
    Encode(data, out, nullptr);
    return out;
}

Loaded Decode(std::span<const uint8_t> bytes) {
    Scratch& scratch = ThreadScratch();
    Loaded loaded;
    // On failure the caller gets the reader's error and no records.
    if (!platform::nrbf::ReadInto(bytes, scratch.graph, &loaded.error, {}, &Schema::Get().known))
        return loaded;
    loaded = FromGraph(std::move(scratch.graph));
    scratch.graph.Clear();
    return loaded;
}

}  // namespace savefile
