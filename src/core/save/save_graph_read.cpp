// Graph to records: every class, member and count the game relies on is checked, and a graph
// the game cannot load gives a message and the byte of the node at fault.
#include "core/save/save_graph_read.h"

#include <array>
#include <string>
#include <string_view>

#include "core/save/save_schema.h"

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
        int size = 0, version = 0;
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

}  // namespace

Loaded ReadRecords(const Graph& graph, Graph* movable) {
    thread_local LoadTables tables;
    Loaded loaded;
    if (graph.root >= graph.nodes.size()) {
        loaded.error = Error{"the graph has no root", -1};
        return loaded;
    }
    RecordBuilder builder(graph, movable, tables);
    loaded.data = builder.Root(&loaded.wrongRoot);
    if (!loaded.data) loaded.error = builder.error();
    return loaded;
}

}  // namespace savefile
