#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Bake {

/// Stores values as bytes in this machine's layout, for the cache. A type takes part through a function
/// `Transfer(archive, value)` that hands its fields to the archive, and so serves for both writing and reading.
class Archive {
public:
    template <typename T>
    static std::string Save(const T& value) {
        Archive archive;
        archive(const_cast<T&>(value)); // Writing changes nothing.
        return std::move(archive._written);
    }

    template <typename T>
    static T Load(std::string_view bytes) {
        Archive archive;
        archive._reading = true;
        archive._unread = bytes;
        T value;
        archive(value);
        return value;
    }

    bool IsReading() const { return _reading; }
    void operator()(auto&... values) { (Field(values), ...); }

private:
    template <typename T>
    void Field(T& value) {
        if constexpr (std::is_trivially_copyable_v<T>) {
            Bytes(&value, sizeof value);
        } else if constexpr (requires { value.resize(0); }) {
            std::size_t size = value.size();
            Field(size);
            if (_reading)
                value.resize(size);
            if constexpr (std::is_trivially_copyable_v<typename T::value_type>) {
                Bytes(value.data(), size * sizeof value[0]);
            } else {
                for (auto& item : value)
                    Field(item);
            }
        } else {
            Transfer(*this, value);
        }
    }

    void Bytes(void* data, std::size_t size) {
        if (!_reading) {
            _written.append(static_cast<const char*>(data), size);
        } else if (_unread.copy(static_cast<char*>(data), size) == size) {
            _unread.remove_prefix(size);
        } else {
            throw std::runtime_error("an entry of the cache is cut short; delete the cache");
        }
    }

    bool _reading = false;
    std::string _written;
    std::string_view _unread;
};

} // namespace Bake
