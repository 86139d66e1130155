// Reading takes two passes, as references may point forwards: the first turns the stream into inert nodes, the
// second fills the wanted record from them. No name in the stream ever chooses what is built.
#include <algorithm>
#include <cstring>
#include <deque>
#include <map>
#include <span>
#include <utility>
#include <variant>

#include <fmt/core.h>

#include "platform/object_graph.h"
#include "platform/object_graph_format.h"

namespace korvel::platform {
namespace {

using namespace nrbf;

// Bounds the recursion of both passes, and with it the stack. The root has depth 0, so depth 32
// still passes and 33 throws.
constexpr int kMaxDepth = 32;
// A run of nulls or a shared object costs the file a few bytes, so the file's size bounds neither pass.
constexpr std::size_t kMaxValues = 1 << 20;
// 64 MiB, charged for each copy made and not for each text stored, since many references may lead
// to one text.
constexpr std::size_t kMaxTextBytes = 64 << 20;

void Require(bool condition, std::string_view fault) {
    if (!condition) throw ObjectGraphError(fmt::format("Unreadable object graph: {}", fault));
}

void Spend(std::size_t& budget, std::size_t amount) {
    // Compared before subtracting, because the budget is unsigned and would wrap round to a huge
    // number.
    Require(amount <= budget, "it is too large");
    budget -= amount;
}

// Must stay the first alternative of Slot: a default Slot is then a null, which ParseSlots relies
// on when it resizes for a run of nulls.
struct Null {};
// Holds the place of a value whose type no field can take, so that later members keep their
// positions. Binding a field to it throws.
struct UnusedPrimitive {};
struct Reference {
    int id;
};
using Slot = std::variant<Null, UnusedPrimitive, Reference, bool, int, std::int64_t, float, double>;

// The layout shared by objects of one class. `positions` turns a member's name into its index,
// which serves for `memberTypes` here and for `slots` in a Node.
struct Class {
    std::string_view name;
    std::map<std::string_view, std::size_t> positions;
    std::vector<PrimitiveType> memberTypes;
};

// `type` is set for objects alone, `slots` serve objects and arrays, and `text` serves texts. The
// class pointed to lives in the Graph, so a node must not outlive it.
struct Node {
    enum class Shape { Object, Array, Text } shape;
    const Class* type = nullptr;
    std::vector<Slot> slots = {};
    std::string_view text = {};
};

// The nodes of a stream. They view its bytes.
class Graph {
public:
    explicit Graph(std::string_view bytes) : _rest(bytes) {
        Require(Take<RecordType>() == RecordType::SerializedStreamHeader, "it has no header");
        _rootId = Take<int>();
        Take<int>();  // The header id.
        // `&&` fixes the order of the two reads: the major version comes first, then the minor
        // one.
        Require(Take<int>() == 1 && Take<int>() == 0, "its version is unknown");
        // Objects may also stand one after another at the top level, so this goes on to the end
        // mark. A stream without one throws in TakeBytes once the bytes run out.
        for (RecordType type; (type = NextRecord()) != RecordType::MessageEnd;) ParseNode(type, 0);
        // Checked only now, because a reference may come before the object it names.
        for (int id : _referred) Require(_nodes.contains(id), "a reference leads nowhere");
    }

    Slot Root() const { return Reference{_rootId}; }

    // A bare value, a null, an unknown id and a node of another shape all fail alike here, so
    // callers need not test the slot first.
    const Node& Resolve(const Slot& slot, Node::Shape shape) const {
        const Reference* reference = std::get_if<Reference>(&slot);
        const auto found = reference ? _nodes.find(reference->id) : _nodes.end();
        Require(found != _nodes.end() && found->second.shape == shape, "a value is of the wrong kind");
        return found->second;
    }

private:
    // Each read of the stream comes through here, so this one comparison keeps the whole parser
    // within the bytes.
    std::string_view TakeBytes(std::size_t count) {
        Require(count <= _rest.size(), "it ends too early");
        const std::string_view bytes = _rest.substr(0, count);
        _rest.remove_prefix(count);
        return bytes;
    }

    template <class T>
    T Take() {
        T value;
        // Copied instead of cast, as a number may lie at any address in the stream, aligned or
        // not.
        std::memcpy(&value, TakeBytes(sizeof value).data(), sizeof value);
        return value;
    }

    std::size_t TakeCount() {
        const int count = Take<int>();
        Require(count >= 0, "a length is negative");
        return static_cast<std::size_t>(count);
    }

    // The length comes in groups of seven bits, lowest first, and a set top bit says that another
    // byte follows: 0xAC 0x02 gives 44 + (2 << 7) = 300. At most five bytes are taken; the fifth
    // reaches bit 34, hence the 64-bit sum.
    std::string_view TakeText() {
        std::uint64_t length = 0;
        for (int shift = 0;; shift += 7) {
            Require(shift < 35, "a text's length has no end");
            const auto byte = Take<std::uint8_t>();
            length |= std::uint64_t{byte & 0x7Fu} << shift;
            if (byte < 0x80) return TakeBytes(length);
        }
    }

    // Libraries may be declared before any record, and their names do not matter.
    RecordType NextRecord() {
        for (;;) {
            const auto type = Take<RecordType>();
            if (type != RecordType::BinaryLibrary) return type;
            Take<int>();
            TakeText();
        }
    }

    PrimitiveType TakePrimitiveType() {
        const auto type = Take<PrimitiveType>();
        // Zero is this code's own mark for a whole record. Let through from the stream, it would
        // make ParseSlots look for records where bare values lie.
        Require(type != PrimitiveType::None, "a primitive type is unknown");
        return type;
    }

    Slot TakePrimitive(PrimitiveType type) {
        using enum PrimitiveType;
        // clang-format off
        switch (type) {
            // Read as a byte and compared, since copying a byte such as 2 straight into a bool
            // would be undefined.
            case Boolean: return Take<std::uint8_t>() != 0;
            case Int32: return Take<int>();
            case Int64: return Take<std::int64_t>();
            case Single: return Take<float>();
            case Double: return Take<double>();
            // From here on the values are passed over, but by their exact width, or the next read
            // would start in the wrong place.
            case Byte: case SByte: TakeBytes(1); break;
            case Int16: case UInt16: TakeBytes(2); break;
            case UInt32: TakeBytes(4); break;
            case UInt64: case TimeSpan: case DateTime: TakeBytes(8); break;
            // A character is UTF-8, and the leading ones of its first byte tell its length. 0xE2
            // has three, so two more bytes follow; an ASCII byte has none, and max turns the -1
            // into 0.
            case Char: TakeBytes(std::max(std::countl_one(Take<std::uint8_t>()) - 1, 0)); break;
            case Decimal: TakeText(); break;
            default: Require(false, "a primitive type is unknown");
        }
        // clang-format on
        return UnusedPrimitive{};
    }

    // All that matters of a declared type is whether its values lie in the stream bare, and as what.
    PrimitiveType TakeTypeDetails(BinaryType type) {
        // The byte was cast unchecked, so it may lie outside the enumeration.
        Require(type <= BinaryType::PrimitiveArray, "a member type is unknown");
        if (type == BinaryType::Primitive) return TakePrimitiveType();
        // The details are read just to get past them: the array comes as a record of its own,
        // which states its element type again.
        if (type == BinaryType::PrimitiveArray) TakePrimitiveType();
        if (type == BinaryType::SystemClass || type == BinaryType::Class) TakeText();
        if (type == BinaryType::Class) Take<int>();
        return PrimitiveType::None;
    }

    const Class& TakeClass(RecordType record) {
        Class& type = _classes.emplace_back(Class{.name = TakeText()});
        const std::size_t count = TakeCount();
        // A name takes at least its length byte, so a false, huge count soon runs into the end of
        // the stream.
        for (std::size_t position = 0; position < count; ++position) {
            Require(type.positions.try_emplace(TakeText(), position).second, "two members have one name");
        }
        // The type bytes of all members come first and their details after them. TakeBytes runs
        // once, before the loop, so TakeTypeDetails already reads from behind the whole row.
        for (char member : TakeBytes(count)) type.memberTypes.push_back(TakeTypeDetails(BinaryType(member)));
        if (record == RecordType::ClassWithMembersAndTypes) Take<int>();  // The library.
        return type;
    }

    Node& AddNode(int id, Node node) {
        const auto [place, isNew] = _nodes.try_emplace(id, std::move(node));
        Require(isNew, "two objects have one id");
        return place->second;
    }

    void ParseSlots(std::vector<Slot>& slots, std::size_t count, auto typeAt, int depth) {
        // Paid before any slot is made: a run of nulls takes five bytes or fewer, yet may claim
        // over a billion slots.
        Spend(_budget, count);
        while (slots.size() < count) {
            if (const PrimitiveType type = typeAt(slots.size()); type != PrimitiveType::None) {
                slots.push_back(TakePrimitive(type));
                continue;
            }
            const RecordType record = NextRecord();
            if (record == RecordType::ObjectNullMultiple256 || record == RecordType::ObjectNullMultiple) {
                const std::size_t nulls = record == RecordType::ObjectNullMultiple ? TakeCount() : Take<std::uint8_t>();
                // One run may fill several slots but not go past the end: with 2 of 5 filled, 3
                // nulls fit and 4 throw.
                Require(nulls <= count - slots.size(), "a run of nulls is too long");
                slots.resize(slots.size() + nulls);
            } else {
                slots.push_back(ParseSlot(record, depth + 1));
            }
        }
    }

    Slot ParseSlot(RecordType record, int depth) {
        if (record == RecordType::ObjectNull) return Null{};
        if (record == RecordType::MemberPrimitiveTyped) return TakePrimitive(TakePrimitiveType());
        // Noted for the check at the end of the constructor, as the object may still be to come.
        if (record == RecordType::MemberReference) return Reference{_referred.emplace_back(Take<int>())};
        // An object written in place becomes a node of its own, and the slot keeps just its id,
        // exactly as for a reference.
        return Reference{ParseNode(record, depth)};
    }

    void ParseObject(int id, const Class& type, int depth) {
        // Added before its members are read, because an object nested inside may be a ClassWithId
        // that borrows this one's class. The reference survives the nodes added meanwhile, as a
        // map does not move its elements.
        Node& node = AddNode(id, {Node::Shape::Object, &type});
        ParseSlots(node.slots, type.memberTypes.size(), [&](std::size_t at) { return type.memberTypes[at]; }, depth);
    }

    void ParseArray(int id, RecordType record, int depth) {
        if (record == RecordType::BinaryArray) {
            Require(Take<std::uint8_t>() == kSingleDimension && Take<int>() == 1, "an array is not a plain row");
        }
        // The length comes before the element type in each kind of array that has both, so these
        // reads must keep their order.
        const std::size_t length = TakeCount();
        // Stays None for arrays of objects and of strings, whose elements are whole records.
        PrimitiveType type = PrimitiveType::None;
        if (record == RecordType::BinaryArray) type = TakeTypeDetails(Take<BinaryType>());
        if (record == RecordType::ArraySinglePrimitive) type = TakePrimitiveType();
        ParseSlots(AddNode(id, {Node::Shape::Array}).slots, length, [=](std::size_t) { return type; }, depth);
    }

    int ParseNode(RecordType record, int depth) {
        Require(depth <= kMaxDepth, "it is nested too deeply");
        // Pays for the node itself; its slots are paid for in ParseSlots.
        Spend(_budget, 1);
        const int id = Take<int>();
        switch (record) {
            case RecordType::ClassWithMembersAndTypes:
            case RecordType::SystemClassWithMembersAndTypes:
                ParseObject(id, TakeClass(record), depth);
                break;
            case RecordType::ClassWithId:
                // The id read here is that of an earlier object, not of a class. That object must
                // already have been added, so this reference cannot point forwards.
                ParseObject(id, *Resolve(Reference{Take<int>()}, Node::Shape::Object).type, depth);
                break;
            case RecordType::BinaryArray:
            case RecordType::ArraySinglePrimitive:
            case RecordType::ArraySingleObject:
            case RecordType::ArraySingleString:
                ParseArray(id, record, depth);
                break;
            case RecordType::BinaryObjectString:
                AddNode(id, {.shape = Node::Shape::Text, .text = TakeText()});
                break;
            default:
                Require(false, "a record is unknown or out of place");
        }
        return id;
    }

    std::string_view _rest;
    int _rootId = 0;
    std::size_t _budget = kMaxValues;
    // A deque, because nodes hold pointers to its elements and adding at the end does not move
    // them.
    std::deque<Class> _classes;
    std::map<int, Node> _nodes;
    std::vector<int> _referred;
};

class Binder {
public:
    explicit Binder(const Graph& graph) : _graph(graph) {}

    void Bind(const Slot& slot, Value value, int depth) {
        Require(depth <= kMaxDepth, "it is nested too deeply");
        // A node is bound anew for each reference to it, so a few shared lists within lists could
        // multiply without this limit.
        Spend(_valueBudget, 1);
        const Type& type = *value.type;
        // clang-format off
        switch (type.kind) {
            case Kind::Bool: value.As<bool>() = Primitive<bool>(slot); break;
            case Kind::Int32: value.As<int>() = Primitive<int>(slot); break;
            case Kind::Int64: value.As<std::int64_t>() = Primitive<std::int64_t>(slot); break;
            case Kind::Float: value.As<float>() = Primitive<float>(slot); break;
            case Kind::Double: value.As<double>() = Primitive<double>(slot); break;
            case Kind::String: value.As<std::string>() = Text(slot); break;
            case Kind::Text: value.As<NullableText>() = Text(slot); break;
            // An enumeration is an object of its own class, with its number in the single member
            // `value__`.
            case Kind::Enum: type.setNumber(value.address, Primitive<int>(Member(Object(slot, type), kEnumValue))); break;
            // The same slot is bound again, now to the value inside, and the depth stays as it is
            // because the stream has no level here.
            case Kind::Optional: Bind(slot, type.add(value.address, {}), depth); break;
            case Kind::Array: BindElements(Elements(slot), value, depth); break;
            case Kind::List: BindList(Object(slot, type), value, depth); break;
            case Kind::Record: BindRecord(Object(slot, type), value, depth); break;
            default: Require(false, "no file holds such a type");
        }
        // clang-format on
    }

private:
    template <class T>
    static T Primitive(const Slot& slot) {
        // Nothing is converted: an Int64 in the stream does not fit an int field, even when its
        // number would.
        Require(std::holds_alternative<T>(slot), "a value is of the wrong kind");
        return std::get<T>(slot);
    }

    static const Slot& Member(const Node& object, std::string_view name) {
        Require(object.type->positions.contains(name), "a member is missing");
        // The position is within `slots`, since ParseSlots gave the object one slot for each
        // member of its class.
        return object.slots[object.type->positions.at(name)];
    }

    // A list's name goes on to name the library of its elements, which differs between versions.
    static bool IsClassOf(std::string_view name, const Type& type) {
        // An empty name matches nothing, not even a type whose own name is empty.
        if (type.kind != Kind::List) return !name.empty() && name == type.className;
        const Type& element = type.element();
        const std::string start =
            fmt::format("{}[[{}", kListClass, element.kind == Kind::Int32 ? "System.Int32" : element.className);
        // The comma or bracket marks the end of the element's name. Without it, a list of
        // "ItemBox" would pass for a list of "Item".
        return name.starts_with(start + ',') || name.starts_with(start + ']');
    }

    const Node& Object(const Slot& slot, const Type& type) const {
        const Node& object = _graph.Resolve(slot, Node::Shape::Object);
        Require(IsClassOf(object.type->name, type), "it holds another class");
        return object;
    }

    std::span<const Slot> Elements(const Slot& slot) const { return _graph.Resolve(slot, Node::Shape::Array).slots; }

    std::string Text(const Slot& slot) {
        const std::string_view text = _graph.Resolve(slot, Node::Shape::Text).text;
        Spend(_textBudget, text.size());
        return std::string(text);
    }

    void BindElements(std::span<const Slot> elements, Value container, int depth) {
        // Drops whatever the container held by default, so that the stream's elements replace it
        // and are not added to it.
        container.type->clear(container.address);
        // A null element throws, as no kind of value accepts one; nulls are handled only for the
        // fields of a record.
        for (const Slot& element : elements) Bind(element, container.type->add(container.address, {}), depth + 1);
    }

    void BindList(const Node& list, Value container, int depth) {
        const std::span<const Slot> items = Elements(Member(list, kListItems));
        const int size = Primitive<int>(Member(list, kListSize));
        // The array behind a list may have spare room: with 4 slots and a size of 3, the last slot
        // is left out, and its null is never bound. cmp_less_equal compares the signed size with
        // the unsigned length correctly.
        Require(size >= 0 && std::cmp_less_equal(size, items.size()), "a list's size does not fit its items");
        BindElements(items.first(size), container, depth);
    }

    void BindRecord(const Node& object, Value record, int depth) {
        // The wanted record's own fields lead the walk, so further members of the stream's object
        // are not looked at.
        for (const auto& [name, field] : record.type->children(record.address)) {
            if (!object.type->positions.contains(name)) continue;
            const Slot& slot = Member(object, name);
            if (std::holds_alternative<Null>(slot)) {
                // A null empties the field, while a missing member leaves its default in place.
                field.type->clear(field.address);
            } else {
                Bind(slot, field, depth + 1);
            }
        }
    }

    const Graph& _graph;
    std::size_t _valueBudget = kMaxValues;
    std::size_t _textBudget = kMaxTextBytes;
};

}  // namespace

void ReadObjectGraph(std::string_view bytes, Value root) {
    const Graph graph(bytes);
    // The nodes view `bytes`, which must last until this returns. A throw midway leaves `root`
    // partly filled; FromObjectGraph fills a local value, so its caller sees just the exception.
    Binder(graph).Bind(graph.Root(), root, 0);
}

}  // namespace korvel::platform
