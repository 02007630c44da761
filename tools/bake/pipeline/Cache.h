#pragma once

#include "bake/pipeline/Bundle.h"

namespace Bake {

/// The key under which to cache whatever depends on exactly these texts.
std::string CacheKey(const std::vector<std::string_view>& inputs);

/// A folder of results by key. An entry never changes and appears whole, so processes can share the folder.
class Cache {
public:
    explicit Cache(std::filesystem::path folder) : _folder(std::move(folder)) {}

    bool Has(const std::string& key) const { return std::filesystem::exists(Path(key)); }
    void Store(const std::string& key, const Output& output) const;
    void Store(const std::string& key, const Bundle& bundle) const;
    Output LoadOutput(const std::string& key) const;
    Bundle LoadBundle(const std::string& key) const;

    /// Where one of the files that the bundle with this key describes is kept.
    std::filesystem::path BundleFile(const std::string& key, std::string_view file) const;

private:
    std::filesystem::path Path(const std::string& key) const { return _folder / key.substr(0, 2) / key; }

    std::filesystem::path _folder;
};

} // namespace Bake
