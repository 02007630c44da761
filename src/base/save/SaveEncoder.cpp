/*
 * Writes a tree of values as bytes, and also clones and checks values. `Write` visits the contents
 * and picks a `WriteContents` overload by kind, and the overloads for containers and storables
 * call `Write` again for what they hold. The encoder keeps the output string longer than the
 * encoding and tracks the end itself, so `Finish` must come last to cut it to length. Cloning does
 * not pass through bytes: it walks the tree and rebuilds each storable from its state.
 */
#include "base/save/SaveCodec.h"

#include "base/Hash.h"
#include "base/TypeName.h"
#include "base/save/StorableRegistry.h"
#include "base/save/Tags.h"
#include "base/text/Base64.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <deque>

namespace Save {
namespace {

// `PutBits` reverses the bytes of the host to get big-endian ones, which is right only on a
// little-endian host.
static_assert(std::endian::native == std::endian::little);

// Follows the class name in the file. It starts with the comma at which `GetTypeFullName` cuts it
// off again.
constexpr std::string_view ModuleQualification = ", Calvoria";

/// The texts written so far, numbered in the order in which they came. They are kept side by side, where comparing
/// with them finds them in the cache more often than in the tree.
class TextTable {
public:
    static constexpr std::uint32_t New = UINT32_MAX;

    /// The number of a text that came before, or `New` for a new text, which this gives the next number.
    std::uint32_t FindOrAdd(std::string_view text) {
        // The table is kept at most half full, so the search below always meets a free slot and
        // ends. The first call finds no slots at all and makes 1024.
        if (_entries.size() * 2 >= _slots.size())
            Grow();
        const auto hash = static_cast<std::uint32_t>(Hash::OfText(text) >> 32);
        // The number of slots is a power of two, so the mask works as a remainder: with 1024
        // slots, a hash of 5000 starts at 5000 & 1023 = 904.
        const std::size_t mask = _slots.size() - 1;
        for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
            Slot& slot = _slots[at];
            // Texts are never removed, so a free slot on the way proves that this one is new.
            if (slot.number == 0) {
                // Starts and sizes are kept in 32 bits, so all the texts together must stay below
                // that range.
                if (_texts.size() + text.size() >= New)
                    throw FormatError("The texts are too long to be written.");
                _entries.push_back(
                    {static_cast<std::uint32_t>(_texts.size()), static_cast<std::uint32_t>(text.size())});
                _texts += text;
                // The entry is already added, so its count is the number from 1: the first text
                // stores 1 and is later found as 0.
                slot = {hash, static_cast<std::uint32_t>(_entries.size())};
                return New;
            }
            // Sorts out most other texts without touching their characters. Equal hashes prove
            // nothing yet, so the characters are compared below.
            if (slot.hash != hash)
                continue;
            const Entry entry = _entries[slot.number - 1];
            if (entry.size == text.size() && std::memcmp(_texts.data() + entry.start, text.data(), text.size()) == 0)
                return slot.number - 1;
        }
    }

private:
    /// The slots are small, since every new text looks in one that is seldom in the cache.
    struct Slot {
        // Kept so that `Grow` can place the slot again without hashing the text.
        std::uint32_t hash = 0;
        /// 0 for a free slot; the others count from 1.
        std::uint32_t number = 0;
    };
    // Gives the place as an offset, since a pointer would dangle once `_texts` grows and moves.
    struct Entry {
        std::uint32_t start;
        std::uint32_t size;
    };

    void Grow() {
        std::vector<Slot> slots(std::max<std::size_t>(_slots.size() * 2, 1024));
        const std::size_t mask = slots.size() - 1;
        for (const Slot& slot : _slots) {
            if (slot.number == 0)
                continue;
            // Each slot must be placed anew, as the larger mask takes in one more bit of the hash.
            // The texts are known to differ, so the first free slot will do.
            std::size_t at = slot.hash & mask;
            while (slots[at].number != 0)
                at = (at + 1) & mask;
            slots[at] = slot;
        }
        _slots = std::move(slots);
    }

    std::vector<Slot> _slots;
    std::vector<Entry> _entries;
    std::string _texts;
};

class Encoder {
public:
    Encoder(Storables storables, std::string& bytes) : _storables(storables), _bytes(bytes) {
        // Stretches the string over all the capacity it has, so that a string used again seldom
        // needs to allocate. Its old contents are overwritten from the start.
        _bytes.resize(std::max(_bytes.capacity(), InitialBytes));
        _end = 0;
    }

    // Until this runs, the string has meaningless bytes after the encoding. An exception in
    // `Write` skips it, and the string is then not to be used.
    void Finish() { _bytes.resize(_end); }

    void Write(const Value& value) {
        try {
            if (++_depth > Tags::MaxDepth)
                throw FormatError("The tree is nested too deeply.");
            std::visit([this](const auto& contents) { WriteContents(contents); }, value.Contents());
            --_depth;
        } catch (const CaughtException&) {
            // The innermost value has wrapped the failure already. Passing it on unchanged keeps
            // the type named there and avoids a layer for each level of the tree.
            throw;
        } catch (const std::exception&) {
            std::throw_with_nested(
                CaughtException(fmt::format("SerializeObject exception of object of type {}", value.KindName())));
        }
    }

private:
    static constexpr std::size_t InitialBytes = 256;
    /// Enough for a tag with the longest length or fixed-width payload.
    static constexpr std::size_t LongestField = 1 + sizeof(Decimal::Words);

    /// Makes room for `count` more bytes and gives where they go.
    char* Room(std::size_t count) {
        // The pointer given out holds only until the next call, since growing may move the bytes.
        if (_bytes.size() - _end < count) [[unlikely]]
            Grow(count);
        return _bytes.data() + _end;
    }
    // Doubling keeps the copying cheap over many small writes, and the second term serves a text
    // that is longer than that: with 256 bytes, 250 of them used, 1000 more give max(512, 1250) =
    // 1250.
    [[gnu::noinline]] void Grow(std::size_t count) { _bytes.resize(std::max(_bytes.size() * 2, _end + count)); }

    void Put(char tag) {
        *Room(1) = tag;
        ++_end;
    }

    // The counterpart of `ReadLength`. 300 is written as AC, its low seven bits with the top bit
    // set, and then 02.
    static char* PutLength(char* at, std::size_t length) {
        for (; length >= 0x80; length >>= 7)
            *at++ = static_cast<char>(length | 0x80);
        *at++ = static_cast<char>(length);
        return at;
    }

    template <class T>
    static char* PutBits(char* at, T value) {
        auto bytes = std::bit_cast<std::array<char, sizeof(T)>>(value);
        std::ranges::reverse(bytes);
        return std::ranges::copy(bytes, at).out;
    }

    void WriteTagged(char tag, std::size_t length) {
        // Asks once for the longest field, so the tag and length need no further checks; `_end`
        // then advances only by what was written.
        char* at = Room(LongestField);
        *at++ = tag;
        _end = static_cast<std::size_t>(PutLength(at, length) - _bytes.data());
    }

    void WriteItems(char tag, const std::vector<Value>& items) {
        // The count goes first, as the reader has no end mark to look for.
        WriteTagged(tag, items.size());
        for (const Value& item : items)
            Write(item);
    }

    // Takes the kinds that have a tag in `Tags::Of`, and writes the tag followed by the value at
    // its fixed width.
    template <class T>
    requires(Tags::Of<T> != 0) void WriteContents(T value) {
        char* at = Room(LongestField);
        *at++ = Tags::Of<T>;
        _end = static_cast<std::size_t>(PutBits(at, value) - _bytes.data());
    }
    void WriteContents(std::monostate) { Put(Tags::Null); }
    void WriteContents(bool value) { Put(value ? Tags::True : Tags::False); }
    void WriteContents(const ListPtr& list) { WriteItems(Tags::List, *list); }
    void WriteContents(const ArrayPtr& array) { WriteItems(Tags::Array, *array); }

    void WriteContents(Decimal value) {
        char* at = Room(LongestField);
        *at++ = Tags::Decimal;
        for (const std::uint32_t word : value.ToWords())
            at = PutBits(at, word);
        _end = static_cast<std::size_t>(at - _bytes.data());
    }

    void WriteContents(std::string_view text) {
        // A new text is numbered by this very call, so it must be written out straight away, or
        // the reader would count differently.
        if (const std::uint32_t number = _texts.FindOrAdd(text); number != TextTable::New)
            return WriteTagged(Tags::KnownText, number);
        WriteTagged(Tags::NewText, text.size());
        std::memcpy(Room(text.size()), text.data(), text.size());
        _end += text.size();
    }
    void WriteContents(const std::string& text) { WriteContents(std::string_view(text)); }

    void WriteContents(const DictionaryPtr& dictionary) {
        WriteTagged(Tags::Dictionary, dictionary->size());
        for (const auto& [key, value] : *dictionary) {
            // Keys share the table with other texts, so a key that recurs in many dictionaries is
            // spelled out once.
            WriteContents(std::string_view(key));
            Write(value);
        }
    }

    void WriteContents(const StorablePtr& object) {
        // Both names are fetched before the refusal because its message shows them.
        const std::string& name = StorableRegistry::NameOf(*object);
        const std::string& qualified = QualifiedName(name);
        if (_storables == Storables::Refuse)
            throw FormatError(fmt::format("Can't serialize object {} of type {} because it is not a storable type.",
                                          name, qualified));
        // Tag, name, state: `ReadStorable` relies on this order. A null state is written as the
        // null value.
        Put(Tags::Storable);
        WriteContents(qualified);
        Write(object->ToStorage());
    }

    /// The registry keeps the names; the qualified ones are made once per class.
    const std::string& QualifiedName(const std::string& name) {
        // Compares addresses, not characters, which works because the registry gives the same
        // string for a class each time.
        for (const auto& [known, qualified] : _qualifiedNames)
            if (known == &name)
                return qualified;
        return _qualifiedNames.emplace_back(&name, name + std::string(ModuleQualification)).second;
    }

    Storables _storables;
    /// Holds `_end` bytes of the encoding, and room beyond them.
    std::string& _bytes;
    std::size_t _end = 0;
    TextTable _texts;
    // A deque leaves its elements in place when it grows at the end, so the references given out
    // by `QualifiedName` stay valid.
    std::deque<std::pair<const std::string*, std::string>> _qualifiedNames;
    int _depth = 0;
};

template <class Items>
Value CloneItems(const Items& items) {
    // Made as the same type as the source, so an array does not turn into a list.
    const auto copy = std::make_shared<Items>();
    for (const Value& item : items)
        copy->push_back(CloneObject(item));
    return copy;
}

} // namespace

void SerializeObject(const Value& value, std::string& bytes, Storables storables) {
    Encoder encoder(storables, bytes);
    encoder.Write(value);
    encoder.Finish();
}

std::string SerializeObject(const Value& value, Storables storables) {
    std::string bytes;
    SerializeObject(value, bytes, storables);
    return bytes;
}

// A null pointer is encoded as the null value, which `StringToDict` gives back as null.
std::string DictToString(const DictionaryPtr& dictionary) {
    return Base64::Encode(SerializeObject(dictionary));
}

// Looks only at the value itself: a dictionary passes whatever it holds.
bool VerifyType(const Value& value, bool throwException) {
    const IStorable* object = value.Is<StorablePtr>() ? value.As<StorablePtr>().get() : nullptr;
    if (!object || StorableRegistry::IsRegistered(*object))
        return true;
    if (throwException)
        throw ArgumentError(
            fmt::format("Value {} of type {} is not a storable type.", value.ToString(), TypeName(typeid(*object))));
    return false;
}

Value CloneObject(const Value& value) {
    if (const auto* dictionary = value.If<DictionaryPtr>())
        return CloneDictionary(**dictionary);
    if (const auto* list = value.If<ListPtr>())
        return CloneItems(**list);
    if (const auto* array = value.If<ArrayPtr>())
        return CloneItems(**array);
    if (const auto* object = value.If<StorablePtr>()) {
        const StorablePtr copy = StorableRegistry::Create(StorableRegistry::NameOf(**object));
        const DictionaryPtr state = (*object)->ToStorage();
        // The state is cloned first because the original may have handed out nodes it still uses,
        // and the copy would then share them.
        copy->FromStorage(state ? CloneDictionary(*state) : nullptr);
        return copy;
    }
    // Null and the simple kinds hold no nodes, so a plain copy is enough.
    return value;
}

DictionaryPtr CloneDictionary(const Dictionary& dictionary) {
    // This first copy still shares its child nodes with the original; the loop replaces each value
    // with its own clone.
    const auto copy = std::make_shared<Dictionary>(dictionary);
    for (auto& [key, value] : *copy)
        value = CloneObject(value);
    return copy;
}

} // namespace Save
