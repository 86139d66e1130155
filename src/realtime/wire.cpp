/*
 * Writes a DataObject as CBOR and reads it back with every value's kind intact. Writer walks the
 * tree and puts a tag before the kinds that CBOR cannot tell apart; Reader uses the tags to
 * restore them. Reader throws DataError at the first broken rule, so a caller never gets half a
 * frame. The limits on size, depth and keys are checked in decoding, not in encoding.
 */
#include "realtime/wire.h"

#include <QCborStreamReader>
#include <QCborStreamWriter>
#include <utility>

namespace korvel::realtime {
namespace {

// CBOR has one kind of integer and one of array. These tags keep ours apart; a bare integer is an int32.
constexpr QCborTag kShortTag{48016};
constexpr QCborTag kIntArrayTag{48032};
constexpr QCborTag kLongTag{48064};

class Writer {
public:
    explicit Writer(QByteArray* bytes) : _cbor(bytes) {}

    void Write(const DataObject& object) {
        // The length is announced up front, so exactly this many key and value pairs must follow.
        _cbor.startMap(object.size());
        for (const auto& [key, value] : object) {
            WriteText(key);
            Write(value);
        }
        _cbor.endMap();
    }

private:
    void Write(const Value& value) {
        switch (value.GetKind()) {
            case Kind::Null:
                return _cbor.appendNull();
            case Kind::Bool:
                return _cbor.append(value.AsBool());
            case Kind::Short:
                _cbor.append(kShortTag);
                return _cbor.append(value.AsInt());
            case Kind::Int:
                return _cbor.append(value.AsInt());
            case Kind::Long:
                // Tagged even when the number is small: a Long 5 written bare would come back as
                // an Int.
                _cbor.append(kLongTag);
                // std::int64_t may be a different type from qint64 of the same width, which would
                // make the overload ambiguous.
                return _cbor.append(qint64{value.AsLong()});
            case Kind::Float:
                return _cbor.append(value.AsFloat());
            case Kind::Double:
                return _cbor.append(value.AsDouble());
            case Kind::String:
                return WriteText(value.AsString());
            case Kind::IntArray:
                _cbor.append(kIntArrayTag);
                // One tag covers the whole list, and its items are bare integers. In an Array each
                // item carries its own tag where it needs one.
                return WriteList(value.AsIntArray());
            case Kind::Array:
                return WriteList(value.AsArray());
            case Kind::Object:
                return Write(value.AsObject());
        }
    }

    // By way of QString, which mends bad UTF-8: the peer would close the connection over it.
    void WriteText(const std::string& text) { _cbor.append(QString::fromStdString(text)); }

    template <class Elements>
    void WriteList(const Elements& elements) {
        _cbor.startArray(elements.size());
        for (const auto& element : elements) Write(element);
        _cbor.endArray();
    }

    QCborStreamWriter _cbor;
};

class Reader {
public:
    // The stream reads from the caller's bytes, which must outlive this reader.
    explicit Reader(std::string_view bytes) : _cbor(bytes.data(), std::ssize(bytes)), _size(std::ssize(bytes)) {}

    DataObject ReadFrame() {
        Expect(_cbor.isMap(), "not a map");
        DataObject frame = ReadObject();
        // The bytes must hold exactly one map; anything after it makes the frame malformed.
        Expect(_cbor.currentOffset() == _size, "bytes after the end");
        return frame;
    }

private:
    static void Expect(bool holds, std::string_view otherwise) {
        if (!holds) throw DataError("malformed frame: " + std::string(otherwise));
    }

    void ExpectNoError() { Expect(_cbor.lastError() == QCborError::NoError, "bad or truncated CBOR"); }

    template <class T>
    T Take(T value) {
        // The argument was read before this call, which is needed because the stream's accessors
        // tell only of the current item.
        _cbor.next();
        ExpectNoError();
        return value;
    }

    Value ReadValue() {
        if (_cbor.isInteger()) return ReadInteger<int>();
        if (_cbor.isString()) return ReadText();
        if (_cbor.isMap()) return ReadObject();
        if (_cbor.isBool()) return Take(_cbor.toBool());
        if (_cbor.isNull()) return Take(Value());
        if (_cbor.isFloat()) return Take(_cbor.toFloat());
        if (_cbor.isDouble()) return Take(_cbor.toDouble());
        if (_cbor.isArray()) {
            DataArray array;
            ForEachItem([&] { array.push_back(ReadValue()); });
            return array;
        }
        // Byte strings, undefined and half-precision floats end here and are refused.
        Expect(_cbor.isTag(), "a value of no known kind");
        const QCborTag tag = Take(_cbor.toTag());
        if (tag == kShortTag) return ReadInteger<std::int16_t>();
        if (tag == kLongTag) return ReadInteger<std::int64_t>();
        // The tag alone is not enough: ForEachItem enters a container, so there must be an array
        // to enter.
        Expect(tag == kIntArrayTag && _cbor.isArray(), "an unknown tag");
        IntArray numbers;
        ForEachItem([&] { numbers.push_back(ReadInteger<int>()); });
        return numbers;
    }

    template <class T>
    T ReadInteger() {
        // For -5 the magnitude 5 is negated in unsigned arithmetic and cast to -5, so the signs
        // agree. An unsigned 2^63 turns negative in the cast and is refused, while -2^63 passes as
        // a Long. A number tagged as Short must also fit 16 bits, so 40000 is refused.
        Expect(_cbor.isInteger(), "not an integer");
        // Not toInteger(), which overflows just below the least int64.
        const auto number = static_cast<qint64>(
            _cbor.isNegativeInteger() ? -static_cast<quint64>(_cbor.toNegativeInteger()) : _cbor.toUnsignedInteger());
        // Beyond 64 bits the sign wraps round.
        Expect((number < 0) == _cbor.isNegativeInteger() && std::in_range<T>(number), "an integer out of range");
        return Take(static_cast<T>(number));
    }

    std::string ReadText() {
        Expect(_cbor.isString() && _cbor.isLengthKnown(), "not a text of known length");
        // Checked before reading, so that a false length in a short frame cannot ask for a huge
        // buffer.
        Expect(std::cmp_less(_cbor.length(), _size), "a text longer than its frame");
        const auto text = _cbor.readString();
        // The second call must report the end of the string; it also moves the stream on to the
        // next item.
        Expect(text.status == QCborStreamReader::Ok && _cbor.readString().status == QCborStreamReader::EndOfString,
               "a truncated text, or not UTF-8");
        ExpectNoError();
        return text.data.toStdString();
    }

    DataObject ReadObject() {
        DataObject object;
        ForEachItem([&] {
            // Tested before the key is added, so 1024 keys pass and the next one is refused.
            Expect(object.size() < kMaxObjectKeys, "too many keys");
            const std::string key = ReadText();
            Expect(!object.Contains(key), "a key twice");
            object.Put(key, ReadValue());
        });
        return object;
    }

    template <class ReadItem>
    void ForEachItem(ReadItem readItem) {
        // The outermost map is entered at depth 0, so 32 levels pass and the 33rd is refused. This
        // also bounds the recursion through ReadValue.
        Expect(_cbor.containerDepth() < kMaxFrameDepth, "nested too deeply");
        _cbor.enterContainer();
        // Errors are checked before each hasNext(), so that broken input is not mistaken for the
        // end of the container.
        for (ExpectNoError(); _cbor.hasNext(); ExpectNoError()) readItem();
        _cbor.leaveContainer();
        // After the outermost map nothing need follow, and ReadFrame's offset check decides
        // instead.
        if (_cbor.containerDepth() > 0) ExpectNoError();
    }

    QCborStreamReader _cbor;
    qint64 _size;
};

}  // namespace

std::string Encode(const DataObject& frame) {
    QByteArray bytes;
    Writer(&bytes).Write(frame);
    return bytes.toStdString();
}

DataObject Decode(std::string_view bytes) {
    // Refuses by size before any parsing; exactly 1048576 bytes still pass.
    if (bytes.size() > kMaxFrameBytes) throw DataError("oversized frame");
    return Reader(bytes).ReadFrame();
}

}  // namespace korvel::realtime
