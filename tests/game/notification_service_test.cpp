/*
 * Checks the reminders the game schedules, by running the notification service against a recording
 * notification centre and a clock the tests control. The fixture installs both as the current
 * services and keeps plain pointers to them, so a test can act through the service's static calls
 * and then read back channels, scheduled reminders and the order of calls. The cases cover
 * registering the channel, cancelling what was pending, the days each strategy uses and when the
 * clock is read.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "Notifications/NotificationService.h"
#include "Notifications/NotificationStrategy.h"
#include "engine/platform/ClockFake.h"
#include "engine/platform/NotificationsRecording.h"
#include "engine/services_fresh.h"

using namespace huelink;

using namespace std::chrono_literals;
using hl::NotificationCall;

namespace {

const hl::LocalDateTime kLaunch = hl::MakeLocalDateTime(2025, 4, 1, 9, 30, 0);
const char* const kTitle = "New levels unlocked";
const char* const kText = "We miss you, come have fun testing the new levels";

// A clock that moves on one second each time it is read.
class TickingClock final : public hl::Clock {
public:
    explicit TickingClock(const hl::LocalDateTime start) : _next(start) {}

    // Returns the time before the step, so the first read gives the start itself and the second
    // one second more.
    hl::LocalDateTime Now() const override {
        const hl::LocalDateTime now = _next;
        _next += 1s;
        return now;
    }

private:
    mutable hl::LocalDateTime _next;
};

class NotificationServiceTest : public test::FreshServices {
protected:
    void SetUp() override {
        auto center = std::make_unique<hl::RecordingNotifications>();
        // The pointer is taken before the move empties the unique_ptr. Ownership then passes on,
        // so the pointer is good only while this recorder stays installed.
        _center = center.get();
        hl::SetNotifications(std::move(center));
        auto clock = std::make_unique<hl::FakeClock>(kLaunch);
        _clock = clock.get();
        hl::SetDeviceClock(std::move(clock));
    }

    // Keeps the order in which the recorder lists the reminders; the tests compare whole lists, so
    // order and count both matter.
    std::vector<hl::LocalDateTime> FireTimes() const {
        std::vector<hl::LocalDateTime> times;
        for (const hl::ScheduledNotification& n : _center->Scheduled()) {
            times.push_back(n.fireTime);
        }
        return times;
    }

    // A day counts as 24 hours, so the time of day stays: from 1 April 9:30, days 1 and 3 give 2
    // and 4 April at 9:30.
    static std::vector<hl::LocalDateTime> DaysAfter(const hl::LocalDateTime from, const std::vector<int>& days) {
        std::vector<hl::LocalDateTime> times;
        times.reserve(days.size());
        for (const int d : days) {
            times.push_back(from + std::chrono::hours(24 * d));
        }
        return times;
    }

    static hl::NotificationChannel GameChannel() {
        hl::NotificationChannel channel;
        channel.id = "huelinkchannel";
        channel.name = "HuelinkChannel";
        channel.description = "Huelink notifications";
        return channel;
    }

    hl::RecordingNotifications* _center = nullptr;
    hl::FakeClock* _clock = nullptr;
};

}  // namespace

TEST_F(NotificationServiceTest, InitializeRegistersTheChannelCancelsThenSendsFiveReminders) {
    NotificationService::Initialize();

    const std::vector<hl::NotificationChannel> channels = _center->Channels();
    ASSERT_EQ(channels.size(), 1u);
    const hl::NotificationChannel& channel = channels[0];
    EXPECT_EQ(channel.id, "huelinkchannel");
    EXPECT_EQ(channel.name, "HuelinkChannel");
    EXPECT_EQ(channel.description, "Huelink notifications");
    EXPECT_EQ(channel.importance, hl::NotificationImportance::Default);
    EXPECT_EQ(channel.lockScreenVisibility, hl::LockScreenVisibility::Private);
    EXPECT_FALSE(channel.canBypassDnd || channel.canShowBadge || channel.enableLights || channel.enableVibration);
    EXPECT_TRUE(channel.vibrationPattern.empty());

    // From the launch on 1 April these are 2, 4, 8 and 15 April and 1 May, each at 9:30.
    EXPECT_EQ(FireTimes(), DaysAfter(kLaunch, {1, 3, 7, 14, 30}));
    for (const hl::ScheduledNotification& n : _center->Scheduled()) {
        EXPECT_EQ(n.title, kTitle);
        EXPECT_EQ(n.text, kText);
        EXPECT_EQ(n.channelId, "huelinkchannel");
    }
}

TEST_F(NotificationServiceTest, EveryOperationChecksTheChannelFirstAndRegistersItOnceBeforeTheCancel) {
    NotificationService::Initialize();

    std::vector<NotificationCall> expected = {
        NotificationCall::Channels, NotificationCall::RegisterChannel,  // ensure
        NotificationCall::Channels, NotificationCall::CancelAll,        // CancelAll
    };
    // Each of the five reminders looks at the channels again before it is sent, which brings the
    // whole log to 4 + 10 = 14 calls.
    for (int i = 0; i < 5; ++i) {
        expected.push_back(NotificationCall::Channels);
        expected.push_back(NotificationCall::Send);
    }
    EXPECT_EQ(_center->Calls(), expected);
}

TEST_F(NotificationServiceTest, AChannelRegisteredEarlierIsKeptAsItIs) {
    hl::NotificationChannel earlier = GameChannel();
    earlier.name = "Name from an earlier run";
    earlier.importance = hl::NotificationImportance::High;
    _center->RegisterChannel(earlier);
    // Drops the test's own registration from the log; the loop below would otherwise trip over it.
    _center->ClearCalls();

    NotificationService::Initialize();

    for (const NotificationCall call : _center->Calls()) {
        EXPECT_NE(call, NotificationCall::RegisterChannel);
    }
    const std::vector<hl::NotificationChannel> channels = _center->Channels();
    ASSERT_EQ(channels.size(), 1u);
    EXPECT_EQ(channels[0], earlier);
}

TEST_F(NotificationServiceTest, ChannelIdsCompareWithCase) {
    hl::NotificationChannel other = GameChannel();
    // Differs from the service's id in case alone. A comparison that ignored case would take it
    // for the service's channel and register no second one.
    other.id = "HuelinkChannel";
    _center->RegisterChannel(other);

    NotificationService::CancelAll();

    const std::vector<hl::NotificationChannel> channels = _center->Channels();
    ASSERT_EQ(channels.size(), 2u);
    EXPECT_EQ(channels[1].id, "huelinkchannel");
}

TEST_F(NotificationServiceTest, TwoLoadsAMinuteApartLeaveFiveTimedFromTheSecond) {
    NotificationService::Initialize();
    // The second load cancels the first five, so five remain and not ten, counted from 9:31.
    _clock->Advance(60s);
    NotificationService::Initialize();

    EXPECT_EQ(FireTimes(), DaysAfter(kLaunch + 60s, {1, 3, 7, 14, 30}));
}

TEST_F(NotificationServiceTest, ALoadWithinADayReplacesTheEarlierOneDayReminder) {
    NotificationService::Initialize();
    // The second load comes at 5:30 on 2 April, four hours before the first load's one-day
    // reminder was due. That reminder is replaced by one at 5:30 on 3 April.
    _clock->Advance(20h);
    NotificationService::Initialize();

    const std::vector<hl::LocalDateTime> times = FireTimes();
    ASSERT_EQ(times.size(), 5u);
    EXPECT_EQ(times[0], kLaunch + 20h + 24h);
    for (const hl::LocalDateTime t : times) {
        EXPECT_NE(t, kLaunch + 24h);
    }
}

TEST_F(NotificationServiceTest, EachStrategyTypeSendsItsDaysAfterCancellingWhatWasPending) {
    struct Case {
        int type;
        std::vector<int> days;
    };
    const Case cases[] = {
        {0, {1, 3, 7}},          // SHORT
        {1, {3, 7, 30}},         // LONG
        {2, {1, 3, 7, 14, 30}},  // MIXED
        {3, {}},                 // no such plan
        {-1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        hl::SetNotifications(nullptr);
        // Each case starts with a new recorder, and _center must follow it because FireTimes()
        // reads through that pointer.
        auto center = std::make_unique<hl::RecordingNotifications>();
        _center = center.get();
        hl::SetNotifications(std::move(center));
        // Left in place this would be an extra fire time two hours after launch. The types without
        // a plan expect an empty list, so they too must cancel it although they send nothing.
        _center->Send("pending", "from before", kLaunch + 2h, "huelinkchannel");

        NotificationStrategy strategy;
        strategy.Type = static_cast<NotificationStrategyTypes>(c.type);
        strategy.Title = "T";
        strategy.Text = "X";
        NotificationService::CreateFromStrategy(strategy);

        ASSERT_EQ(_center->Channels().size(), 1u);
        EXPECT_EQ(_center->Channels()[0].id, "huelinkchannel");
        EXPECT_EQ(FireTimes(), DaysAfter(kLaunch, c.days));
        for (const hl::ScheduledNotification& n : _center->Scheduled()) {
            EXPECT_EQ(n.title, "T");
            EXPECT_EQ(n.text, "X");
        }
    }
}

TEST_F(NotificationServiceTest, ANewStrategyCancelsByDefaultAndKeepsPendingOnesWhenAsked) {
    EXPECT_TRUE(NotificationStrategy().CancelExisting);

    _center->Send("pending", "from before", kLaunch + 2h, "huelinkchannel");
    NotificationStrategy strategy;
    strategy.Type = NotificationStrategyTypes::SHORT;
    // With cancelling off, the pending reminder at 2 hours stays ahead of the new ones at 1, 3 and
    // 7 days, that is 24, 72 and 168 hours.
    strategy.CancelExisting = false;
    NotificationService::CreateFromStrategy(strategy);

    EXPECT_EQ(FireTimes(),
              (std::vector<hl::LocalDateTime>{kLaunch + 2h, kLaunch + 24h, kLaunch + 72h, kLaunch + 168h}));
    for (const NotificationCall call : _center->Calls()) {
        EXPECT_NE(call, NotificationCall::CancelAll);
    }
}

TEST_F(NotificationServiceTest, TheTimeIsReadAnewForEachReminder) {
    hl::SetDeviceClock(std::make_unique<TickingClock>(kLaunch));
    NotificationStrategy strategy;
    strategy.Type = NotificationStrategyTypes::LONG;
    // The reads give launch, launch + 1s and launch + 2s, added to 3, 7 and 30 days. A single read
    // shared by the three would lose the extra seconds, and a read before the first reminder would
    // shift them.
    NotificationService::CreateFromStrategy(strategy);

    EXPECT_EQ(FireTimes(), (std::vector<hl::LocalDateTime>{kLaunch + 72h, kLaunch + 1s + 168h, kLaunch + 2s + 720h}));
}

TEST_F(NotificationServiceTest, CreateNotificationEnsuresTheChannelAndSendsAtTheGivenTime) {
    const hl::LocalDateTime when = hl::MakeLocalDateTime(2025, 12, 24, 18, 0, 0);
    NotificationService::CreateNotification("Title", "Text", when);

    // One look at the channels and one registration come before the send; a single notification
    // cancels nothing.
    EXPECT_EQ(_center->Calls(),
              (std::vector<NotificationCall>{NotificationCall::Channels, NotificationCall::RegisterChannel,
                                             NotificationCall::Send}));
    const std::vector<hl::ScheduledNotification> scheduled = _center->Scheduled();
    ASSERT_EQ(scheduled.size(), 1u);
    EXPECT_EQ(scheduled[0].fireTime, when);
    EXPECT_EQ(scheduled[0].channelId, "huelinkchannel");
}
