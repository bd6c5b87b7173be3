#include "core/save/save_graph.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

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

std::string ListName(const std::string& element) {
    return "System.Collections.Generic.List`1[[" + element + ", " + kLibrary + "]]";
}

// The class metadata of every record class and list, built once.
struct Schema {
    std::shared_ptr<const ClassInfo> gameData, progress, building, objective, vehicle, tutorial;
    std::shared_ptr<const ClassInfo> buildingList, objectiveList, vehicleList;
    std::shared_ptr<const TypeRef> buildingItem, objectiveItem, vehicleItem;
    // All of the above, for the reader: a file's classes that equal these are read as these.
    platform::nrbf::Known known;

    static const Schema& Get() {
        static const Schema schema;
        return schema;
    }

  private:
    static std::shared_ptr<const ClassInfo> Class(std::string name, std::string library,
                                                  std::vector<MemberInfo> members) {
        return std::make_shared<const ClassInfo>(
            ClassInfo{std::move(name), std::move(library), std::move(members)});
    }
    static std::shared_ptr<const ClassInfo> List(const std::string& element) {
        return Class(ListName(element), "",
                     {{"_items", TypeRef::Class(element + "[]", kLibrary)},
                      {"_size", TypeRef::Primitive(PrimitiveType::Int32)},
                      {"_version", TypeRef::Primitive(PrimitiveType::Int32)}});
    }

    Schema() {
        const auto i32 = TypeRef::Primitive(PrimitiveType::Int32);
        const auto boolean = TypeRef::Primitive(PrimitiveType::Boolean);
        gameData = Class("GameData", kLibrary,
                         {{"gameProgressData", TypeRef::Class("GameProgressData", kLibrary)},
                          {"coins", i32},
                          {"hours", i32},
                          {"mins", i32},
                          {"secs", i32}});
        progress = Class("GameProgressData", kLibrary,
                         {{"buildings", TypeRef::SystemClass(ListName("HomeBuildingData"))},
                          {"vehicles", TypeRef::SystemClass(ListName("HomeVehicleData"))},
                          {"tutorialData", TypeRef::Class("TutorialData", kLibrary)}});
        building = Class("HomeBuildingData", kLibrary,
                         {{"name", TypeRef::String()},
                          {"isUnlocked", boolean},
                          {"objectives", TypeRef::SystemClass(ListName("GameplayObjectiveData"))}});
        objective = Class("GameplayObjectiveData", kLibrary,
                          {{"name", TypeRef::String()},
                           {"progress", i32},
                           {"maxLevelUnlocked", i32},
                           {"totalLevels", i32},
                           {"timesCompleted", i32},
                           {"hasRewardToClaim", boolean},
                           {"deliveryLevelPos", i32}});
        vehicle = Class("HomeVehicleData", kLibrary,
                        {{"name", TypeRef::String()}, {"upgradeLevel", i32}});
        tutorial =
            Class("TutorialData", kLibrary, {{"_currentStep", i32}, {"_isFinished", boolean}});
        buildingList = List("HomeBuildingData");
        objectiveList = List("GameplayObjectiveData");
        vehicleList = List("HomeVehicleData");
        buildingItem =
            std::make_shared<const TypeRef>(TypeRef::Class("HomeBuildingData", kLibrary));
        objectiveItem =
            std::make_shared<const TypeRef>(TypeRef::Class("GameplayObjectiveData", kLibrary));
        vehicleItem = std::make_shared<const TypeRef>(TypeRef::Class("HomeVehicleData", kLibrary));
        known.classes = {gameData, progress,     building,      objective,  vehicle,
                         tutorial, buildingList, objectiveList, vehicleList};
        known.types = {buildingItem, objectiveItem, vehicleItem};
    }
};

// Record address to node, for records referenced from more than one place (the game's objects
// hold the records the lists hold). Open addressing on the address; kept between saves.
class SeenTable {
  public:
    void Clear() {
        if (used_ != 0) std::fill(slots_.begin(), slots_.end(), Slot{});
        used_ = 0;
    }
    // The node of `record`, or kNone.
    NodeId Find(const void* record) const {
        if (slots_.empty()) return kNone;
        for (size_t i = Hash(record);; i = (i + 1) & (slots_.size() - 1)) {
            if (slots_[i].record == record) return slots_[i].node;
            if (!slots_[i].record) return kNone;
        }
    }
    void Add(const void* record, NodeId node) {
        if (2 * (used_ + 1) > slots_.size()) Grow();
        size_t i = Hash(record);
        while (slots_[i].record) i = (i + 1) & (slots_.size() - 1);
        slots_[i] = {record, node};
        ++used_;
    }

    static constexpr NodeId kNone = ~NodeId{0};

  private:
    struct Slot {
        const void* record = nullptr;
        NodeId node = 0;
    };
    size_t Hash(const void* p) const {
        uint64_t h = reinterpret_cast<uintptr_t>(p) * 0x9E3779B97F4A7C15ull;
        return static_cast<size_t>(h >> 32) & (slots_.size() - 1);
    }
    void Grow() {
        std::vector<Slot> old = std::move(slots_);
        slots_.assign(std::max<size_t>(64, old.size() * 2), Slot{});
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
        if (list.Capacity() == 0 && emptyArray >= 0) {
            items = static_cast<NodeId>(emptyArray);
        } else {
            const size_t base = items_.size();
            for (const auto& entry : list.Items()) {
                Value v = Ref(entry);
                items_.push_back(v);
            }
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
    int64_t emptyBuildings_ = -1, emptyObjectives_ = -1, emptyVehicles_ = -1;
};

constexpr size_t kMaxMembers = 8;  // of any record class

// Where a class holds each member of the record class it stands for (-1: nowhere).
struct Layout {
    const ClassInfo* cls;
    const ClassInfo* schema;
    std::array<int16_t, kMaxMembers> index;
};

// The record builder's tables, kept from one load to the next.
struct LoadTables {
    std::vector<uint8_t> refs;  // per node: references to it, up to 2
    std::vector<Layout> layouts;
    std::vector<std::pair<const ClassInfo*, const ClassInfo*>> verified;

    void Reset(size_t nodes) {
        refs.assign(nodes, 0);
        layouts.clear();
        verified.clear();
    }
};

// Graph to records, checking the class of every node against what the member holds. Members
// are found by index: each class met is matched to the record class it must be, by member
// name, once; the save's own classes (the reader hands them over as they are) match at once.
class RecordBuilder {
  public:
    RecordBuilder(const Graph& graph, Graph* movable, LoadTables& tables)
        : graph_(graph),
          movable_(movable),
          schema_(Schema::Get()),
          refs_(tables.refs),
          layouts_(tables.layouts),
          verified_(tables.verified) {
        tables.Reset(graph.nodes.size());
        // Nodes met more than once are built once and shared: those referenced twice, and the
        // entries of an item array that two lists share (arrays are not built, so their
        // entries are met once per list).
        for (const Node& n : graph.nodes)
            for (const Value& v : n.values)
                if (v.IsNode() && v.node < refs_.size() && refs_[v.node] < 2) ++refs_[v.node];
        if (graph.root < refs_.size() && refs_[graph.root] < 2) ++refs_[graph.root];
        for (NodeId i = 0; i < graph.nodes.size(); ++i) {
            if (graph.nodes[i].kind != Node::Kind::Array || refs_[i] < 2) continue;
            for (const Value& v : graph.nodes[i].values)
                if (v.IsNode() && v.node < refs_.size()) refs_[v.node] = 2;
        }
    }

    const Error& error() const { return error_; }

    std::shared_ptr<GameData> Root(bool* wrongRoot) {
        const Node& root = graph_.nodes[graph_.root];
        if (root.kind != Node::Kind::Object || !root.cls || !IsClass(root.cls, *schema_.gameData)) {
            *wrongRoot = true;
            Fail(root, "the root is " + Describe(root) + ", not GameData of library " + kLibrary);
            return nullptr;
        }
        auto data = std::make_shared<GameData>();
        const Layout& l = LayoutOf(root, *schema_.gameData);
        NodeId progress;
        if (!Member(root, l, 0, *schema_.progress, false, &progress) ||
            !Int(root, l, 1, &data->coins) || !Int(root, l, 2, &data->hours) ||
            !Int(root, l, 3, &data->mins) || !Int(root, l, 4, &data->secs))
            return nullptr;
        data->gameProgressData = Progress(progress);
        if (!data->gameProgressData) return nullptr;
        return data;
    }

  private:
    static constexpr NodeId kNone = ~NodeId{0};

    bool Fail(const Node& at, std::string message) {
        if (error_.message.empty()) error_ = Error{std::move(message), at.offset};
        return false;
    }

    const Layout& LayoutOf(const Node& owner, const ClassInfo& schema) {
        // The layout found last for this record class first: records of a class mostly share
        // one class of the input.
        size_t& last = last_[(reinterpret_cast<uintptr_t>(&schema) / sizeof(ClassInfo)) % 8];
        if (last < layouts_.size() && layouts_[last].cls == owner.cls &&
            layouts_[last].schema == &schema)
            return layouts_[last];
        for (size_t i = 0; i < layouts_.size(); ++i) {
            if (layouts_[i].cls == owner.cls && layouts_[i].schema == &schema) {
                last = i;
                return layouts_[i];
            }
        }
        Layout l{owner.cls, &schema, {}};
        l.index.fill(-1);
        for (size_t k = 0; k < schema.members.size() && k < kMaxMembers; ++k)
            l.index[k] = static_cast<int16_t>(owner.cls == &schema
                                                  ? static_cast<int>(k)
                                                  : owner.cls->MemberIndex(schema.members[k].name));
        layouts_.push_back(l);
        last = layouts_.size() - 1;
        return layouts_.back();
    }

    // Whether `c` is the record class `schema` (its name and library). Objects of a class share
    // their ClassInfo, so each one is compared by its names once.
    bool IsClass(const ClassInfo* c, const ClassInfo& schema) {
        if (c == &schema) return true;
        for (const auto& [known, knownSchema] : verified_)
            if (known == c && knownSchema == &schema) return true;
        if (c->name != schema.name || c->library != schema.library) return false;
        verified_.emplace_back(c, &schema);
        return true;
    }

    bool Valid(const Value& v) const {
        if (v.node >= graph_.nodes.size()) return false;
        const Node& n = graph_.nodes[v.node];
        return n.kind != Node::Kind::Object || n.cls != nullptr;
    }

    static std::string Describe(const Node& n) {
        switch (n.kind) {
            case Node::Kind::String:
                return "a string";
            case Node::Kind::Array:
                return "an array";
            case Node::Kind::Object:
                return n.cls ? "an object of class " + n.cls->name : "an object without a class";
        }
        return "?";
    }

    static const std::string& Name(const Layout& l, int k) { return l.schema->members[k].name; }

    // Member `k` of the record class, in `owner`.
    const Value* Find(const Node& owner, const Layout& l, int k) {
        int index = l.index[k];
        if (index < 0 || static_cast<size_t>(index) >= owner.values.size()) [[unlikely]] {
            Refuse(owner, l, k, nullptr);
            return nullptr;
        }
        return &owner.values[index];
    }
    // "Class has no member m", or "Class.m" and `what`.
    [[gnu::cold, gnu::noinline]] bool Refuse(const Node& owner, const Layout& l, int k,
                                             const char* what) {
        if (!what) return Fail(owner, owner.cls->name + " has no member " + Name(l, k));
        return Fail(owner, owner.cls->name + "." + Name(l, k) + what);
    }

    bool Int(const Node& owner, const Layout& l, int k, int* out) {
        const Value* v = Find(owner, l, k);
        if (!v) return false;
        if (!v->Is(PrimitiveType::Int32)) [[unlikely]]
            return Refuse(owner, l, k, " is not an Int32");
        *out = v->AsInt32();
        return true;
    }
    bool Bool(const Node& owner, const Layout& l, int k, bool* out) {
        const Value* v = Find(owner, l, k);
        if (!v) return false;
        if (!v->Is(PrimitiveType::Boolean)) [[unlikely]]
            return Refuse(owner, l, k, " is not a Boolean");
        *out = v->AsBoolean();
        return true;
    }
    bool Text(const Node& owner, const Layout& l, int k, std::string* out) {
        const Value* v = Find(owner, l, k);
        if (!v) return false;
        if (v->IsNull()) [[unlikely]]
            return Refuse(owner, l, k, " is null");
        if (!v->IsNode() || !Valid(*v) || graph_.nodes[v->node].kind != Node::Kind::String)
            [[unlikely]]
            return Refuse(owner, l, k, " is not a string");
        // A string object named once may be taken; one named twice is copied.
        if (movable_ && refs_[v->node] < 2) {
            *out = std::move(movable_->nodes[v->node].text);
        } else {
            *out = graph_.nodes[v->node].text;
        }
        return true;
    }
    // Member `k`, which must reference an object of class `cls`; `*out` is kNone for an allowed
    // null.
    bool Member(const Node& owner, const Layout& l, int k, const ClassInfo& cls, bool nullable,
                NodeId* out) {
        const Value* v = Find(owner, l, k);
        if (!v) return false;
        return Object(
            owner, [&] { return owner.cls->name + "." + Name(l, k); }, *v, cls, nullable, out);
    }
    // `what` names the value in a message; it is only called on failure.
    template <class What>
    bool Object(const Node& owner, What what, const Value& v, const ClassInfo& cls, bool nullable,
                NodeId* out) {
        *out = kNone;
        if (v.IsNull()) return nullable || Fail(owner, what() + " is null");
        if (!v.IsNode()) return Fail(owner, what() + " is a primitive, not " + cls.name);
        if (!Valid(v)) return Fail(owner, what() + " refers to a missing node");
        const Node& target = graph_.nodes[v.node];
        if (target.kind != Node::Kind::Object || !IsClass(target.cls, cls))
            return Fail(owner, what() + " is " + Describe(target) + ", not " + cls.name);
        *out = v.node;
        return true;
    }

    std::shared_ptr<GameProgressData> Progress(NodeId id) {
        const Node& n = graph_.nodes[id];
        const Layout& l = LayoutOf(n, *schema_.progress);
        NodeId buildings, vehicles, tutorial;
        if (!Member(n, l, 0, *schema_.buildingList, false, &buildings) ||
            !Member(n, l, 1, *schema_.vehicleList, true, &vehicles) ||
            !Member(n, l, 2, *schema_.tutorial, true, &tutorial))
            return nullptr;
        auto p = std::make_shared<GameProgressData>();
        p->buildings = List<HomeBuildingData>(buildings, *schema_.buildingList, *schema_.building);
        if (!p->buildings) return nullptr;
        if (vehicles != kNone) {
            p->vehicles = List<HomeVehicleData>(vehicles, *schema_.vehicleList, *schema_.vehicle);
            if (!p->vehicles) return nullptr;
        }
        if (tutorial != kNone) {
            p->tutorialData = Record<TutorialData>(tutorial);
            if (!p->tutorialData) return nullptr;
        }
        return p;
    }

    // A node built before, when it is referenced more than once.
    template <class T>
    std::shared_ptr<T> Built(NodeId id) const {
        if (refs_[id] < 2 || memo_.empty() || !memo_[id]) return nullptr;
        return std::static_pointer_cast<T>(memo_[id]);
    }
    template <class T>
    void Remember(NodeId id, const std::shared_ptr<T>& built) {
        if (refs_[id] < 2) return;
        if (memo_.empty()) memo_.resize(graph_.nodes.size());
        memo_[id] = built;
    }

    template <class T>
    std::shared_ptr<RecordList<T>> List(NodeId id, const ClassInfo& listClass,
                                        const ClassInfo& element) {
        if (auto built = Built<RecordList<T>>(id)) return built;
        const Node& n = graph_.nodes[id];
        const Layout& l = LayoutOf(n, listClass);
        const Value* items = Find(n, l, 0);
        int size, version;
        if (!items || !Int(n, l, 1, &size) || !Int(n, l, 2, &version)) return nullptr;
        if (!items->IsNode() || !Valid(*items) ||
            graph_.nodes[items->node].kind != Node::Kind::Array) {
            Fail(n, n.cls->name + "._items is not an array");
            return nullptr;
        }
        const Node& array = graph_.nodes[items->node];
        int capacity = static_cast<int>(array.values.size());
        if (size < 0 || size > capacity) {
            Fail(n, n.cls->name + "._size is " + std::to_string(size) + " for an array of " +
                        std::to_string(capacity));
            return nullptr;
        }
        std::vector<std::shared_ptr<T>> entries(capacity);
        for (int i = 0; i < size; ++i) {
            NodeId entry;
            auto what = [&] { return element.name + " list entry " + std::to_string(i); };
            if (!Object(array, what, array.values[i], element, false, &entry)) return nullptr;
            entries[i] = Record<T>(entry);
            if (!entries[i]) return nullptr;
        }
        auto list = std::make_shared<RecordList<T>>(
            RecordList<T>::FromSaved(std::move(entries), size, version));
        Remember(id, list);
        return list;
    }

    template <class T>
    std::shared_ptr<T> Record(NodeId id) {
        if (auto built = Built<T>(id)) return built;
        auto record = std::make_shared<T>();
        if (!Fill(graph_.nodes[id], *record)) return nullptr;
        Remember(id, record);
        return record;
    }

    bool Fill(const Node& n, TutorialData& t) {
        const Layout& l = LayoutOf(n, *schema_.tutorial);
        return Int(n, l, 0, &t._currentStep) && Bool(n, l, 1, &t._isFinished);
    }
    bool Fill(const Node& n, HomeVehicleData& v) {
        const Layout& l = LayoutOf(n, *schema_.vehicle);
        return Text(n, l, 0, &v.name) && Int(n, l, 1, &v.upgradeLevel);
    }
    bool Fill(const Node& n, GameplayObjectiveData& o) {
        const Layout& l = LayoutOf(n, *schema_.objective);
        return Text(n, l, 0, &o.name) && Int(n, l, 1, &o.progress) &&
               Int(n, l, 2, &o.maxLevelUnlocked) && Int(n, l, 3, &o.totalLevels) &&
               Int(n, l, 4, &o.timesCompleted) && Bool(n, l, 5, &o.hasRewardToClaim) &&
               Int(n, l, 6, &o.deliveryLevelPos);
    }
    bool Fill(const Node& n, HomeBuildingData& b) {
        const Layout& l = LayoutOf(n, *schema_.building);
        NodeId objectives;
        if (!Text(n, l, 0, &b.name) || !Bool(n, l, 1, &b.isUnlocked) ||
            !Member(n, l, 2, *schema_.objectiveList, false, &objectives))
            return false;
        b.objectives =
            List<GameplayObjectiveData>(objectives, *schema_.objectiveList, *schema_.objective);
        return b.objectives != nullptr;
    }

    const Graph& graph_;
    Graph* movable_;  // the same graph when its strings may be taken
    const Schema& schema_;
    std::vector<uint8_t>& refs_;
    std::vector<Layout>& layouts_;
    std::vector<std::pair<const ClassInfo*, const ClassInfo*>>& verified_;
    std::array<size_t, 8> last_{};  // by record class: the layout found last
    std::vector<std::shared_ptr<void>> memo_;
    Error error_;
};

// What one thread keeps between saves and loads: the graph and the tables, with their memory.
struct Scratch {
    Graph graph;
    SeenTable seen;
    std::vector<Value> items;
    LoadTables load;
};

Scratch& ThreadScratch() {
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

namespace {
Loaded Load(const Graph& graph, Graph* movable) {
    Loaded loaded;
    if (graph.root >= graph.nodes.size()) {
        loaded.error = Error{"the graph has no root", -1};
        return loaded;
    }
    RecordBuilder builder(graph, movable, ThreadScratch().load);
    loaded.data = builder.Root(&loaded.wrongRoot);
    if (!loaded.data) loaded.error = builder.error();
    return loaded;
}
}  // namespace

Loaded FromGraph(const Graph& graph) {
    return Load(graph, nullptr);
}

Loaded FromGraph(Graph&& graph) {
    return Load(graph, &graph);
}

bool Encode(const GameData& data, std::vector<uint8_t>& out, Error* error) {
    Scratch& scratch = ThreadScratch();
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
    if (!platform::nrbf::ReadInto(bytes, scratch.graph, &loaded.error, {}, &Schema::Get().known))
        return loaded;
    loaded = FromGraph(std::move(scratch.graph));
    scratch.graph.Clear();
    return loaded;
}

}  // namespace savefile
