#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace CrossPromo {

/// Builds the JSON object that the cross-promotion service is sent: keys in the order added, every plain value as a
/// text.
class ReportGenerator {
public:
    /// The reports' lists are lists of objects.
    using List = std::vector<ReportGenerator>;
    using Value = std::variant<std::string, std::uint64_t, std::shared_ptr<const ReportGenerator>, List>;

    void AddValue(std::string key, std::string value) { Append(std::move(key), std::move(value)); }
    void AddValue(std::string key, std::uint64_t value) { Append(std::move(key), value); }
    void AddDictionary(std::string key, ReportGenerator value) {
        Append(std::move(key), std::make_shared<const ReportGenerator>(std::move(value)));
    }
    void AddList(std::string key, List value) { Append(std::move(key), std::move(value)); }

    /// As `{"id": "12","views": "3"}`. Texts are escaped, so that nothing from outside can change the object's shape.
    std::string GenerateReport() const;

private:
    void Append(std::string key, Value value);

    std::vector<std::pair<std::string, Value>> _entries;
};

} // namespace CrossPromo
