#pragma once

#include "base/OrderedMap.h"

namespace KVB::Translation {

/// The texts of one language, by key. See docs/content.md for how they are written; what is wrong is logged.
class Translations {
public:
    /// From the content: all the files of the folder of that name, or else the one text file.
    static Translations Load(const std::string& name);
    /// Adds the lines of a text; `name` is for the log.
    void Read(std::string_view text, std::string_view name);

    /// Both are null when there is none.
    const std::string* Find(std::string_view key) const { return _texts.Find(key); }
    const std::string* FindPlural(std::string_view key, std::int64_t count) const;
    const OrderedMap<std::string, std::string>& All() const { return _texts; }

private:
    OrderedMap<std::string, std::string> _texts;
};

} // namespace KVB::Translation
