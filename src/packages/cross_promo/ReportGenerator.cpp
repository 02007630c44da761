/*
 * Collects values under unique keys and writes them as one JSON object. GenerateReport passes each
 * value to Render, which calls GenerateReport again for nested objects and list items, so reports
 * may nest to any depth.
 */
#include "packages/cross_promo/ReportGenerator.h"

#include "base/Errors.h"

#include <fmt/format.h>

namespace CrossPromo {
namespace {

std::string Quoted(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\')
            quoted += {'\\', c};
        else if (static_cast<unsigned char>(c) < 0x20)
            quoted += fmt::format("\\u{:04x}", static_cast<unsigned char>(c));
        else
            quoted += c;
    }
    return quoted + '"';
}

std::string Render(const ReportGenerator::Value& value) {
    return std::visit(
        [](const auto& content) -> std::string {
            using T = std::decay_t<decltype(content)>;
            if constexpr (std::same_as<T, std::string>)
                return Quoted(content);
            else if constexpr (std::same_as<T, std::uint64_t>)
                return Quoted(std::to_string(content));
            else if constexpr (std::same_as<T, std::shared_ptr<const ReportGenerator>>)
                return content->GenerateReport();
            else {
                // A length over 1 means that an item follows the bracket and a comma is due; an
                // empty list gives "[]".
                std::string list = "[";
                for (const auto& item : content)
                    list += (list.size() > 1 ? "," : "") + item.GenerateReport();
                return list + "]";
            }
        },
        value);
}

} // namespace

void ReportGenerator::Append(std::string key, Value value) {
    // A repeated key throws before anything is added, so the report stays as it was.
    for (const auto& entry : _entries)
        if (entry.first == key)
            throw ArgumentError(fmt::format("The report has a '{}' already.", key));
    _entries.emplace_back(std::move(key), std::move(value));
}

std::string ReportGenerator::GenerateReport() const {
    std::string report = "{";
    for (const auto& [key, value] : _entries)
        report += (report.size() > 1 ? "," : "") + Quoted(key) + ": " + Render(value);
    return report + "}";
}

} // namespace CrossPromo
