#pragma once

#include "platform/Files.h"

#include <map>

namespace Platform {

/// The addresses, tokens and identifiers of an installation: the content's `settings.toml`, overridden by a file of
/// that name in the data folder. Whatever is wrong in either is logged with its file and line, and left out; so is an
/// empty override of a setting that the game cannot start without.
class Settings {
public:
    Settings();

    /// `key` is dotted, as in "links.privacy_policy". Throws for a key that the content's file does not declare.
    const std::string& operator[](std::string_view key) const;
    /// The address of a page of the service at `key`, over HTTPS unless the setting names a scheme. Empty while the
    /// service has no address, and then nothing is to be sent.
    std::string Address(std::string_view key, std::string_view page = {}) const;
    /// The address at `key` as it stands, over HTTPS unless it names a scheme: for a service whose requests all go to
    /// one address, path and all. Empty while the service has no address.
    std::string Endpoint(std::string_view key) const;

private:
    void Read(const Path& file, bool declaresKeys);

    std::map<std::string, std::string, std::less<>> _values;
};

} // namespace Platform
