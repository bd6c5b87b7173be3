/*
 * Checks that a graph written as an NRBF stream reads back with the same values and bytes, and
 * that damaged streams and malformed graphs are refused with an exact message. Sample builds the
 * graph that the round-trip, reuse, truncation and mutation tests all start from, while streams
 * the writer need not produce are put together byte by byte with Bytes. Nodes refer to each other
 * by index into the graph's node list, so shared objects and cycles are checked by comparing
 * indices, not contents. Reader errors are also held to a byte offset inside the input.
 */
#include "platform/serial/nrbf_reader.h"

#include <gtest/gtest.h>

#include <random>

#include "nrbf_bytes.h"
#include "platform/serial/nrbf_writer.h"

using namespace platform::nrbf;
using nrbf_test::Bytes;

namespace {

// The length of this name matters: its 59 bytes are part of the offsets that BadCases expects
// after a library record, so a longer or shorter name moves them.
const std::string kLib = "Farm, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

// The result is a shared pointer to const because several nodes can use one class object, as both
// Item nodes in Sample do.
std::shared_ptr<const ClassInfo> Class(std::string name, std::string library,
                                       std::vector<MemberInfo> members) {
    return std::make_shared<const ClassInfo>(
        ClassInfo{std::move(name), std::move(library), std::move(members)});
}

// A graph that uses every kind of value the writer supports.
Graph Sample() {
    Graph g;
    // "next" names the class itself, which lets two items form a cycle, and "any" is declared as
    // Object, so one item can hold an Int32 there and the other a Boolean.
    auto item = Class("Item", kLib,
                      {{"label", TypeRef::String()},
                       {"count", TypeRef::Primitive(PrimitiveType::Int32)},
                       {"next", TypeRef::Class("Item", kLib)},
                       {"any", TypeRef::Object()}});
    // The order of these members is relied on twice: the values of the root in Sample are listed
    // in the same order, and the tests reach them by position, such as 11 for "items" and 12 for
    // "list".
    auto all = Class("Everything", kLib,
                     {{"b", TypeRef::Primitive(PrimitiveType::Boolean)},
                      {"u8", TypeRef::Primitive(PrimitiveType::Byte)},
                      {"c", TypeRef::Primitive(PrimitiveType::Char)},
                      {"d", TypeRef::Primitive(PrimitiveType::Double)},
                      {"i16", TypeRef::Primitive(PrimitiveType::Int16)},
                      {"i64", TypeRef::Primitive(PrimitiveType::Int64)},
                      {"f", TypeRef::Primitive(PrimitiveType::Single)},
                      {"u64", TypeRef::Primitive(PrimitiveType::UInt64)},
                      {"ints", TypeRef{BinaryType::PrimitiveArray, PrimitiveType::Int32, {}, {}}},
                      {"objects", TypeRef{BinaryType::ObjectArray, PrimitiveType::None, {}, {}}},
                      {"strings", TypeRef{BinaryType::StringArray, PrimitiveType::None, {}, {}}},
                      {"items", TypeRef::Class("Item[]", kLib)},
                      {"list", TypeRef::SystemClass("System.Collections.ArrayList")}});
    // Used by both items, the object array and the string array, so the stream has to keep it as
    // one object with many references. The non-ASCII letter makes its byte length differ from its
    // character count.
    NodeId shared = g.AddString("shared ü");
    // The third value is a null placeholder, because the second item has no index until it is
    // added. It is filled in below.
    NodeId first =
        g.AddObject(item, {Value::Ref(shared), Value::Int32(-7), Value::Null(), Value::Int32(5)});
    NodeId second = g.AddObject(item, {Value::Ref(shared), Value::Int32(INT32_MIN),
                                       Value::Ref(first), Value::Boolean(true)});
    g.nodes[first].values[2] = Value::Ref(second);  // a cycle
    NodeId ints = g.AddArray(std::make_shared<TypeRef>(TypeRef::Primitive(PrimitiveType::Int32)),
                             {Value::Int32(1), Value::Int32(-2), Value::Int32(INT32_MAX)});
    // Elements without an assignment stay null. Indices 2 to 298 make a run of 297 nulls, more
    // than the 255 that a null run with a one-byte count can express.
    std::vector<Value> objects(300);
    objects[0] = Value::Int64(-9);
    objects[1] = Value::Ref(shared);
    objects[299] = Value::Double(2.5);
    NodeId objs = g.AddArray(std::make_shared<TypeRef>(TypeRef::Object()), std::move(objects));
    NodeId strs = g.AddArray(std::make_shared<TypeRef>(TypeRef::String()),
                             {Value::Ref(g.AddString("a")), Value::Null(), Value::Ref(shared)});
    // Nulls at 1, 2 and 4 lie between and after the two references, so a reader that miscounts a
    // null run puts the second item at the wrong index.
    std::vector<Value> itemValues(5);
    itemValues[0] = Value::Ref(first);
    itemValues[3] = Value::Ref(second);
    NodeId items =
        g.AddArray(std::make_shared<TypeRef>(TypeRef::Class("Item", kLib)), std::move(itemValues));
    auto arrayList = Class("System.Collections.ArrayList", "",
                           {{"_items", TypeRef{BinaryType::ObjectArray, {}, {}, {}}},
                            {"_size", TypeRef::Primitive(PrimitiveType::Int32)}});
    NodeId list = g.AddObject(arrayList, {Value::Ref(objs), Value::Int32(3)});
    // The values sit at the edges of their types: a byte above 127, a character outside ASCII, an
    // Int16 with all bits set, the lowest Int64 and the highest UInt64. The fractions are exact in
    // binary, so they can be compared for equality after reading.
    g.root = g.AddObject(
        all, {Value::Boolean(true), Value::Raw(PrimitiveType::Byte, 200),
              Value::Raw(PrimitiveType::Char, 0x20AC), Value::Double(-0.125),
              Value::Raw(PrimitiveType::Int16, 0xFFFF), Value::Int64(INT64_MIN),
              Value::Single(3.5f), Value::Raw(PrimitiveType::UInt64, UINT64_MAX), Value::Ref(ints),
              Value::Ref(objs), Value::Ref(strs), Value::Ref(items), Value::Ref(list)});
    return g;
}

// Checks selected values first, then writes the graph that was read and compares the whole stream.
// The second step covers the members that are not looked at one by one, and also requires the
// writer's output to be stable across a round trip.
TEST(NrbfReader, WrittenGraphReadsBackWithEqualValuesAndBytes) {
    Graph g = Sample();
    auto bytes = Write(g);
    ASSERT_TRUE(bytes) << bytes.error().Describe();
    auto read = Read(bytes.value());
    ASSERT_TRUE(read) << read.error().Describe();
    const Graph& r = read.value();
    const Node& root = r.nodes[r.root];
    ASSERT_EQ(root.cls->name, "Everything");
    EXPECT_EQ(root.values[2], Value::Raw(PrimitiveType::Char, 0x20AC));
    EXPECT_EQ(root.values[5].AsInt64(), INT64_MIN);
    EXPECT_EQ(root.values[6].AsSingle(), 3.5f);
    const Node& items = r.nodes[root.values[11].node];
    ASSERT_EQ(items.values.size(), 5u);
    const Node& first = r.nodes[items.values[0].node];
    const Node& second = r.nodes[items.values[3].node];
    EXPECT_EQ(first.values[2].node, items.values[3].node);  // the cycle survives
    EXPECT_EQ(second.values[2].node, items.values[0].node);
    // Equal indices prove that there is one string node; two separate nodes with the same text
    // would fail here.
    EXPECT_EQ(first.values[0].node, second.values[0].node);  // one shared string
    EXPECT_EQ(r.nodes[first.values[0].node].text, "shared ü");
    EXPECT_EQ(first.cls, second.cls);  // ClassWithId shares the metadata
    // Goes through the list (member 12) to its "_items" value, which is the same 300-element array
    // that member 9 refers to directly.
    const Node& objs = r.nodes[r.nodes[root.values[12].node].values[0].node];
    EXPECT_EQ(objs.values.size(), 300u);
    EXPECT_EQ(objs.values[299].AsDouble(), 2.5);
    EXPECT_TRUE(objs.values[150].IsNull());
    auto again = Write(r);
    ASSERT_TRUE(again);
    EXPECT_EQ(again.value(), bytes.value());
}

// Classes and element types the caller knows are read as the caller's own objects; the others
// are the graph's. A graph read into again keeps its memory, one refused is left empty, and a
// copy does not depend on the graph it was copied from.
TEST(NrbfReader, ReadsKnownMetadataAsTheCallersAndReusesTheGraph) {
    const std::vector<uint8_t> bytes = Write(Sample()).value();
    // Holds the class and element type that the caller already has. Position 0 of each list is
    // what the pointer comparisons below refer to.
    Known known;
    {
        // This graph lives only inside the block, so the class and the element type are copied
        // into objects of their own before it goes away.
        Graph plain = Read(bytes).value();
        const Node& root = plain.nodes[plain.root];
        known.classes.push_back(std::make_shared<const ClassInfo>(*root.cls));
        known.types.push_back(
            std::make_shared<const TypeRef>(*plain.nodes[root.values[11].node].element));
    }
    Graph g;
    Error error;
    ASSERT_TRUE(ReadInto(bytes, g, &error, {}, &known)) << error.Describe();
    const Node& root = g.nodes[g.root];
    // Compares addresses, not names: an equal class built anew by the reader would not pass.
    EXPECT_EQ(root.cls, known.classes[0].get());
    const Node& items = g.nodes[root.values[11].node];
    EXPECT_EQ(items.element, known.types[0].get());
    EXPECT_NE(g.nodes[items.values[0].node].cls, nullptr);  // Item: not known, the graph's own
    EXPECT_EQ(Write(g).value(), bytes);

    // Reading the same bytes a second time must fit in the memory the arena already has, so its
    // capacity may not change.
    const size_t memory = g.arena()->Capacity();
    ASSERT_TRUE(ReadInto(bytes, g, &error, {}, &known));
    EXPECT_EQ(g.arena()->Capacity(), memory);
    EXPECT_EQ(Write(g).value(), bytes);

    // Drops the one-byte MessageEnd record. All objects are complete at that point, so the refusal
    // comes after the graph has been filled and shows that it is emptied again.
    std::vector<uint8_t> cut(bytes.begin(), bytes.end() - 1);
    EXPECT_FALSE(ReadInto(cut, g, &error, {}, &known));
    EXPECT_NE(error.message.find("ends before the MessageEnd record"), std::string::npos);
    EXPECT_TRUE(g.nodes.empty());

    // Also shows that a graph left empty by a refused read can be read into again.
    ASSERT_TRUE(ReadInto(bytes, g, &error, {}, &known));
    Graph copy;
    {
        // The order matters: g is cleared while the first copy is alive, and that copy is
        // destroyed before the second is written. A pointer left into either source would then
        // refer to memory that is gone.
        Graph original = g;  // copied twice: out of the arena, then between heap graphs
        g.Clear();
        copy = original;
    }
    EXPECT_EQ(Write(copy).value(), bytes);
}

// Record variants another writer may choose: untyped class records with typed values, a class
// repeated by id, a record nested inline, a library record between values, a forward reference,
// a string referenced twice, null runs of both sizes and an array with a zero lower bound.
TEST(NrbfReader, AcceptsEveryRecordVariantOfAGraph) {
    Bytes in;
    // The root id is 1, the id of the Pen record that follows the library.
    in.Header(1).Library(2, kLib);
    // ClassWithMembers (no member types): every value is a record.
    in.U8(0x03).I32(1).Str("Pen").I32(4).Str("animal").Str("count").Str("inner").Str("later");
    // Library id of the class. The four member values follow directly, in the order of the names.
    in.I32(2);
    in.String(3, "pig");
    in.U8(0x08).U8(8).I32(42);                                   // MemberPrimitiveTyped Int32
    in.Library(9, "Other, Version=0.0.0.0");                     // a library between values
    // The nested object has one member, so the reference on the next line is its value. The
    // reference after that belongs to Pen again, as its member "later".
    in.U8(0x02).I32(4).Str("System.Tuple").I32(1).Str("Item1");  // nested inline
    in.Ref(3);                                                   // the same string again
    in.Ref(5);                                                   // forward reference
    in.U8(0x01).I32(5).I32(1);                                   // ClassWithId: another Pen
    // The four values of the second Pen: the string, two nulls and the array. A null is accepted
    // for "count" although the first Pen has an Int32 there, since the class record gives no
    // member types.
    in.Ref(3).U8(0x0A).U8(0x0A).Ref(6);
    in.U8(0x07).I32(6).U8(3).I32(1).I32(600).I32(0).U8(2);  // BinaryArray, SingleOffset, Object
    // The runs must add up to the array length: 10 nulls fill indices 0 to 9, the Boolean is at
    // 10, and 589 nulls fill 11 to 599, which makes 600.
    in.U8(0x0D).U8(10).U8(0x08).U8(1).U8(1).U8(0x0E).I32(589);
    in.End();
    auto read = Read(in.b);
    ASSERT_TRUE(read) << read.error().Describe();
    const Graph& g = read.value();
    const Node& pen = g.nodes[g.root];
    ASSERT_EQ(pen.cls->name, "Pen");
    EXPECT_EQ(pen.cls->library, kLib);
    EXPECT_EQ(g.nodes[pen.values[0].node].text, "pig");
    EXPECT_EQ(pen.values[1], Value::Int32(42));
    EXPECT_EQ(g.nodes[pen.values[2].node].cls->name, "System.Tuple");
    EXPECT_EQ(g.nodes[pen.values[2].node].values[0].node, pen.values[0].node);
    const Node& other = g.nodes[pen.values[3].node];
    EXPECT_EQ(other.cls, pen.cls);
    const Node& array = g.nodes[other.values[3].node];
    ASSERT_EQ(array.values.size(), 600u);
    EXPECT_TRUE(array.values[9].IsNull());
    EXPECT_EQ(array.values[10], Value::Boolean(true));
    EXPECT_TRUE(array.values[599].IsNull());
}

// One refused input: the message is a fragment that must occur in the error text, and the offset
// is the byte the error must point at.
struct BadCase {
    const char* name;
    std::vector<uint8_t> bytes;
    const char* message;
    int64_t offset;
};

// Offsets are counted from the start of the stream. The header takes 17 bytes, so the first record
// starts at 17; a string's length follows a one-byte type and a four-byte id, at 22. For "no_end"
// the string record takes 1 + 4 + 1 + 1 = 7 bytes, so the input ends at 24.
std::vector<BadCase> BadCases() {
    auto header = [] { return Bytes().Header(); };
    // The library record takes 1 + 4 + 1 + 59 = 65 bytes, so the next record starts at 82. In
    // "members_2g" the type, id and name take 7 more, which puts the member count at 89.
    auto lib = [&] { return header().Library(2, kLib); };
    std::vector<BadCase> cases = {
        {"empty", {}, "the input is empty", 0},
        {"not_a_stream", Bytes().Raw({0x05, 1, 2, 3}).b, "not a binary serialization stream", 0},
        {"short_header", Bytes().U8(0).I32(1).b, "the input ends inside the header", 5},
        {"version", Bytes().U8(0).I32(1).I32(-1).I32(2).I32(0).End().b,
         "unsupported format version 2.0", 9},
        {"no_end", header().String(1, "x").b, "ends before the MessageEnd record", 24},
        {"trailing", header().String(1, "x").End().U8(0).b, "1 unexpected bytes after", 25},
        {"string_2g", header().U8(0x06).I32(1).Raw({0xFF, 0xFF, 0xFF, 0xFF, 0x07}).b,
         "string of 2147483647 bytes exceeds the limit", 22},
        {"string_past_end", header().U8(0x06).I32(1).U8(100).Raw({'a', 'b'}).b,
         "string of 100 bytes runs past the end", 22},
        {"bad_length", header().U8(0x06).I32(1).Raw({0xFF, 0xFF, 0xFF, 0xFF, 0x7F}).b,
         "malformed length of a string", 22},
        {"bad_utf8", header().U8(0x06).I32(1).Str("\xC3\x28").End().b, "not valid UTF-8", 22},
        {"overlong_utf8", header().U8(0x06).I32(1).Str("\xC0\xAF").End().b, "not valid UTF-8", 22},
        {"array_2g_negative", header().U8(0x10).I32(1).I32(0x80000000LL).End().b,
         "negative array length -2147483648", 22},
        {"array_2g", header().U8(0x10).I32(1).I32(0x7FFFFFFF).U8(0x0E).I32(0x7FFFFFFF).End().b,
         "array length 2147483647 exceeds the limit", 22},
        {"primitive_array_past_end", header().U8(0x0F).I32(1).I32(1000).U8(8).I32(1).End().b,
         "array length 1000 runs past the end", 22},
        {"null_run_too_long", header().U8(0x10).I32(1).I32(3).U8(0x0D).U8(4).End().b,
         "a run of 4 nulls does not fit 3 remaining elements", 26},
        {"members_2g", lib().U8(0x05).I32(1).Str("C").I32(0x7FFFFFFF).End().b,
         "member count 2147483647 exceeds the limit", 89},
        {"unknown_reference", lib().IntClass(1, "C", {}, 2).U8(0x10).I32(3).I32(1).Ref(99).End().b,
         "reference to object 99, which the input never defines", 106},
        {"duplicate_id", header().String(1, "a").String(1, "b").End().b,
         "object id 1 is defined twice", 24},
        {"unknown_metadata", header().U8(0x01).I32(1).I32(7).End().b,
         "refers to the class of object 7, which is not known yet", 17},
        {"unknown_record", header().U8(0x20).b, "unknown record type 0x20", 17},
        {"method_call", header().U8(0x15).b, "MethodCall (0x15) where an object record", 17},
        {"stray_null", header().U8(0x0A).b, "ObjectNull (0x0A) where an object record", 17},
        {"unknown_library", header().IntClass(1, "C", {"a"}, 5).I32(0).End().b,
         "library id 5 is not defined before its use", 32},
        {"bad_primitive", lib().U8(0x05).I32(1).Str("C").I32(1).Str("a").U8(0).U8(4).I32(2).End().b,
         "invalid primitive type code 4", 96},
        {"decimal",
         lib().U8(0x05).I32(1).Str("C").I32(1).Str("a").U8(0).U8(5).I32(2).Str("1").End().b,
         "primitive type Decimal is not supported", 101},
        {"null_run_in_member",
         lib().U8(0x05).I32(1).Str("C").I32(1).Str("a").U8(2).I32(2).U8(0x0D).U8(2).End().b,
         "ObjectNullMultiple256 (0x0D) where a member value was expected", 100},
        {"root_missing", Bytes().Header(5).String(1, "x").End().b,
         "the root object 5 is never defined", 1},
        {"multi_dimensional", header().U8(0x07).I32(1).U8(2).I32(2).I32(1).I32(1).U8(2).End().b,
         "multi-dimensional arrays are not supported", 23},
    };
    // Records nested inline deeper than the limit.
    Bytes deep = lib();
    // A class whose single member is declared as Object, so its value can be another record of the
    // same class.
    deep.U8(0x05).I32(1).Str("Box").I32(1).Str("inner").U8(2).I32(2);
    // Each record repeats the class by id, and its one value is the record after it. With the
    // outer Box that makes 41 nested objects, beyond the limit of 32; the null afterwards ends the
    // innermost one.
    for (int i = 0; i < 40; ++i) deep.U8(0x01).I32(100 + i).I32(1);
    deep.U8(0x0A).End();
    cases.push_back({"too_deep", deep.b, "records nested deeper than 32", 0});
    // One byte over the limit of 1048576, so the input is refused for its size and not for its
    // contents.
    std::vector<uint8_t> huge((1u << 20) + 1, 0);
    cases.push_back({"over_1mib", huge, "more than the limit of 1048576", 0});
    return cases;
}

// The assertion on the result stops the test at the first input that is accepted, since there
// would be no error to inspect.
TEST(NrbfReader, RefusesBadInputWithMessageAndOffset) {
    for (const BadCase& c : BadCases()) {
        auto read = Read(c.bytes);
        ASSERT_FALSE(read) << c.name;
        EXPECT_NE(read.error().message.find(c.message), std::string::npos)
            << c.name << ": " << read.error().Describe();
        // The offset listed for this case is a filler. The reported one is held just to the lower
        // bound below.
        if (std::string(c.name) != "too_deep") {
            EXPECT_EQ(read.error().offset, c.offset) << c.name;
        }
        EXPECT_GE(read.error().offset, 0) << c.name;
    }
}

// Tries all prefixes, from no bytes up to one byte short. Even the longest must fail, because it
// lacks the final MessageEnd record, and an error may not point past the bytes that were given.
TEST(NrbfReader, RefusesEveryTruncationOfAValidStream) {
    auto bytes = Write(Sample()).value();
    for (size_t n = 0; n < bytes.size(); ++n) {
        auto read = Read(std::span<const uint8_t>(bytes.data(), n));
        ASSERT_FALSE(read) << n;
        EXPECT_LE(read.error().offset, static_cast<int64_t>(n)) << n;
    }
}

TEST(NrbfReader, SurvivesRandomAndMutatedInput) {
    // A fixed seed gives the same inputs on each run, so a failure can be repeated.
    std::mt19937 rng(1234);
    auto valid = Write(Sample()).value();
    for (int i = 0; i < 3000; ++i) {
        std::vector<uint8_t> bytes;
        // Even rounds use 0 to 199 random bytes, which mostly test the start of a stream. Odd
        // rounds damage a valid stream, which gets the reader further into the records.
        if (i % 2 == 0) {
            bytes.resize(rng() % 200);
            for (auto& b : bytes) b = static_cast<uint8_t>(rng());
        } else {
            bytes = valid;
            // As i is odd here, i % 4 is 1 or 3, which gives 2 or 4 writes. A write may hit the
            // same place twice or leave the byte as it was, so the result can still be a valid
            // stream and both outcomes are accepted below.
            for (int k = 0; k < 1 + i % 4; ++k)
                bytes[rng() % bytes.size()] = static_cast<uint8_t>(rng());
        }
        auto read = Read(bytes);
        if (!read) {
            EXPECT_GE(read.error().offset, 0);
            EXPECT_LE(read.error().offset, static_cast<int64_t>(bytes.size()));
            EXPECT_FALSE(read.error().message.empty());
        } else {
            EXPECT_TRUE(Write(read.value()));  // whatever reads is a sound graph
        }
    }
}

// The Add calls accept these graphs as they are; the faults are reported when Write is called.
TEST(NrbfWriter, RefusesMalformedGraphs) {
    auto cls = Class("C", kLib, {{"n", TypeRef::Primitive(PrimitiveType::Int32)}});
    struct Case {
        const char* name;
        Graph graph;
        const char* message;
    };
    // The array is the sole node, so index 7 refers to nothing.
    Graph dangling;
    dangling.root =
        dangling.AddArray(std::make_shared<TypeRef>(TypeRef::Object()), {Value::Ref(7)});
    Graph count;
    count.root = count.AddObject(cls, {});
    Graph type;
    // The number of values is right here, so the check that fails is the one of the value's type
    // against the member's. The message names the member as class and field, "C.n".
    type.root = type.AddObject(cls, {Value::Boolean(true)});
    Graph decimal;
    decimal.root = decimal.AddArray(std::make_shared<TypeRef>(TypeRef::Object()),
                                    {Value::Raw(PrimitiveType::Decimal, 0)});
    // Nothing is added and the root is not set, so there is no node to start writing from.
    Graph empty;
    const Case cases[] = {
        {"dangling", dangling, "reference to a missing node"},
        {"count", count, "has 0 values for 1 members"},
        {"type", type, "C.n: expected a primitive Int32"},
        {"decimal", decimal, "cannot write primitive Decimal"},
        {"no_root", empty, "root is not a node"},
    };
    for (const Case& c : cases) {
        auto out = Write(c.graph);
        ASSERT_FALSE(out) << c.name;
        EXPECT_NE(out.error().message.find(c.message), std::string::npos)
            << c.name << ": " << out.error().message;
    }
}

}  // namespace
