/*
 * Merges two TOML files into one flat map of dotted keys, from which addresses and other texts are
 * looked up. The content's file is read first and declares the keys; the data folder's may then
 * only replace their values. Problems in either file are logged rather than thrown, so a setting
 * that was left out shows itself only when it is looked up.
 */
#include "platform/Settings.h"

#include "base/Log.h"
#include "platform/Services.h"

#include <toml++/toml.h>

#include <algorithm>
#include <array>

namespace Platform {
namespace {

constexpr std::string_view FileName = "settings.toml";

/// Settings without which a part of the game cannot start, so that an empty override keeps what is shipped.
constexpr std::array NeverEmpty{std::string_view("analytics.table_prefix")};

// Joins the names of nested tables with dots: `privacy_policy` under `[links]` is visited as
// "links.privacy_policy". An array counts as a leaf.
template <class Visitor>
void ForEachLeaf(const toml::table& table, const std::string& prefix, const Visitor& visit) {
    for (const auto& [name, node] : table) {
        const std::string key = prefix + std::string(name.str());
        if (node.is_table())
            ForEachLeaf(*node.as_table(), key + '.', visit);
        else
            visit(key, node);
    }
}

} // namespace

Settings::Settings() {
    Files& files = Get<Files>();
    Read(files.ContentFolder() / FileName, true);
    if (files.Exists(files.DataFolder() / FileName))
        Read(files.DataFolder() / FileName, false);
}

const std::string& Settings::operator[](std::string_view key) const {
    const auto found = _values.find(key);
    if (found == _values.end())
        throw KeyNotFoundError(fmt::format("There is no setting '{}'.", key));
    return found->second;
}

std::string Settings::Address(std::string_view key, std::string_view page) const {
    const std::string base = Endpoint(key);
    if (base.empty())
        return {};
    // An empty page still gets the slash, so "host" becomes an address that ends in "host/".
    return fmt::format("{}{}{}", base, base.ends_with('/') ? "" : "/", page);
}

std::string Settings::Endpoint(std::string_view key) const {
    const std::string& address = (*this)[key];
    if (address.empty() || address.find("://") != std::string::npos)
        return address;
    return "https://" + address;
}

void Settings::Read(const Path& file, bool declaresKeys) {
    const auto report = [&](const toml::source_region& where, std::string_view problem) {
        Log::Error("{}:{}: {}", file.string(), where.begin.line, problem);
    };
    const auto isRefusedEmpty = [&](const std::string& key, const std::string& value) {
        return value.empty() && !declaresKeys && std::ranges::find(NeverEmpty, key) != NeverEmpty.end();
    };
    try {
        // The whole file is parsed before the first visit, so a syntax error leaves the map
        // untouched. The text check must come before the one for emptiness, which dereferences
        // `as_string()`. A content value that is not a text is never stored, so an override of it
        // is reported as unknown.
        ForEachLeaf(toml::parse(Get<Files>().Read(file)), "", [&](const std::string& key, const toml::node& node) {
            if (!declaresKeys && !_values.contains(key))
                report(node.source(), fmt::format("there is no setting '{}'", key));
            else if (!node.is_string())
                report(node.source(), fmt::format("'{}' must be a text in quotes", key));
            else if (isRefusedEmpty(key, node.as_string()->get()))
                Log::Warning("{}:{}: '{}' must not be empty, so it stays \"{}\"", file.string(),
                             node.source().begin.line, key, _values[key]);
            else
                _values[key] = node.as_string()->get();
        });
    } catch (const toml::parse_error& error) {
        report(error.source(), error.description());
    } catch (const FileError& error) {
        Log::Error(error.what());
    }
}

} // namespace Platform
