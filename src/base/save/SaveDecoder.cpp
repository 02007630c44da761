/*
 * Turns the bytes of a save back into a tree of values. `Read` takes a tag, `ReadTagged` picks the
 * reader for what follows it, and the readers of containers and storables call `Read` again for
 * what they hold. They all consume the same remaining bytes from the front, so they must run in
 * exactly the order in which the encoder wrote the fields. Texts spelled out in full are collected
 * during one decoding, and later references name them by their position.
 */
#include "base/save/SaveCodec.h"

#include "base/Log.h"
#include "base/save/StorableRegistry.h"
#include "base/save/Tags.h"
#include "base/text/Base64.h"
#include "base/text/Utf8.h"

#include <algorithm>
#include <bit>

namespace Save {
namespace {

// Serves for a single decoding, since the texts, the allowance and the depth carry over from value
// to value. It only views the bytes, which must outlive it.
class Decoder {
public:
    Decoder(std::string_view bytes, Storables storables)
        : _rest(bytes), _storables(storables), _textAllowance(MinTextAllowance + bytes.size() * TextGrowth) {}

    Value Read() {
        // Bounds the recursion, so that deeply nested input ends in an error and not in an
        // exhausted stack. An exception leaves the depth raised, which does no harm because the
        // decoder is dropped with it.
        if (++_depth > Tags::MaxDepth)
            throw FormatError("The tree is nested too deeply.");
        Value value = ReadTagged(Take(1)[0]);
        --_depth;
        return value;
    }

private:
    /// A repeated text costs two bytes however long it is; this bounds what a hostile file can make of that.
    static constexpr std::size_t TextGrowth = 64;
    // This base lets small files repeat texts freely. An input of 1000 bytes may repeat 16777216 +
    // 64 * 1000 = 16841216 bytes.
    static constexpr std::size_t MinTextAllowance = 16 << 20;
    /// A count is only a claim, so no more than this is set aside ahead of the items.
    static constexpr std::size_t MaxReserve = 1024;

    Value ReadTagged(char tag) {
        switch (tag) {
        case Tags::Null: return {};
        case Tags::False: return false;
        case Tags::True: return true;
        case Tags::Of<std::int8_t>: return ReadBits<std::int8_t>();
        case Tags::Of<std::uint8_t>: return ReadBits<std::uint8_t>();
        case Tags::Of<std::int16_t>: return ReadBits<std::int16_t>();
        case Tags::Of<std::uint16_t>: return ReadBits<std::uint16_t>();
        case Tags::Of<std::int32_t>: return ReadBits<std::int32_t>();
        case Tags::Of<std::uint32_t>: return ReadBits<std::uint32_t>();
        case Tags::Of<std::int64_t>: return ReadBits<std::int64_t>();
        case Tags::Of<std::uint64_t>: return ReadBits<std::uint64_t>();
        case Tags::Of<char16_t>: return ReadBits<char16_t>();
        case Tags::Of<float>: return ReadBits<float>();
        case Tags::Of<double>: return ReadBits<double>();
        case Tags::Decimal: return ReadDecimal();
        case Tags::NewText:
        case Tags::KnownText: return ReadText(tag);
        case Tags::Dictionary: return ReadDictionary();
        case Tags::List: return ReadItems<List>();
        case Tags::Array: return ReadItems<Array>();
        case Tags::Storable:
            // When storables are refused, control leaves the switch and the tag is reported like
            // an unknown one.
            if (_storables == Storables::Allow)
                return ReadStorable();
        }
        // Without the cast to unsigned, a byte above 127 could be sign-extended into an invalid
        // code point.
        throw FormatError(fmt::format("Unknown type ({}) encountered.",
                                      Utf8::Encode(std::u32string(1, static_cast<unsigned char>(tag)))));
    }

    std::string_view Take(std::size_t count) {
        // Every read passes through this check, so no reader can run past the end.
        if (count > _rest.size())
            throw FormatError("Unexpected end of stream.");
        const std::string_view taken(_rest.data(), count);
        _rest.remove_prefix(count);
        return taken;
    }

    // Each byte carries seven bits, the lowest group first, and its top bit says that another
    // follows. AC 02 gives 44 + (2 << 7) = 300. The shifts end at 28, so a fifth byte that still
    // asks for more is an error.
    std::uint32_t ReadLength() {
        std::uint32_t length = 0;
        for (int shift = 0; shift < 35; shift += 7) {
            const char byte = Take(1)[0];
            length |= (byte & 0x7Fu) << shift;
            if ((byte & 0x80) == 0)
                return length;
        }
        throw FormatError("Invalid length.");
    }

    /// Every item takes a byte at least.
    std::size_t ReadCount() {
        const std::size_t count = ReadLength();
        // Rejects an impossible count at once, before anything is reserved or looped over.
        if (count > _rest.size())
            throw FormatError("Unexpected end of stream.");
        return count;
    }

    template <class T>
    T ReadBits() {
        std::array<char, sizeof(T)> bytes;
        // The stream is big-endian and the host order little-endian, so the bytes are turned
        // round: 00 00 01 00 is read as the 32-bit number 256.
        std::ranges::reverse_copy(Take(sizeof(T)), bytes.begin());
        return std::bit_cast<T>(bytes);
    }

    Decimal ReadDecimal() {
        Decimal::Words words;
        for (std::uint32_t& word : words)
            word = ReadBits<std::uint32_t>();
        if (const std::optional<Decimal> value = Decimal::FromWords(words))
            return *value;
        throw FormatError("Invalid decimal.");
    }

    std::string ReadText(char tag) {
        // Adding the text gives it the next number, in step with the encoder's table. It is not
        // charged to the allowance, as its bytes are in the input anyway.
        if (tag == Tags::NewText)
            return _texts.emplace_back(Utf8::Repair(Take(ReadLength())));
        // Keys and type names arrive here with whatever tag the stream holds, so the tag has to be
        // checked.
        if (tag != Tags::KnownText)
            throw FormatError("Expected a string.");
        const std::size_t index = ReadLength();
        if (index >= _texts.size())
            throw FormatError("String table index out of bounds.");
        if (_texts[index].size() > _textAllowance)
            throw FormatError("The stream repeats more text than any save holds.");
        // The allowance is spent over the whole decoding and not per text.
        _textAllowance -= _texts[index].size();
        return _texts[index];
    }

    DictionaryPtr ReadDictionary() {
        const std::size_t count = ReadCount();
        auto dictionary = std::make_shared<Dictionary>();
        dictionary->Reserve(std::min(count, MaxReserve));
        for (std::size_t i = 0; i < count; ++i) {
            // The key is read in a statement of its own because the order in which function
            // arguments are evaluated is not fixed, and the key comes first in the stream.
            const std::string key = ReadText(Take(1)[0]);
            dictionary->Add(key, Read());
        }
        return dictionary;
    }

    template <class Items>
    Value ReadItems() {
        const std::size_t count = ReadCount();
        auto items = std::make_shared<Items>();
        items->reserve(std::min(count, MaxReserve));
        for (std::size_t i = 0; i < count; ++i)
            items->push_back(Read());
        return items;
    }

    Value ReadStorable() {
        const std::string name = ReadText(Take(1)[0]);
        const Value stored = Read();
        // The state may be null or a dictionary; `As` throws for other kinds.
        const DictionaryPtr state = stored.IsNull() ? nullptr : stored.As<DictionaryPtr>();
        const StorablePtr object = StorableRegistry::Create(GetTypeFullName(name));
        // An unknown class does not fail the load: its state takes its place in the tree, or null
        // if there was none.
        if (!object) {
            Log::Error("Unable to find type {} while deserializing. Will return Dictionary<string, object> instead.",
                       name);
            return state;
        }
        object->FromStorage(state);
        return object;
    }

    std::string_view _rest;
    Storables _storables;
    // In order of arrival; the position is the number by which a repeated text is named.
    std::vector<std::string> _texts;
    std::size_t _textAllowance;
    int _depth = 0;
};

} // namespace

Value DeserializeObject(std::string_view bytes, Storables storables) {
    return Decoder(bytes, storables).Read();
}

DictionaryPtr StringToDict(std::string_view text) {
    const Value value = DeserializeObject(Base64::Decode(text));
    return value.IsNull() ? nullptr : value.As<DictionaryPtr>();
}

// Cuts at the first comma, so "A, B" gives "A"; without a comma the whole name is kept. The result
// views the argument and must not outlive its characters.
std::string_view GetTypeFullName(std::string_view typeName) {
    return typeName.substr(0, typeName.find(','));
}

} // namespace Save
