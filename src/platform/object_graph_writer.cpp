/*
 * Serializes a reflected value into the .NET binary object format as one byte string. Write puts
 * the header and the root first, then runs queued jobs until none is left. WriteValue decides for
 * each value whether its bytes go in place or whether only a reference goes there and the object
 * is queued through Refer. Objects share one id counter and one table of described classes, so the
 * order of calls determines both the ids and which object carries its class's description.
 */
#include <deque>
#include <functional>
#include <map>

#include <fmt/core.h>

#include "platform/object_graph.h"
#include "platform/object_graph_format.h"

namespace korvel::platform {
namespace {

using namespace nrbf;

constexpr std::string_view kLibrary = "Korvel, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
constexpr std::string_view kSystemLibrary = "mscorlib";
// Ids 1 and 2 are reserved for the root and the library. _lastId starts at the second, so the
// first generated id is 3.
constexpr int kRootId = 1;
constexpr int kLibraryId = 2;

// How a class declares one of its members.
struct Member {
    std::string_view name;
    BinaryType type;
    PrimitiveType primitive = PrimitiveType::None;
    std::string className = {};
};

// A list's name embeds its element's name, so a list of records named Ban becomes kListClass
// followed by "[[Ban, Korvel, Version=...]]". Int32 is the one element handled without a class
// name. A list of doubles or texts therefore reaches the throw through the recursion.
std::string ClassName(const Type& type) {
    if (type.kind == Kind::List) {
        const Type& element = type.element();
        if (element.kind == Kind::Int32) return fmt::format("{}[[System.Int32, {}]]", kListClass, kSystemLibrary);
        return fmt::format("{}[[{}, {}]]", kListClass, ClassName(element), kLibrary);
    }
    if (type.className.empty()) throw ObjectGraphError("A type without a class name cannot be stored");
    return std::string(type.className);
}

// Takes what Declare has no case for. Maps and Json values carry no class name in their Type, so
// declaring one throws from ClassName.
Member DeclareObject(std::string_view name, const Type& type) {
    if (type.kind == Kind::Array) return {name, BinaryType::PrimitiveArray, PrimitiveType::Int32};
    return {name, BinaryType::Class, PrimitiveType::None, ClassName(type)};
}

Member Declare(std::string_view name, const Type& type) {
    // clang-format off
    switch (type.kind) {
        case Kind::Bool: return {name, BinaryType::Primitive, PrimitiveType::Boolean};
        case Kind::Int32: return {name, BinaryType::Primitive, PrimitiveType::Int32};
        case Kind::Int64: return {name, BinaryType::Primitive, PrimitiveType::Int64};
        case Kind::Float: return {name, BinaryType::Primitive, PrimitiveType::Single};
        case Kind::Double: return {name, BinaryType::Primitive, PrimitiveType::Double};
        case Kind::String:
        case Kind::Text: return {name, BinaryType::String};
        case Kind::List: return {name, BinaryType::SystemClass, PrimitiveType::None, ClassName(type)};
        // An optional is declared as its content. It goes straight to DeclareObject and not
        // through Declare again, so an optional int or text, having no class name, throws.
        default: return DeclareObject(name, type.kind == Kind::Optional ? type.element() : type);
    }
    // clang-format on
}

// Writes breadth first: a member refers to its object, which follows once the present one is complete.
class Writer {
public:
    std::string Write(Value root) {
        Put(RecordType::SerializedStreamHeader, kRootId, /*header id*/ -1, /*version*/ 1, 0);
        if (root.type->kind == Kind::String) {
            Put(RecordType::BinaryObjectString, kRootId);
            PutText(root.As<std::string>());
        } else {
            Put(RecordType::BinaryLibrary, kLibraryId);
            PutText(kLibrary);
            WriteRecord(kRootId, root);
        }
        // Each job may push further jobs while it runs. Growing a deque at its end leaves
        // references to its elements valid, so the running function stays intact and is popped
        // only after it returns.
        for (; !_pending.empty(); _pending.pop_front()) _pending.front()();
        Put(RecordType::MessageEnd);
        // The buffer is moved out, so a Writer serves a single call.
        return std::move(_bytes);
    }

private:
    // Appends the raw bytes of each argument in order, in the host's byte order. The static type
    // of an argument sets its width, which is why callers cast sizes to int: a bare size_t would
    // put eight bytes on a 64-bit platform where the format has four.
    void Put(auto... values) { (_bytes.append(reinterpret_cast<const char*>(&values), sizeof values), ...); }

    // The length counts bytes and goes out in groups of seven bits, lowest first, with the high
    // bit set while more follow. For 300 the loop writes 0xAC, as the cast drops the upper bits of
    // 300 | 0x80, and the last Put writes 0x02. An empty text is a single zero byte.
    void PutText(std::string_view text) {
        std::size_t length = text.size();
        for (; length >= 0x80; length >>= 7) Put(static_cast<std::uint8_t>(length | 0x80));
        Put(static_cast<std::uint8_t>(length));
        _bytes += text;
    }

    // What follows depends on the declared type: a primitive adds its code, a system class its
    // name, and any other class its name and library. A text adds nothing.
    void PutTypeDetails(const Member& member) {
        if (member.primitive != PrimitiveType::None) Put(member.primitive);
        if (!member.className.empty()) PutText(member.className);
        if (member.type == BinaryType::Class) Put(kLibraryId);
    }

    // Only the first object of a class describes it; later ones point to that object.
    void BeginObject(int id, const Type& type, const std::vector<Member>& members) {
        // try_emplace keeps the first id when the name is already known. If a class was described
        // by object 3, its next object 7 writes just the ids 7 and 3. The members passed for later
        // objects are ignored, so each object of a class must have the same members in the same
        // order.
        const auto [first, isFirst] = _described.try_emplace(ClassName(type), id);
        if (!isFirst) return Put(RecordType::ClassWithId, id, first->second);

        const bool isSystem = type.kind == Kind::List;
        Put(isSystem ? RecordType::SystemClassWithMembersAndTypes : RecordType::ClassWithMembersAndTypes, id);
        PutText(first->first);
        Put(static_cast<int>(members.size()));
        // The format wants all names, then all types, then all details, hence three passes over
        // the same members.
        for (const Member& member : members) PutText(member.name);
        for (const Member& member : members) Put(member.type);
        for (const Member& member : members) PutTypeDetails(member);
        if (!isSystem) Put(kLibraryId);
    }

    // The id is fixed now, and the queued job writes the object under that same id later. The job
    // copies the Value, which is only a pair of pointers, so the object itself must stay alive and
    // in place until Write returns.
    void Refer(void (Writer::*write)(int, Value), Value value) {
        const int id = ++_lastId;
        Put(RecordType::MemberReference, id);
        _pending.push_back([=, this] { (this->*write)(id, value); });
    }

    void WriteRecord(int id, Value record) {
        // Also reached by a root that is no record, such as a list, and by values that fall to the
        // default case of WriteValue.
        if (record.type->kind != Kind::Record) throw ObjectGraphError("Only a record or a text can be stored");
        // One snapshot of the fields yields both the declarations and the values, which keeps the
        // two in the same order.
        const std::vector<Field> fields = record.type->children(record.address);
        std::vector<Member> members;
        for (const Field& field : fields) members.push_back(Declare(field.name, *field.value.type));
        BeginObject(id, *record.type, members);
        for (const Field& field : fields) WriteValue(field.value);
    }

    // A list is stored as an object of three members: a reference to its array, the size and a
    // version. The same Value is handed on to WriteArray, since a list's children are its
    // elements.
    void WriteList(int id, Value list) {
        const Type& element = list.type->element();
        const Member items =
            element.kind == Kind::Int32
                ? Member{kListItems, BinaryType::PrimitiveArray, PrimitiveType::Int32}
                : Member{kListItems, BinaryType::Class, PrimitiveType::None, ClassName(element) + "[]"};
        BeginObject(id, *list.type,
                    {items,
                     {kListSize, BinaryType::Primitive, PrimitiveType::Int32},
                     {kListVersion, BinaryType::Primitive, PrimitiveType::Int32}});
        // This writes only the reference and queues the array, so the size and version below still
        // land directly after it, in the order declared.
        Refer(&Writer::WriteArray, list);
        Put(static_cast<int>(list.type->children(list.address).size()), /*version*/ 0);
    }

    // Primitive elements use the compact record and follow as bare bytes. Others need a full array
    // record that names the element type.
    void WriteArray(int id, Value array) {
        const std::vector<Field> elements = array.type->children(array.address);
        const Member element = Declare({}, array.type->element());
        const int length = static_cast<int>(elements.size());
        if (element.type == BinaryType::Primitive) {
            Put(RecordType::ArraySinglePrimitive, id, length);
        } else {
            Put(RecordType::BinaryArray, id, kSingleDimension, /*rank*/ 1, length, element.type);
        }
        // Both kinds of array end their header with the element's details; for a primitive that is
        // just its code.
        PutTypeDetails(element);
        for (const Field& each : elements) WriteValue(each.value);
    }

    // Every text gets an id of its own, and equal texts are written out each time.
    void WriteText(std::string_view text) {
        Put(RecordType::BinaryObjectString, ++_lastId);
        PutText(text);
    }

    // A value type lies in place, and a negative id tells that nothing refers to it.
    void WriteEnum(Value value) {
        // The counter is raised first and then negated: from 6 it becomes 7 and the id is -7. The
        // counter itself stays positive, so later ids remain unique. Later values of this
        // enumeration name the first one's negative id as their description.
        BeginObject(-++_lastId, *value.type, {{kEnumValue, BinaryType::Primitive, PrimitiveType::Int32}});
        Put(value.type->number(value.address));
    }

    // The content is written exactly as if it stood there without the optional.
    void WriteOptional(Value optional) {
        const std::vector<Field> content = optional.type->children(optional.address);
        content.empty() ? Put(RecordType::ObjectNull) : WriteValue(content.front().value);
    }

    void WriteValue(Value value) {
        // clang-format off
        switch (value.type->kind) {
            // Primitives go out without a record type, because the class or array has already
            // declared it. The type given to As fixes the width.
            case Kind::Bool: return Put(value.As<bool>());
            case Kind::Int32: return Put(value.As<int>());
            case Kind::Int64: return Put(value.As<std::int64_t>());
            case Kind::Float: return Put(value.As<float>());
            case Kind::Double: return Put(value.As<double>());
            case Kind::String: return WriteText(value.As<std::string>());
            case Kind::Text:
                // Only a text that was never set is null; one set to "" becomes a string record of
                // length zero.
                if (value.As<NullableText>().IsNull()) return Put(RecordType::ObjectNull);
                return WriteText(value.As<NullableText>());
            case Kind::Enum: return WriteEnum(value);
            case Kind::Optional: return WriteOptional(value);
            case Kind::List: return Refer(&Writer::WriteList, value);
            case Kind::Array: return Refer(&Writer::WriteArray, value);
            default: return Refer(&Writer::WriteRecord, value);
        }
        // clang-format on
    }

    std::string _bytes;
    int _lastId = kLibraryId;
    // Maps each class name to the id of the object that described it.
    std::map<std::string, int> _described;
    std::deque<std::function<void()>> _pending;
};

}  // namespace

std::string WriteObjectGraph(Value root) {
    return Writer().Write(root);
}

}  // namespace korvel::platform
