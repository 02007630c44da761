/*
 * Splits a reply's token list, announces it as a whole, then adds the tokens not seen before to
 * the stored list and announces those one by one. The list is shared with the Player storage, so
 * adding to it changes what will be saved. Both events are created on first use, so listeners may
 * subscribe at any time.
 */
#include "game/online/QuillonServerEventHandler.h"

#include "base/Immortal.h"
#include "base/save/StorableRegistry.h"
#include "base/text/Text.h"
#include "framework/storage/Storage.h"

namespace TALMOEngine::QuillonServerEventHandler {
namespace {

const Save::StorableRegistry::Entry<StorableStringList>
    registration("TALMOEngine.QuillonServerEventHandler+StorableStringList");

} // namespace

Event<const std::vector<std::string>&, const std::optional<std::string>&>& RecievedEventTokens() {
    static Immortal<std::remove_reference_t<decltype(RecievedEventTokens())>> event;
    return *event;
}

Event<const std::string&>& RecievedNewNonRegisteredEventToken() {
    static Immortal<Event<const std::string&>> event;
    return *event;
}

void HandleQuillonTokens(std::string_view tokens, const std::optional<std::string>& registeredToken) {
    const std::vector<std::string_view> parts = Text::Split(tokens, ',');
    std::vector<std::string> others(parts.begin(), parts.end());
    // Without a registered token this removes nothing, as no string equals an empty optional.
    std::erase(others, registeredToken);
    RecievedEventTokens()(others, registeredToken);

    const std::shared_ptr<StorableStringList> seen = QuillonTokensSeen();
    // The set also takes in the tokens of this reply, so one that is sent twice is stored and
    // announced once.
    std::unordered_set<std::string> known(seen->begin(), seen->end());
    for (const std::string_view part : parts) {
        if (part.empty()) {
            Log::Warning("Quillon server sent empty 'adjust_tokens'");
        } else if (const auto [token, isNew] = known.emplace(part); isNew) {
            seen->push_back(*token);
            if (!registeredToken)
                Log::Error("Quillon server did not send a value for key 'adjust_registered_token'.");
            // If nothing is stored and "a,b" arrives with "a" registered, both are stored and only
            // "b" is announced. Without a registered token the outcome is the same, as "a" makes
            // the list one long and "b" two.
            if (registeredToken ? *token != *registeredToken : seen->size() > 1)
                RecievedNewNonRegisteredEventToken()(*token);
        }
    }
}

std::shared_ptr<StorableStringList> QuillonTokensSeen() {
    using namespace TALMO::Storage;
    Save::Value& stored = (*Storage::Get(StorageLifecycle::Player)->GetDictionary(ClassStorageKey))[QuillonTokenKey];
    // A missing value or one of another type is replaced by an empty list, so the result is never
    // null.
    if (!stored.IfStorable<StorableStringList>())
        stored = std::make_shared<StorableStringList>();
    return stored.IfStorable<StorableStringList>();
}

} // namespace TALMOEngine::QuillonServerEventHandler
