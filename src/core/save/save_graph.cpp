/*
 * Turns the save records into a graph of nodes and back, and that graph into bytes and back
 * through platform::nrbf. Encoding walks the records depth first, adds the nodes of the children
 * before their owner's and makes the GameData node the root. Decoding starts at the root, checks
 * the nodes and members it uses and stops at the first error, so partly filled records are not
 * returned. Both directions keep sharing: a record held in two places is one node, and that node
 * becomes one record again.
 */
#include "core/save/save_graph.h"

#include <string>
#include <string_view>
#include <unordered_map>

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

// Builds the full name a list class carries in the file, with the element class and its library
// inside the double brackets. The reader compares the whole text, so a change here makes existing
// saves fail to match.
std::string ListName(const std::string& element) {
    return "System.Collections.Generic.List`1[[" + element + ", " + kLibrary + "]]";
}

// The class metadata of every record class and list, built once.
struct Schema {
    std::shared_ptr<const ClassInfo> gameData, progress, building, objective, vehicle, tutorial;
    std::shared_ptr<const ClassInfo> buildingList, objectiveList, vehicleList;
    std::shared_ptr<const TypeRef> buildingItem, objectiveItem, vehicleItem;

    static const Schema& Get() {
        // Built on first use and constant from then on, so the builders can hold plain references
        // to it.
        static const Schema schema;
        return schema;
    }

  private:
    static std::shared_ptr<const ClassInfo> Class(std::string name, std::string library,
                                                  std::vector<MemberInfo> members) {
        return std::make_shared<const ClassInfo>(
            ClassInfo{std::move(name), std::move(library), std::move(members)});
    }
    // A list is saved as an object with three members: the item array, whose length is the
    // capacity, then the count and the change counter.
    static std::shared_ptr<const ClassInfo> List(const std::string& element) {
        return Class(ListName(element), "",
                     {{"_items", TypeRef::Class(element + "[]", kLibrary)},
                      {"_size", TypeRef::Primitive(PrimitiveType::Int32)},
                      {"_version", TypeRef::Primitive(PrimitiveType::Int32)}});
    }

    // The order of members here is a contract: the Make methods below pass their values by
    // position, so moving, adding or removing a member needs the same change there. The reader
    // looks members up by name and accepts another order.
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
    }
};

// Records to graph. A record or list that is referenced from more than one place becomes one
// node referenced twice. Empty lists share one empty item array per element class, as fresh
// lists of the platform class library do.
class GraphBuilder {
  public:
    explicit GraphBuilder(Graph& graph) : graph_(graph), schema_(Schema::Get()) {}

    // The progress record and what hangs below it become nodes first, because the GameData node
    // needs their ids; it is therefore the last node added.
    NodeId Root(const GameData& data) {
        Value progressValue = Ref(data.gameProgressData);
        return graph_.AddObject(schema_.gameData,
                                {progressValue, Value::Int32(data.coins), Value::Int32(data.hours),
                                 Value::Int32(data.mins), Value::Int32(data.secs)});
    }

  private:
    // Returns a reference to the node of a record, making the node on first sight. With a use
    // count of 1 the holder being visited is the sole owner, so the record cannot turn up again
    // and the lookup is skipped. An owner outside the save data merely costs a map entry. A null
    // pointer is written as null, which the reader accepts just for the vehicle list, the tutorial
    // data and the slots past a list's count.
    template <class Make>
    Value Ref(const void* record, long uses, Make make) {
        if (!record) return Value::Null();
        if (uses > 1) {
            auto it = seen_.find(record);
            if (it != seen_.end()) return Value::Ref(it->second);
        }
        // The children get their nodes inside make, so the record's own id is known only
        // afterwards. Nothing below a record refers back up to it, so it cannot be met in between.
        NodeId node = make();
        if (uses > 1) seen_.emplace(record, node);
        return Value::Ref(node);
    }
    template <class T>
    Value Ref(const std::shared_ptr<T>& p) {
        return Ref(p.get(), p.use_count(), [&] { return Make(*p); });
    }

    Value Text(const std::string& s) { return Value::Ref(graph_.AddString(s)); }

    NodeId Make(const GameProgressData& p) {
        Value buildings = Ref(p.buildings);
        Value vehicles = Ref(p.vehicles);
        Value tutorial = Ref(p.tutorialData);
        return graph_.AddObject(schema_.progress, {buildings, vehicles, tutorial});
    }
    NodeId Make(const HomeBuildingData& b) {
        Value name = Text(b.name);
        Value objectives = Ref(b.objectives);
        return graph_.AddObject(schema_.building, {name, Value::Boolean(b.isUnlocked), objectives});
    }
    NodeId Make(const GameplayObjectiveData& o) {
        Value name = Text(o.name);
        return graph_.AddObject(
            schema_.objective,
            {name, Value::Int32(o.progress), Value::Int32(o.maxLevelUnlocked),
             Value::Int32(o.totalLevels), Value::Int32(o.timesCompleted),
             Value::Boolean(o.hasRewardToClaim), Value::Int32(o.deliveryLevelPos)});
    }
    NodeId Make(const HomeVehicleData& v) {
        Value name = Text(v.name);
        return graph_.AddObject(schema_.vehicle, {name, Value::Int32(v.upgradeLevel)});
    }
    NodeId Make(const TutorialData& t) {
        return graph_.AddObject(schema_.tutorial,
                                {Value::Int32(t._currentStep), Value::Boolean(t._isFinished)});
    }
    NodeId Make(const HomeBuildingList& l) {
        return List(l, schema_.buildingList, schema_.buildingItem, emptyBuildings_);
    }
    NodeId Make(const GameplayObjectiveList& l) {
        return List(l, schema_.objectiveList, schema_.objectiveItem, emptyObjectives_);
    }
    NodeId Make(const HomeVehicleList& l) {
        return List(l, schema_.vehicleList, schema_.vehicleItem, emptyVehicles_);
    }

    // Writes the whole capacity, not just the entries: a list grown from empty by five adds has
    // capacity 8, so its array holds five references and three nulls, with _size 5 and _version 5.
    template <class T>
    NodeId List(const RecordList<T>& list, const std::shared_ptr<const ClassInfo>& cls,
                const std::shared_ptr<const TypeRef>& item, int64_t& emptyArray) {
        NodeId items;
        // The test is on capacity, not on count: a list that was cleared but kept capacity 4 gets
        // its own array of four nulls. The first list with capacity 0 creates the shared array and
        // stores its id for the later ones.
        if (list.Capacity() == 0 && emptyArray >= 0) {
            items = static_cast<NodeId>(emptyArray);
        } else {
            std::vector<Value> values;
            values.reserve(list.Capacity());
            for (const auto& entry : list.Items()) values.push_back(Ref(entry));
            items = graph_.AddArray(item, std::move(values));
            if (list.Capacity() == 0) emptyArray = items;
        }
        return graph_.AddObject(
            cls, {Value::Ref(items), Value::Int32(list.Count()), Value::Int32(list.Version())});
    }

    Graph& graph_;
    const Schema& schema_;
    // Nodes of records with more than one owner, keyed by address, so the records must stay alive
    // while the graph is built.
    std::unordered_map<const void*, NodeId> seen_;
    // Ids of the shared empty arrays, one per element class; signed so that -1 can mean not made
    // yet.
    int64_t emptyBuildings_ = -1, emptyObjectives_ = -1, emptyVehicles_ = -1;
};

// Graph to records, checking the class of every node against what the member holds.
class RecordBuilder {
  public:
    // The memo gets one slot per node and is indexed by node id, so the graph must not grow while
    // the builder is in use.
    RecordBuilder(const Graph& graph, Graph* movable)
        : graph_(graph), movable_(movable), schema_(Schema::Get()), memo_(graph.nodes.size()) {
        if (movable_) taken_.assign(graph.nodes.size(), nullptr);
    }

    const Error& error() const { return error_; }

    // Needs graph_.root to be a valid index, which Load checks. wrongRoot is set just when the
    // root is not a GameData object of the expected library; a bad member further down leaves it
    // alone and fills only the error.
    std::shared_ptr<GameData> Root(bool* wrongRoot) {
        const Node& root = graph_.nodes[graph_.root];
        if (root.kind != Node::Kind::Object || !root.cls || root.cls->name != "GameData" ||
            root.cls->library != kLibrary) {
            *wrongRoot = true;
            Fail(root, "the root is " + Describe(root) + ", not GameData of library " + kLibrary);
            return nullptr;
        }
        auto data = std::make_shared<GameData>();
        NodeId progress;
        if (!Member(root, "gameProgressData", "GameProgressData", kLibrary, false, &progress) ||
            !Int(root, "coins", &data->coins) || !Int(root, "hours", &data->hours) ||
            !Int(root, "mins", &data->mins) || !Int(root, "secs", &data->secs))
            return nullptr;
        data->gameProgressData = Progress(progress);
        if (!data->gameProgressData) return nullptr;
        return data;
    }

  private:
    static constexpr NodeId kNone = ~NodeId{0};

    // Keeps the first message, since it names the actual cause, and returns false so that a check
    // can end with a call to it.
    bool Fail(const Node& at, std::string message) {
        if (error_.message.empty()) error_ = Error{std::move(message), at.offset};
        return false;
    }

    // Whether `c` is the class `name` of `library`. Objects of a class share their ClassInfo, so
    // each one is compared by its names once.
    bool IsClass(const ClassInfo* c, std::string_view name, std::string_view library) {
        // Compares the addresses of the names, not their text, so the stored views have to outlive
        // the builder, as literals and the schema's strings do. The same text at another address
        // only means one more full comparison. A hit also skips the library, so a given name must
        // be used with one library throughout.
        for (const auto& [known, knownName] : verified_)
            if (known == c && knownName.data() == name.data()) return true;
        if (c->name != name || c->library != library) return false;
        verified_.emplace_back(c, name);
        return true;
    }

    // Has to hold before a node is used: its id is in range and, for an object, the class is
    // present, because callers go on to read cls without a check of their own.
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

    // Members are usually met in the order the class lists them: try the one after the last
    // found before searching.
    const Value* Find(const Node& owner, std::string_view member) {
        const auto& members = owner.cls->members;
        // After gameProgressData at index 0 the cursor is 1, so asking for coins next hits at
        // once. Another owner starts from 0 again, and a wrong guess falls back to the search by
        // name, so members can be asked for in any order.
        size_t guess = &owner == cursorOwner_ ? cursor_ : 0;
        int index = guess < members.size() && members[guess].name == member
                        ? static_cast<int>(guess)
                        : owner.cls->MemberIndex(member);
        if (index < 0 || static_cast<size_t>(index) >= owner.values.size()) {
            Fail(owner, owner.cls->name + " has no member " + std::string(member));
            return nullptr;
        }
        cursorOwner_ = &owner;
        cursor_ = static_cast<size_t>(index) + 1;
        return &owner.values[index];
    }

    // Requires the exact type; no other primitive is converted. The output is written only on
    // success.
    bool Int(const Node& owner, std::string_view member, int* out) {
        const Value* v = Find(owner, member);
        if (!v) return false;
        if (!v->Is(PrimitiveType::Int32))
            return Fail(owner, owner.cls->name + "." + std::string(member) + " is not an Int32");
        *out = v->AsInt32();
        return true;
    }
    bool Bool(const Node& owner, std::string_view member, bool* out) {
        const Value* v = Find(owner, member);
        if (!v) return false;
        if (!v->Is(PrimitiveType::Boolean))
            return Fail(owner, owner.cls->name + "." + std::string(member) + " is not a Boolean");
        *out = v->AsBoolean();
        return true;
    }
    bool Text(const Node& owner, std::string_view member, std::string* out) {
        const Value* v = Find(owner, member);
        if (!v) return false;
        if (v->IsNull())
            return Fail(owner, owner.cls->name + "." + std::string(member) + " is null");
        if (!v->IsNode() || !Valid(*v) || graph_.nodes[v->node].kind != Node::Kind::String)
            return Fail(owner, owner.cls->name + "." + std::string(member) + " is not a string");
        // With a movable graph the text is moved out and the node is left without it, so taken_
        // remembers where it went and a second reference copies from there. That address stays
        // good because the records live on the heap behind shared pointers, and a record that
        // fails ends the whole conversion.
        if (!movable_) {
            *out = graph_.nodes[v->node].text;
        } else if (const std::string* first = taken_[v->node]) {
            *out = *first;  // a string object named twice: copy the first taker's
        } else {
            *out = std::move(movable_->nodes[v->node].text);
            taken_[v->node] = out;
        }
        return true;
    }
    // A member that must reference an object of the given class; `*out` is kNone for an
    // allowed null.
    bool Member(const Node& owner, std::string_view member, std::string_view cls,
                std::string_view library, bool nullable, NodeId* out) {
        const Value* v = Find(owner, member);
        if (!v) return false;
        return Object(
            owner, [&] { return owner.cls->name + "." + std::string(member); }, *v, cls, library,
            nullable, out);
    }
    // `what` names the value in a message; it is only called on failure.
    template <class What>
    bool Object(const Node& owner, What what, const Value& v, std::string_view cls,
                std::string_view library, bool nullable, NodeId* out) {
        *out = kNone;
        // The order matters: the value must be a node and pass Valid before the node is indexed
        // and its class read.
        if (v.IsNull()) return nullable || Fail(owner, what() + " is null");
        if (!v.IsNode()) return Fail(owner, what() + " is a primitive, not " + std::string(cls));
        if (!Valid(v)) return Fail(owner, what() + " refers to a missing node");
        const Node& target = graph_.nodes[v.node];
        if (target.kind != Node::Kind::Object || !IsClass(target.cls.get(), cls, library))
            return Fail(owner, what() + " is " + Describe(target) + ", not " + std::string(cls));
        *out = v.node;
        return true;
    }

    // The building list is required, while vehicles and tutorialData may be null and then stay
    // null pointers. All three references are checked before the first list is built.
    std::shared_ptr<GameProgressData> Progress(NodeId id) {
        const Node& n = graph_.nodes[id];
        NodeId buildings, vehicles, tutorial;
        if (!Member(n, "buildings", schema_.buildingList->name, "", false, &buildings) ||
            !Member(n, "vehicles", schema_.vehicleList->name, "", true, &vehicles) ||
            !Member(n, "tutorialData", "TutorialData", kLibrary, true, &tutorial))
            return nullptr;
        auto p = std::make_shared<GameProgressData>();
        p->buildings = List<HomeBuildingData>(buildings, "HomeBuildingData");
        if (!p->buildings) return nullptr;
        if (vehicles != kNone) {
            p->vehicles = List<HomeVehicleData>(vehicles, "HomeVehicleData");
            if (!p->vehicles) return nullptr;
        }
        if (tutorial != kNone) {
            p->tutorialData = Record<TutorialData>(tutorial);
            if (!p->tutorialData) return nullptr;
        }
        return p;
    }

    template <class T>
    std::shared_ptr<RecordList<T>> List(NodeId id, const char* element) {
        // The caller has already checked the class of this node, and a node has one class, so the
        // stored pointer is of this list type and the cast holds. Returning it makes two owners
        // share one list again.
        if (memo_[id]) return std::static_pointer_cast<RecordList<T>>(memo_[id]);
        const Node& n = graph_.nodes[id];
        const Value* items = Find(n, "_items");
        int size, version;
        if (!items || !Int(n, "_size", &size) || !Int(n, "_version", &version)) return nullptr;
        if (!items->IsNode() || !Valid(*items) ||
            graph_.nodes[items->node].kind != Node::Kind::Array) {
            Fail(n, n.cls->name + "._items is not an array");
            return nullptr;
        }
        const Node& array = graph_.nodes[items->node];
        int capacity = static_cast<int>(array.values.size());
        // Checked before size bounds the loop below: a _size of 5 with an array of 4 is rejected.
        if (size < 0 || size > capacity) {
            Fail(n, n.cls->name + "._size is " + std::to_string(size) + " for an array of " +
                        std::to_string(capacity));
            return nullptr;
        }
        // All slots start as null and the loop fills the first size of them, so spare capacity is
        // kept while anything the file holds in the later slots is ignored. A null among the first
        // size entries is an error.
        std::vector<std::shared_ptr<T>> entries(capacity);
        for (int i = 0; i < size; ++i) {
            NodeId entry;
            auto what = [&] { return std::string(element) + " list entry " + std::to_string(i); };
            if (!Object(array, what, array.values[i], element, kLibrary, false, &entry))
                return nullptr;
            entries[i] = Record<T>(entry);
            if (!entries[i]) return nullptr;
        }
        // Takes over the saved capacity and change counter; adding the entries one by one would
        // work out both anew.
        auto list = std::make_shared<RecordList<T>>(
            RecordList<T>::FromSaved(std::move(entries), size, version));
        memo_[id] = list;
        return list;
    }

    template <class T>
    std::shared_ptr<T> Record(NodeId id) {
        if (memo_[id]) return std::static_pointer_cast<T>(memo_[id]);
        auto record = std::make_shared<T>();
        // The Fill overload for T reads the members. The record enters the memo only after it is
        // complete, so a half-filled one is not handed to a second owner.
        if (!Fill(graph_.nodes[id], *record)) return nullptr;
        memo_[id] = record;
        return record;
    }

    bool Fill(const Node& n, TutorialData& t) {
        return Int(n, "_currentStep", &t._currentStep) && Bool(n, "_isFinished", &t._isFinished);
    }
    bool Fill(const Node& n, HomeVehicleData& v) {
        return Text(n, "name", &v.name) && Int(n, "upgradeLevel", &v.upgradeLevel);
    }
    bool Fill(const Node& n, GameplayObjectiveData& o) {
        return Text(n, "name", &o.name) && Int(n, "progress", &o.progress) &&
               Int(n, "maxLevelUnlocked", &o.maxLevelUnlocked) &&
               Int(n, "totalLevels", &o.totalLevels) &&
               Int(n, "timesCompleted", &o.timesCompleted) &&
               Bool(n, "hasRewardToClaim", &o.hasRewardToClaim) &&
               Int(n, "deliveryLevelPos", &o.deliveryLevelPos);
    }
    // A null objective list fails the building, whereas a list with no entries is accepted.
    bool Fill(const Node& n, HomeBuildingData& b) {
        NodeId objectives;
        if (!Text(n, "name", &b.name) || !Bool(n, "isUnlocked", &b.isUnlocked) ||
            !Member(n, "objectives", schema_.objectiveList->name, "", false, &objectives))
            return false;
        b.objectives = List<GameplayObjectiveData>(objectives, "GameplayObjectiveData");
        return b.objectives != nullptr;
    }

    const Graph& graph_;
    Graph* movable_;                         // the same graph when its strings may be taken
    std::vector<const std::string*> taken_;  // where each taken string went
    const Schema& schema_;
    // Finished records and lists by node id, null until built; this is what turns a node
    // referenced twice into one shared record.
    std::vector<std::shared_ptr<void>> memo_;
    Error error_;
    std::vector<std::pair<const ClassInfo*, std::string_view>> verified_;
    // Where Find left off: the node last searched and the index after its last hit.
    const Node* cursorOwner_ = nullptr;
    size_t cursor_ = 0;
};

}  // namespace

Graph ToGraph(const GameData& data) {
    Graph graph;
    graph.nodes.reserve(64);
    GraphBuilder builder(graph);
    graph.root = builder.Root(data);
    return graph;
}

namespace {
// Shared by both FromGraph overloads: movable is null to copy the strings, or the same graph to
// take them. A root outside the node table is refused before the builder indexes it, and with no
// node to take an offset from the error gets -1.
Loaded Load(const Graph& graph, Graph* movable) {
    Loaded loaded;
    if (graph.root >= graph.nodes.size()) {
        loaded.error = Error{"the graph has no root", -1};
        return loaded;
    }
    RecordBuilder builder(graph, movable);
    loaded.data = builder.Root(&loaded.wrongRoot);
    if (!loaded.data) loaded.error = builder.error();
    return loaded;
}
}  // namespace

Loaded FromGraph(const Graph& graph) {
    return Load(graph, nullptr);
}

// Both arguments name the same object. Its strings are moved out, so the graph must not be
// converted a second time.
Loaded FromGraph(Graph&& graph) {
    return Load(graph, &graph);
}

bool Encode(const GameData& data, std::vector<uint8_t>& out, Error* error) {
    return platform::nrbf::WriteTo(ToGraph(data), out, error);
}

// Ignores the writer's result and passes no error, so a caller that has to learn of a failure uses
// the overload above.
std::vector<uint8_t> Encode(const GameData& data) {
    std::vector<uint8_t> out;
    out.reserve(2048);
    Encode(data, out, nullptr);
    return out;
}

// Two stages can fail. Bytes that do not form a graph give the reader's own error and leave data
// and wrongRoot at their defaults; a graph with other content than expected gets its error from
// Load. The graph is not needed afterwards, so its strings are moved rather than copied.
Loaded Decode(std::span<const uint8_t> bytes) {
    auto graph = platform::nrbf::Read(bytes);
    if (!graph) {
        Loaded loaded;
        loaded.error = graph.error();
        return loaded;
    }
    return FromGraph(std::move(graph.value()));
}

}  // namespace savefile
