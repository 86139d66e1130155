/*
 * Turns a valid frame into a spoilt one and keeps a readable account of how. Spoil finds the
 * payload object of the frame and sends a Mutation down from it; at each object or list the walk
 * goes on into one child, until it replaces, removes or resizes something, and the copies are put
 * back together on the way up. The path and the new value go into the story as the walk passes.
 * The random choices come from the Dice passed in, so the number and order of the draws decide
 * what a seed does.
 */
#include "mutator.h"

#include <algorithm>
#include <limits>
#include <optional>

#include <fmt/core.h>

#include "platform/text.h"
#include "realtime/wire.h"

namespace korvel::fuzz {
namespace {

using namespace realtime;

template <class T>
using Limits = std::numeric_limits<T>;

// Around the counts of seats, suits, tricks and cards, and at the ends of the range.
constexpr int kSmallInts[] = {-2, -1, 0, 1, 2, 3, 4, 5, 6, 12, 13, 14, 48, 52, 53, 54, 100, 255};
constexpr int kLargeInts[] = {Limits<int>::min(), Limits<int>::min() + 1, -1'000'000,        65'536,
                              50'000'000,         Limits<int>::max() - 1, Limits<int>::max()};
// 1 << 31 is one more than the largest int, and 1 << 53 is where a double stops holding every
// whole number.
constexpr std::int64_t kLongs[] = {Limits<std::int64_t>::min(), -1, 0, 1LL << 31, 1LL << 53,
                                   Limits<std::int64_t>::max()};
// 3e38 still fits in a float and 1e300 does not. Infinity and NaN have no form in JSON at all.
constexpr double kReals[] = {
    0, -1, 1e-30, 1e9, -1e18, 3e38, 1e300, Limits<double>::infinity(), Limits<double>::quiet_NaN()};
// Numbers at the ends of int and far past 64 bits, JSON that is empty or holds null, format
// strings with an open brace, and patterns that make a backtracking matcher slow.
constexpr const char* kTexts[] = {"",
                                  " ",
                                  "0",
                                  "-1",
                                  "2147483647",
                                  "-2147483648",
                                  "99999999999999999999",
                                  "1e999",
                                  "nan",
                                  "null",
                                  "{}",
                                  "[]",
                                  "[null]",
                                  "{0}{1}{9}{",
                                  "%s%n",
                                  "../../x",
                                  "file:///dev/zero",
                                  "http://",
                                  "#",
                                  "(a*)*b(",
                                  "(.*)*x",
                                  "<b>\n\n\n",
                                  "\u202eسلام😀"};

// Only a text whose first character opens an object or a list counts as JSON; "12", "null" or a
// text with a leading blank stays plain text.
std::optional<Value> ParseJson(const std::string& text) {
    if (!text.starts_with('{') && !text.starts_with('[')) return {};
    try {
        // The wrapper lets a list be parsed by a function that returns an object: [1] becomes
        // {"value":[1]}. The doubled braces are fmt's way to write single ones.
        return DataObject::FromJson(fmt::format(R"({{"value":{}}})", text)).Get("value");
    } catch (const DataError&) {
        return {};
    }
}

// Of a container, or of the JSON in a text.
std::size_t CountValues(const Value& value) {
    // The value itself counts as one, so nothing weighs zero: {"a":1,"b":[2,3]} gives 1 + 1 + (1 +
    // 1) = 4, as a list adds its first element alone.
    std::size_t count = 1;
    if (value.GetKind() == Kind::Object) {
        for (const Entry& entry : value.AsObject()) count += CountValues(entry.value);
    } else if (value.GetKind() == Kind::Array && !value.AsArray().empty()) {
        count += CountValues(value.AsArray().front());  // Rows are alike.
    } else if (value.GetKind() == Kind::String) {
        // The text counts as well as what it holds, so {"a":1} inside a text weighs 1 + 2 = 3.
        if (const auto json = ParseJson(value.AsString())) count += CountValues(*json);
    }
    return count;
}

// One walk down an object. Spoil makes a new one for each round, so that a story can be dropped
// with its result. The donor and the dice are held by reference and must outlive it.
class Mutation {
public:
    Mutation(const DataObject& donor, Dice& dice, bool keepsKinds)
        : _donor(donor), _dice(dice), _keepsKinds(keepsKinds) {}

    DataObject Of(DataObject object) {
        // An empty object has no entry to pick, so it must take this branch; PickByWeight relies
        // on that.
        if (object.empty() || _dice.OneIn(15)) {
            // Without a donor there is nothing to add, and the object comes back as it was, with
            // no word in the story.
            if (_donor.empty()) return object;
            const Entry& added = _dice.Pick(_donor);
            story += "." + added.key;
            // The added value goes through the walk too, so it arrives spoilt.
            return object.Put(added.key, Of(added.value));
        }
        // A copy, because the key and value are still in use while the object that held them
        // changes.
        const Entry entry = PickByWeight(object);
        story += "." + entry.key;
        // The bigger the value, the rarer its removal: one in 6 for a plain number, one in 60 for
        // an object that counts ten. Otherwise large parts would vanish before the walk got into
        // them.
        if (_dice.OneIn(6 * CountValues(entry.value))) {
            story += " is missing";
            object.Remove(entry.key);
            return object;
        }
        return object.Put(entry.key, Of(entry.value));
    }

    std::string story;

private:
    // Picks an entry in proportion to the values below it, so that deep values get their turn.
    // With weights 1, 3 and 1, place 2 passes the first entry, becomes 1 and lands in the second.
    // The object must not be empty.
    const Entry& PickByWeight(const DataObject& object) {
        // Less one for the object itself, which leaves the sum of the weights. The loop needs no
        // end test, as place is below that sum.
        std::size_t place = _dice.Below(CountValues(object) - 1);
        for (const Entry* entry = object.begin();; ++entry) {
            const std::size_t weight = CountValues(entry->value);
            if (place < weight) return *entry;
            place -= weight;
        }
    }

    Value Of(const Value& value) {
        // One in 2 for a single value but one in 20 for a container that counts ten, so that the
        // walk mostly gets inside before it swaps the kind.
        if (!_keepsKinds && _dice.OneIn(2 * CountValues(value))) return Told(OfAnyKind());
        switch (value.GetKind()) {
            // Null has no kind to keep, so it is replaced by any kind even when the others keep
            // theirs.
            case Kind::Null:
                return Told(OfAnyKind());
            case Kind::Bool:
                return Told(!value.AsBool());
            case Kind::Short:
            case Kind::Int:
                // JSON writes a whole real number like an integer.
                return Told(_dice.OneIn(12) ? Value(_dice.Pick(kReals)) : Value(AnyInt()));
            case Kind::Long:
                return Told(_dice.Pick(kLongs));
            case Kind::Float:
            case Kind::Double:
                return Told(_dice.Pick(kReals));
            case Kind::String:
                return OfText(value.AsString());
            case Kind::IntArray:
                // Told works on a Value, so the int is wrapped for the story and taken out again.
                return OfList(value.AsIntArray(), [this](int) { return Told(AnyInt()).AsInt(); });
            case Kind::Array:
                return OfList(value.AsArray(), [this](const Value& element) { return Of(element); });
            case Kind::Object:
                return Of(value.AsObject());
        }
    }

    Value OfText(const std::string& text) {
        // The parsed value is spoilt and written back as text, so the result is still JSON. One
        // time in ten the text is treated as plain text instead.
        if (const auto json = ParseJson(text); json && !_dice.OneIn(10)) return Of(*json).ToJson();
        // Half the time a number in a text becomes another number, so that a reader that parses it
        // gets on to using it.
        if (platform::ParseInt(text) && _dice.OneIn(2)) return Told(std::to_string(AnyInt()));
        if (_dice.OneIn(8)) return Told(std::string(_dice.OneIn(4) ? 100'000 : 1000, 'W'));
        return Told(_dice.Pick(kTexts));
    }

    template <class List>
    List OfList(List list, auto spoilElement) {
        // Resizing has odds of one in 3 for a list of ints, and of one in 3 + 10 / 2 = 8 for a
        // list that counts ten. An empty list has no element to spoil and is always resized.
        if (!list.empty() && !_dice.OneIn(3 + CountValues(list) / 2)) {
            const int place = _dice.Below(list.size());
            story += fmt::format("[{}]", place);
            list[place] = spoilElement(list[place]);
            return list;
        }
        // For four elements these are 0, 1, 2, 5, 8 and 300. The pick may equal the old size, and
        // then the list stays as it was.
        const std::size_t sizes[] = {0, 1, list.size() / 2, list.size() + 1, list.size() * 2, 300};
        List resized(_dice.Pick(sizes));
        // Repeats the old elements in turn: three grown to six hold 0, 1, 2, 0, 1, 2. The test for
        // an empty list also guards the remainder against a division by zero; the new elements
        // then keep their default value.
        for (std::size_t i = 0; i < resized.size() && !list.empty(); ++i) resized[i] = list[i % list.size()];
        story += fmt::format(" has {} elements", resized.size());
        return resized;
    }

    int AnyInt() { return _dice.OneIn(2) ? _dice.Pick(kSmallInts) : _dice.Pick(kLargeInts); }

    Value OfAnyKind() {
        // All the candidates are built before one is picked, so each call draws for all of them.
        // Adding or moving one changes what later draws of the same seed give.
        const Value values[] = {{},
                                true,
                                AnyInt(),
                                _dice.Pick(kLongs),
                                _dice.Pick(kReals),
                                _dice.Pick(kTexts),
                                IntArray{AnyInt()},
                                DataArray{Value()},
                                DataObject{}};
        return _dice.Pick(values);
    }

    // Where a new single value enters the story. Doubles are written by fmt, since JSON cannot
    // express NaN or infinity, and the rest is cut to 40 characters, so that a text of 100,000
    // letters does not fill the log.
    Value Told(Value value) {
        story += value.GetKind() == Kind::Double ? fmt::format(" = {}", value.AsDouble())
                                                 : fmt::format(" = {:.40}", value.ToJson());
        return value;
    }

    const DataObject& _donor;
    Dice& _dice;
    bool _keepsKinds;
};

// What the game reads of a frame, as against the envelope that the realtime client reads.
std::string_view PayloadKey(const DataObject& frame) {
    // The first of these that holds an object wins; a null or a list under an earlier key is
    // passed over. An empty view means that the frame has no payload.
    for (const char* key : {"params", "data", "variables", "room"}) {
        if (frame.Get(key).GetKind() == Kind::Object) return key;
    }
    return {};
}

}  // namespace

std::string KindOf(const DataObject& frame) {
    const std::string& type = frame.GetString("t");
    // An empty kind makes the recording skip the frame and the trial leave it alone.
    if (type == "pong" || type == "bye") return {};
    if (type == "private") return "private/" + frame.GetString("message");
    if (type == "chat") return "chat/" + frame.GetObject("data").GetString("type");
    if (type != "ext") return type;
    const std::string& subcommand = frame.GetObject("params").GetString("cmd");
    return frame.GetString("cmd") + (subcommand.empty() ? "" : "/" + subcommand);
}

std::string Spoil(DataObject& frame, const DataObject& donor, Dice& dice) {
    // Gives keys from the donor's payload where it has one, so that envelope keys do not end up
    // inside the payload.
    const DataObject& donated = PayloadKey(donor).empty() ? donor : donor.GetObject(PayloadKey(donor));
    if (const std::string_view key = PayloadKey(frame); !key.empty() && dice.OneIn(8)) {
        // KindOf takes the subcommand of an "ext" frame from here, so it is kept in the emptied
        // payload and the frame still reaches the same routine.
        const Value subcommand = frame.GetObject(key).Get("cmd");
        frame.Put(key, subcommand.IsNull() ? DataObject{} : DataObject{{"cmd", subcommand}});
        return " is empty";
    }
    // A value of the wrong kind ends most routines at once, and would hide what the other values do.
    const bool keepsKinds = !dice.OneIn(3);
    std::string story;
    // A frame that counts 24 gets 1 to 5 rounds: 1 + Below(1 + 24 / 6).
    for (int left = 1 + dice.Below(1 + CountValues(frame) / 6); left > 0; --left) {
        Mutation mutation(donated, dice, keepsKinds);
        // Looked up anew in each round, because an earlier one may have removed the payload or
        // changed its kind.
        const std::string_view key = PayloadKey(frame);
        DataObject spoilt = frame;
        // Now and then the walk starts at the frame itself, so that the envelope is spoilt too.
        if (key.empty() || dice.OneIn(40)) {
            spoilt = mutation.Of(frame);
        } else {
            spoilt.Put(key, mutation.Of(frame.GetObject(key)));
        }
        // A result too long to send is dropped together with its story, and the round is spent.
        // The frame keeps what earlier rounds did, so the whole story may be empty.
        if (Encode(spoilt).size() > kMaxFrameBytes) continue;
        frame = std::move(spoilt);
        story += "\n    " + mutation.story;
    }
    return story;
}

}  // namespace korvel::fuzz
