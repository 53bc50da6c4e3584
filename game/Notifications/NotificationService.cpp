/*
 * Turns a strategy into a set of scheduled local notifications. Initialize fills in the strategy
 * for the game and CreateFromStrategy carries it out: first the channel, then the cancelling if
 * asked for, then one notification per day offset. The channel is built anew from the product name
 * whenever it is needed, so its id has to come out the same each time.
 */
#include "Notifications/NotificationService.h"

#include <cctype>
#include <chrono>
#include <vector>

#include "engine/core/Version.h"

namespace huelink {

namespace {

// Lower case by the rules of the process's current locale.
std::string ToLowerCurrentCulture(std::string text) {
    for (char& c : text) {
        // std::tolower is undefined for negative values other than EOF, and a plain char above 127
        // can be negative, hence the cast to unsigned char first.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return text;
}

// Registers the channel unless one with its id is already registered; a
// channel found keeps the name and description it was registered with.
void EnsureChannel(const hl::NotificationChannel& channel) {
    hl::NotificationCenter& center = hl::Notifications();
    for (const hl::NotificationChannel& registered : center.Channels()) {
        if (registered.id == channel.id) {
            return;
        }
    }
    center.RegisterChannel(channel);
}

std::vector<int> DayOffsets(const NotificationStrategyTypes type) {
    switch (type) {
    case NotificationStrategyTypes::SHORT: return {1, 3, 7};
    case NotificationStrategyTypes::LONG: return {3, 7, 30};
    case NotificationStrategyTypes::MIXED: return {1, 3, 7, 14, 30};
    }
    // Reached only by a value outside the enumerators; no offsets means no reminders.
    return {};
}

}  // namespace

void NotificationService::Initialize() {
    NotificationStrategy strategy;
    strategy.Type = NotificationStrategyTypes::MIXED;
    // LoadingManager::Awake plans the reminders again each time it runs; without the cancelling,
    // each run would add five more to those still waiting.
    strategy.CancelExisting = true;
    strategy.Title = "New levels unlocked";
    strategy.Text = "We miss you, come have fun testing the new levels";
    CreateFromStrategy(strategy);
}

// The plan is changed as a whole: a platform that refuses a part of it keeps
// the plan it had.
void NotificationService::CreateFromStrategy(const NotificationStrategy& notificationStrategy) {
    hl::Notifications().ChangeTogether([&notificationStrategy] {
        // CancelAll and CreateNotification ensure the channel as well, since they can be called on
        // their own; here their check finds the id and returns.
        EnsureChannel(GetAndroidChannel());
        if (notificationStrategy.CancelExisting) {
            CancelAll();
        }
        for (const int days : DayOffsets(notificationStrategy.Type)) {
            // Offsets are spans of 24 hours from now. Planned at 18:00 on the 1st of a 31-day
            // month, MIXED gives 18:00 on the 2nd, 4th, 8th, 15th and 31st, if the clock does not
            // shift in between.
            const hl::LocalDateTime sendTime = hl::DeviceClock().Now() + std::chrono::hours(24 * days);
            CreateNotification(notificationStrategy.Title, notificationStrategy.Text, sendTime);
        }
    });
}

void NotificationService::CreateNotification(const std::string& title, const std::string& text,
                                             const hl::LocalDateTime sendTime) {
    const hl::NotificationChannel channel = GetAndroidChannel();
    EnsureChannel(channel);
    hl::Notifications().Send(title, text, sendTime, channel.id);
}

void NotificationService::CancelAll() {
    EnsureChannel(GetAndroidChannel());
    hl::Notifications().CancelAll();
}

hl::NotificationChannel NotificationService::GetAndroidChannel() {
    hl::NotificationChannel channel;
    // EnsureChannel recognises a channel by this id alone. A product named "Demo" gives the id
    // "demochannel" and the name "DemoChannel"; another product name gives another channel.
    channel.id = ToLowerCurrentCulture(hl::ProductName()) + "channel";
    channel.name = std::string(hl::ProductName()) + "Channel";
    channel.description = std::string(hl::ProductName()) + " notifications";
    channel.importance = hl::NotificationImportance::Default;
    channel.canBypassDnd = false;
    channel.canShowBadge = false;
    channel.enableLights = false;
    channel.enableVibration = false;
    channel.vibrationPattern = {};
    channel.lockScreenVisibility = hl::LockScreenVisibility::Private;
    return channel;
}

}  // namespace huelink
