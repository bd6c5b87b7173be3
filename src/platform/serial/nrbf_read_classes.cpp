// The reader's metadata records: libraries, class records (names, member names, member types)
// and the element types of arrays, matched against the metadata the caller knows.
#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "platform/serial/nrbf_reading.h"
#include "platform/serial/nrbf_text.h"

namespace platform::nrbf::reading {

// Members are compared by position, so the same members in another order count as a different
// class. The size test must come first, because the loop indexes both lists with one counter.
bool ClassView::Matches(const ClassInfo& c) const {
    if (name != c.name || library != c.library || members.size() != c.members.size()) return false;
    for (size_t i = 0; i < members.size(); ++i)
        if (members[i].name != c.members[i].name || !members[i].type.Matches(c.members[i].type))
            return false;
    return true;
}

// Called with pos_ on the record's type byte, which both callers have only peeked at. The name is
// kept as a view into the input, and an id may be defined once per stream.
bool Reader::Library() {
    size_t at = pos_++;
    int32_t id;
    std::string_view name;
    if (!I32(&id, "a BinaryLibrary record") || !String(&name, "a library name")) return false;
    for (const auto& lib : libraries_)
        if (lib.first == id)
            return FailAt(at, "library id " + std::to_string(id) + " is defined twice");
    libraries_.emplace_back(id, name);
    return true;
}

// `at` is where the id was read, so the error points at the id itself. Library ids have no second
// pass as object references do: the definition must already have been read.
bool Reader::LibraryName(int32_t id, size_t at, std::string_view* out) {
    for (const auto& lib : libraries_) {
        if (lib.first == id) {
            *out = lib.second;
            return true;
        }
    }
    return FailAt(at, "library id " + std::to_string(id) + " is not defined before its use");
}

// Tries the known classes' signatures first and falls back to parsing field by field. The object
// id comes before the metadata and differs from object to object, so it is read ahead of the
// comparison. When nothing matches, pos_ goes back by 4 and ClassHead reads the id again.
bool Reader::ClassRecord(uint8_t type, size_t at, uint32_t depth, NodeId* out) {
    int32_t id;
    if (known_ && size_ - pos_ >= 4) {
        std::memcpy(&id, data_ + pos_, 4);
        pos_ += 4;
        if (const ClassInfo* cls = KnownBySignature(type))
            return ClassValues(id, cls, depth, at, out);
        pos_ -= 4;  // read it the long way, with every check
    }
    if (!ClassHead(&id)) return false;
    bool typed = type == kSystemClassWithMembersAndTypes || type == kClassWithMembersAndTypes;
    if (typed && !MemberTypes()) return false;
    // class_ is scratch space reused by every class record on the long way. Without this reset, a
    // system class would inherit the library of the class read before it.
    class_.library = {};
    if (type == kClassWithMembers || type == kClassWithMembersAndTypes) {
        size_t libAt = pos_;
        int32_t lib;
        if (!I32(&lib, "a class record") || !LibraryName(lib, libAt, &class_.library)) return false;
    }
    // ResolveClass has to finish before any value is read. A nested class record overwrites
    // class_, while the ClassInfo returned here belongs to the graph and stays put.
    return ClassValues(id, ResolveClass(), depth, at, out);
}

// Reads a class name, a member count and the member names.
bool Reader::ClassHead(int32_t* objectId) {
    if (!I32(objectId, "a class record") || !String(&class_.name, "a class name")) return false;
    size_t at = pos_;
    int32_t count;
    if (!Count(&count, "member count")) return false;
    if (static_cast<uint32_t>(count) > limits_.maxMembers)
        return FailAt(at, "member count " + std::to_string(count) + " exceeds the limit of " +
                              std::to_string(limits_.maxMembers));
    // Each member name takes at least its one length byte, so a count above the bytes left cannot
    // be genuine. A count of 1000 with 10 bytes left fails here, before assign() allocates
    // anything for it.
    if (static_cast<size_t>(count) > size_ - pos_)
        return FailAt(at,
                      "member count " + std::to_string(count) + " runs past the end of the input");
    class_.members.assign(count, MemberView{});
    for (auto& m : class_.members)
        if (!String(&m.name, "a member name")) return false;
    return true;
}

// Two passes, because the record stores all type codes first and the details after them. For
// members Int32, String, Boolean the bytes are 0 1 0, then 8 for the first and 1 for the third;
// the String adds nothing.
bool Reader::MemberTypes() {
    for (auto& m : class_.members) {
        size_t at = pos_;
        uint8_t t;
        if (!U8(&t, "member types")) return false;
        if (t > static_cast<uint8_t>(BinaryType::PrimitiveArray))
            return FailAt(at, "invalid member type code " + std::to_string(t));
        m.type.type = static_cast<BinaryType>(t);
    }
    for (auto& m : class_.members)
        if (!TypeInfo(&m.type)) return false;
    return true;
}

// Reads what follows a type code, with t->type already set and range-checked by the caller.
// ClassRecord (through MemberTypes) and BinaryArray both depend on it consuming exactly the bytes
// that belong to the type.
bool Reader::TypeInfo(TypeView* t) {
    switch (t->type) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray:
            return PrimitiveCode(&t->primitive, false);
        case BinaryType::SystemClass:
            return String(&t->className, "a class name");
        case BinaryType::Class: {
            if (!String(&t->className, "a class name")) return false;
            size_t at = pos_;
            int32_t lib;
            return I32(&lib, "a class type") && LibraryName(lib, at, &t->library);
        }
        // String, Object, ObjectArray and StringArray are complete with their code alone.
        default:
            return true;
    }
}

namespace {

// Writes the length seven bits at a time, lowest first, with the high bit set on every byte but
// the last, which is the form Reader::String decodes. A size of 300 becomes AC 02: 300 & 0x7F is
// 0x2C plus the high bit, and 300 >> 7 is 2.
void PutString(std::string& out, const std::string& s) {
    uint32_t n = static_cast<uint32_t>(s.size());
    while (n >= 0x80) {
        out.push_back(static_cast<char>(n | 0x80));
        n >>= 7;
    }
    out.push_back(static_cast<char>(n));
    out += s;
}

void PutInt32(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>(v >> (8 * i)));
}

bool Utf8(const std::string& s) {
    return ValidUtf8(reinterpret_cast<const uint8_t*>(s.data()), s.size());
}

// The signature of `c`, or an empty one when a record of it must take the long way (names
// that are not UTF-8, member types a record cannot carry).
Signature Sign(const ClassInfo& c) {
    // The bytes are laid out as ClassHead, MemberTypes and ClassRecord would consume them after
    // the object id. A change in the order of either side must be made in both, or known classes
    // stop matching.
    Signature sig;
    // Matching by signature skips Reader::String, so its checks move elsewhere: UTF-8 is tested
    // here once, and the longest length is kept for KnownBySignature to hold against the limits of
    // each read.
    auto string = [&](const std::string& s) {
        sig.longestString = std::max(sig.longestString, static_cast<uint32_t>(s.size()));
        PutString(sig.bytes, s);
        return Utf8(s);
    };
    // Each stream numbers its libraries as it likes, so the id cannot be part of the signature.
    // Four zero bytes hold its place, and their offset is stored with the name the id must lead
    // to.
    auto library = [&](const std::string& name) {
        sig.libraries.emplace_back(static_cast<uint32_t>(sig.bytes.size()), name);
        PutInt32(sig.bytes, 0);
        return !name.empty();
    };
    bool ok = string(c.name);
    PutInt32(sig.bytes, static_cast<uint32_t>(c.members.size()));
    for (const MemberInfo& m : c.members) ok = string(m.name) && ok;
    for (const MemberInfo& m : c.members) sig.bytes.push_back(static_cast<char>(m.type.type));
    for (const MemberInfo& m : c.members) {
        const TypeRef& t = m.type;
        switch (t.type) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray: {
                uint8_t code = static_cast<uint8_t>(t.primitive);
                // The same codes PrimitiveCode accepts when strings are not allowed: 1 to 16
                // without 4.
                ok = ok && code >= 1 && code <= 16 && code != 4;
                sig.bytes.push_back(static_cast<char>(code));
                break;
            }
            case BinaryType::SystemClass:
                ok = string(t.className) && ok;
                break;
            case BinaryType::Class:
                ok = string(t.className) && ok;
                ok = library(t.library) && ok;
                break;
            case BinaryType::String:
            case BinaryType::Object:
            case BinaryType::ObjectArray:
            case BinaryType::StringArray:
                break;
            default:
                ok = false;
        }
    }
    // The class's own library id comes last, after the type details. That keeps sig.libraries in
    // ascending offset order, which the comparison loop relies on.
    if (!c.library.empty()) library(c.library);
    if (!ok) return {};
    sig.record = c.library.empty() ? kSystemClassWithMembersAndTypes : kClassWithMembersAndTypes;
    sig.members = static_cast<uint32_t>(c.members.size());
    return sig;
}

}  // namespace

// The tables outlive a single read, so signatures are rebuilt only when the list of known classes
// changes. The test compares pointers, in order, not contents. Holding the shared pointers in
// signed_ keeps those classes alive, so an equal pointer really is the same class.
void Reader::SignKnownClasses() {
    auto& signed_ = tables_.signed_;
    bool same = signed_.size() == known_->classes.size();
    for (size_t k = 0; same && k < signed_.size(); ++k) same = signed_[k] == known_->classes[k];
    if (same) return;
    signed_.clear();
    tables_.signatures.clear();
    for (const auto& c : known_->classes) {
        signed_.push_back(c);
        // One entry per class, even when Sign returns an empty signature: the index k must mean
        // the same class in signatures, known_->classes and keptKnown_.
        tables_.signatures.push_back(Sign(*c));
    }
}

// Expects pos_ just after the object id. On a match pos_ moves past all the metadata to the first
// member value; on nullptr it has not moved, and ClassRecord can parse the same bytes the long
// way.
const ClassInfo* Reader::KnownBySignature(uint8_t type) {
    const auto& signatures = tables_.signatures;
    for (size_t k = 0; k < signatures.size(); ++k) {
        const Signature& sig = signatures[k];
        // The name's length and first letter tell most classes apart.
        if (sig.record != type || sig.bytes.size() > size_ - pos_ ||
            data_[pos_] != static_cast<uint8_t>(sig.bytes[0]) ||
            data_[pos_ + 1] != static_cast<uint8_t>(sig.bytes[1]))
            continue;
        // Signatures are built without regard to limits, which may differ between reads. A class
        // over a limit is passed over here, so the long way reports the error with its position.
        if (sig.longestString > limits_.maxStringBytes || sig.members > limits_.maxMembers)
            continue;
        const char* in = reinterpret_cast<const char*>(data_ + pos_);
        // The bytes between the library ids, then each id's library.
        size_t from = 0;
        bool match = true;
        // `from` marks the first byte not yet compared. With a library id at offset 60, bytes 0 to
        // 59 are compared, the id in bytes 60 to 63 is looked up, and comparison resumes at 64.
        for (const auto& [offset, library] : sig.libraries) {
            if (std::memcmp(in + from, sig.bytes.data() + from, offset - from) != 0) {
                match = false;
                break;
            }
            int32_t id;
            std::memcpy(&id, in + offset, 4);
            std::string_view name;
            bool defined = false;
            for (const auto& lib : libraries_) {
                if (lib.first == id) {
                    name = lib.second;
                    defined = true;
                    break;
                }
            }
            // An undefined id is only a mismatch at this point; LibraryName turns it into an error
            // on the long way.
            if (!defined || name != library) {
                match = false;
                break;
            }
            from = offset + 4;
        }
        if (!match || std::memcmp(in + from, sig.bytes.data() + from, sig.bytes.size() - from) != 0)
            continue;
        pos_ += sig.bytes.size();
        // Own does not look for duplicates, so these flags, shared with ResolveClass, make the
        // graph take each known class once however many records use it.
        if (keptKnown_.empty()) keptKnown_.assign(known_->classes.size(), false);
        if (!keptKnown_[k]) graph_.Own(known_->classes[k]);
        keptKnown_[k] = true;
        return known_->classes[k].get();
    }
    return nullptr;
}

// Turns the parsed class_ into metadata the graph keeps alive: the first known class that matches
// exactly, or else a new ClassInfo. Callers can compare Node::cls with a known class by pointer
// when the record matched it.
const ClassInfo* Reader::ResolveClass() {
    if (known_) {
        for (size_t k = 0; k < known_->classes.size(); ++k) {
            const auto& c = known_->classes[k];
            if (!class_.Matches(*c)) continue;
            if (keptKnown_.empty()) keptKnown_.assign(known_->classes.size(), false);
            if (!keptKnown_[k]) graph_.Own(c);
            keptKnown_[k] = true;
            return c.get();
        }
    }
    // The names in class_ are views into the input, so they are copied into strings here; the
    // graph can then outlive the bytes it was read from.
    auto cls = std::make_shared<ClassInfo>();
    cls->name = class_.name;
    cls->library = class_.library;
    cls->members.resize(class_.members.size());
    for (size_t i = 0; i < class_.members.size(); ++i) {
        cls->members[i].name = class_.members[i].name;
        cls->members[i].type = class_.members[i].type.Copy();
    }
    return graph_.Own(std::shared_ptr<const ClassInfo>(std::move(cls)));
}

// Arrays of one element type share one TypeRef.
const TypeRef* Reader::ResolveType(const TypeView& t) {
    // Types already resolved are tried first, which is what makes the sharing work: a type is
    // owned by the graph once, and later arrays get the same pointer.
    for (const TypeRef* met : elementTypes_)
        if (t.Matches(*met)) return met;
    const TypeRef* type = nullptr;
    if (known_) {
        for (const auto& k : known_->types)
            if (!type && t.Matches(*k)) type = graph_.Own(k);
    }
    if (!type) type = graph_.Own(std::make_shared<const TypeRef>(t.Copy()));
    elementTypes_.push_back(type);
    return type;
}

}  // namespace platform::nrbf::reading
