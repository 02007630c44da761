/*
 * Loads the preferences once, keeps them in memory and writes them back whole when they have
 * changed.
 */
#include "platform/Preferences.h"

#include "base/Log.h"
#include "base/save/SaveCodec.h"
#include "platform/Files.h"
#include "platform/Services.h"

namespace Platform {
namespace {

Path PreferencesFile() {
    return Get<Files>().DataFolder() / "preferences.dat";
}

} // namespace

Preferences::Preferences() {
    Files& files = Platform::Get<Files>();
    try {
        // A missing file or a failed read leaves the empty dictionary that _values starts with.
        if (files.Exists(PreferencesFile()))
            _values = Save::DeserializeObject(files.Read(PreferencesFile()), Save::Storables::Refuse)
                          .As<Save::DictionaryPtr>();
    } catch (const Error& error) {
        Log::Warning("Unable to read the preferences: {}", error.what());
    }
}

void Preferences::Clear() {
    _values->Clear();
    _hasChanged = true;
}

void Preferences::Flush() {
    // The flag is cleared before the write, so a failed write is not repeated at every flush;
    // _hasFailed remembers it instead.
    if (!std::exchange(_hasChanged, false))
        return;
    try {
        // Each call returns a new path, so the suffix changes only the temporary name,
        // preferences.dat_temp in the same folder.
        Platform::Get<Files>().Replace(PreferencesFile(), PreferencesFile() += "_temp", Save::SerializeObject(_values));
        _hasFailed = false;
    } catch (const Error& error) {
        _hasFailed = true;
        Log::Error("Unable to save the preferences: {}", error.what());
    }
}

void Preferences::FlushForTheLastTime() {
    _hasChanged |= _hasFailed;
    Flush();
}

} // namespace Platform
