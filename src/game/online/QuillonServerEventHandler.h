#pragma once

#include "base/Event.h"
#include "base/save/StorableContainers.h"

/// The game server marks notable players with tokens. This remembers those received, and announces each new one.
namespace TALMOEngine::QuillonServerEventHandler {

inline constexpr std::string_view ClassStorageKey = "quillonserverEventStorage";
inline constexpr std::string_view QuillonTokenKey = "adjust_key";

struct StorableStringList final : Save::StorableList<std::string> {};

/// For every reply: its tokens but for the registered one, and that one.
Event<const std::vector<std::string>&, const std::optional<std::string>&>& RecievedEventTokens();
Event<const std::string&>& RecievedNewNonRegisteredEventToken();

/// `tokens` are separated by commas. Without a registered token, the first one ever seen stands in for it.
void HandleQuillonTokens(std::string_view tokens, const std::optional<std::string>& registeredToken);
/// The list itself, in the Player storage.
std::shared_ptr<StorableStringList> QuillonTokensSeen();

} // namespace TALMOEngine::QuillonServerEventHandler
