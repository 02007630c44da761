#include "base/save/SaveCodec.h"

#include "base/TypeName.h"
#include "base/save/StorableRegistry.h"
#include "base/save/Tags.h"
#include "base/text/Base64.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>

namespace Save {
namespace {

static_assert(std::endian::native == std::endian::little);

constexpr std::string_view ModuleQualification = ", Calvoria";

class Encoder {
public:
    explicit Encoder(Storables storables) : _storables(storables) {}

    std::string Finish() { return std::move(_bytes); }

    void Write(const Value& value) {
        try {
            if (++_depth > Tags::MaxDepth)
                throw FormatError("The tree is nested too deeply.");
            std::visit([this](const auto& contents) { WriteContents(contents); }, value.Contents());
            --_depth;
        } catch (const CaughtException&) {
            throw;
        } catch (const std::exception&) {
            std::throw_with_nested(
                CaughtException(fmt::format("SerializeObject exception of object of type {}", value.KindName())));
        }
    }

private:
    void WriteLength(std::size_t length) {
        for (; length >= 0x80; length >>= 7)
            _bytes += static_cast<char>(length | 0x80);
        _bytes += static_cast<char>(length);
    }

    template <class T>
    void WriteBits(T value) {
        auto bytes = std::bit_cast<std::array<char, sizeof(T)>>(value);
        std::ranges::reverse(bytes);
        _bytes.append(bytes.data(), bytes.size());
    }

    void WriteItems(char tag, const std::vector<Value>& items) {
        _bytes += tag;
        WriteLength(items.size());
        for (const Value& item : items)
            Write(item);
    }

    template <class T>
    requires(Tags::Of<T> != 0) void WriteContents(T value) {
        _bytes += Tags::Of<T>;
        WriteBits(value);
    }
    void WriteContents(std::monostate) { _bytes += Tags::Null; }
    void WriteContents(bool value) { _bytes += value ? Tags::True : Tags::False; }
    void WriteContents(const ListPtr& list) { WriteItems(Tags::List, *list); }
    void WriteContents(const ArrayPtr& array) { WriteItems(Tags::Array, *array); }

    void WriteContents(Decimal value) {
        _bytes += Tags::Decimal;
        for (const std::uint32_t word : value.ToWords())
            WriteBits(word);
    }

    void WriteContents(const std::string& text) {
        if (const std::size_t* index = _texts.Find(text)) {
            _bytes += Tags::KnownText;
            return WriteLength(*index);
        }
        _texts.Add(text, _texts.size());
        _bytes += Tags::NewText;
        WriteLength(text.size());
        _bytes += text;
    }

    void WriteContents(const DictionaryPtr& dictionary) {
        _bytes += Tags::Dictionary;
        WriteLength(dictionary->size());
        for (const auto& [key, value] : *dictionary) {
            WriteContents(key);
            Write(value);
        }
    }

    void WriteContents(const StorablePtr& object) {
        const std::string& name = StorableRegistry::NameOf(*object);
        const std::string qualified = name + std::string(ModuleQualification);
        if (_storables == Storables::Refuse)
            throw FormatError(fmt::format("Can't serialize object {} of type {} because it is not a storable type.",
                                          name, qualified));
        _bytes += Tags::Storable;
        WriteContents(qualified);
        Write(object->ToStorage());
    }

    Storables _storables;
    std::string _bytes;
    OrderedMap<std::string, std::size_t> _texts;
    int _depth = 0;
};

template <class Items>
Value CloneItems(const Items& items) {
    const auto copy = std::make_shared<Items>();
    for (const Value& item : items)
        copy->push_back(CloneObject(item));
    return copy;
}

} // namespace

std::string SerializeObject(const Value& value, Storables storables) {
    Encoder encoder(storables);
    encoder.Write(value);
    return encoder.Finish();
}

std::string DictToString(const DictionaryPtr& dictionary) {
    return Base64::Encode(SerializeObject(dictionary));
}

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
        copy->FromStorage(state ? CloneDictionary(*state) : nullptr);
        return copy;
    }
    return value;
}

DictionaryPtr CloneDictionary(const Dictionary& dictionary) {
    const auto copy = std::make_shared<Dictionary>(dictionary);
    for (auto& [key, value] : *copy)
        value = CloneObject(value);
    return copy;
}

} // namespace Save
