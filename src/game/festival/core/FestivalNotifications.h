#pragma once

#include "framework/localization/LocalizedString.h"
#include "game/festival/core/IFestivalNotification.h"
#include "game/social/notifications/NotificationData.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace KVBFestivalSystem {

/// The numbers under which the device knows a festival's notifications and their channels.
namespace NotificationNumbers {
inline constexpr int FestivalId = static_cast<int>(KVBEnums::NotificationId::Festival);
inline constexpr int GeneralChannel = static_cast<int>(KVBEnums::NotificationChannelId::General);
inline constexpr int ProfitChannel = static_cast<int>(KVBEnums::NotificationChannelId::Profit);
} // namespace NotificationNumbers

/// Makes the notification service's record: (id, channel, delay in whole seconds, text).
using CreateFestivalNotification = std::function<std::shared_ptr<const IFestivalNotification>(
    int id, int channel, int seconds, std::string description)>;

/// Turns translation keys into the values that make a notification's text.
template <class T>
class ILocalizer {
public:
    virtual ~ILocalizer() = default;
    virtual std::string Translate(const std::string& key, const std::vector<T>& args) const = 0;
    virtual T TranslateArg(const std::string& key) const = 0;
    virtual T TranslateArg(std::int64_t value) const = 0;
    virtual T TranslateArg(const std::string& pluralKey, std::int64_t count, const std::vector<T>& args) const = 0;
};

using FestivalLocalizer = ILocalizer<KVB::Translation::LocalizedString>;
using FestivalNotifications = std::vector<std::shared_ptr<const IFestivalNotification>>;

/// The director, a festival and a phase each tell which notifications they want.
class IHaveFestivalNotifications {
public:
    virtual ~IHaveFestivalNotifications() = default;
    virtual FestivalNotifications GetNotifications(const CreateFestivalNotification& create,
                                                   const FestivalLocalizer& localizer) const = 0;
};

} // namespace KVBFestivalSystem
