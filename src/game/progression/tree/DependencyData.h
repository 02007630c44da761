#pragma once

#include "base/save/SaveValue.h"
#include "game/economy/currencies/Currencies.h"

#include <limits>

namespace Engine::DependencyTree {

using Properties = OrderedMap<std::string, std::string>;

/// What is written about a node of the quest tree: its properties in the description, and its record in the save.
class DependencyData {
public:
    /// As a limit on the achieved children, it stands for their number.
    static constexpr int AllChildrenAchieved = std::numeric_limits<int>::max();

    /// An anonymous node has neither an identifier nor a record.
    DependencyData(std::string identifier, Save::DictionaryPtr persistentState, Properties properties)
        : _identifier(std::move(identifier)), _persistentState(std::move(persistentState)),
          _properties(std::move(properties)) {}

    const std::string& Identifier() const { return _identifier; }
    const Save::DictionaryPtr& PersistentState() const { return _persistentState; }
    const Properties& GetProperties() const { return _properties; }

    /// The override in the record, else the description's value, else nothing.
    std::string GetProperty(std::string_view key) const;

    // A property that is missing or cannot be read gives its default.

    int MinChildrenAchieved() const { return Number("min-children-achieved", AllChildrenAchieved); }
    int MaxChildrenAchieved() const { return Number("max-children-achieved", AllChildrenAchieved); }
    /// Whether a child is achieved only once the one before it is.
    bool OrderedChildren() const { return Flag("ordered-children", false); }
    bool StayAchieved() const { return Flag("stay-achieved", true); }
    /// What progress is divided by for showing, such as 60 for seconds shown as minutes.
    float ValueModifier() const;
    TALMOEngine::Currencies Reward() const;
    std::string SpriteName() const { return GetProperty("sprite"); }

    /// Translation keys: one for all amounts, or a singular and a plural.
    std::string Title() const { return GetProperty("title"); }
    std::string TitleSingular() const { return GetProperty("title-singular"); }
    std::string TitlePlural() const { return GetProperty("title-plural"); }
    bool HasTitle() const { return !(Title() + TitleSingular() + TitlePlural()).empty(); }
    /// Warns of a description that mixes the two kinds, or has half of the pair.
    bool IsQuantityTitle() const;

    /// How many unachieved children are kept by making more from a template, and the numbers that it is filled in with.
    int AutoGenCount() const { return Number("auto-gen-count", 0); }
    std::string AutoGenTemplate() const { return GetProperty("auto-gen-template"); }
    int AutoGenIterationStart() const { return Number("auto-gen-iteration-start", 0); }
    int AutoGenIterationStep() const { return Number("auto-gen-iteration-step", 1); }
    int AutoGenIterationEnd() const { return Number("auto-gen-iteration-end", std::numeric_limits<int>::max()); }

protected:
    ~DependencyData() = default;

    /// The fallback also stands in for a value of another kind.
    template <class T>
    T GetPersistent(std::string_view key, T fallback) const {
        const Save::Value* value = _persistentState ? _persistentState->Find(key) : nullptr;
        return value && value->Is<T>() ? value->As<T>() : fallback;
    }
    /// Without a record it only warns.
    void SetPersistent(std::string_view key, Save::Value value);
    /// Empties the record but for these overrides of properties.
    void ResetRecord(const Properties* overrides);

private:
    int Number(std::string_view key, int fallback) const;
    bool Flag(std::string_view key, bool fallback) const;

    std::string _identifier;
    Save::DictionaryPtr _persistentState;
    Properties _properties;
};

} // namespace Engine::DependencyTree
