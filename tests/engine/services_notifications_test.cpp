/*
 * Drives a RecordingNotifications through channel registration, sending, cancelling and printing.
 * Each test builds its own center and then reads it back through its channel list, its schedule or
 * the printed text.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <string>
#include <vector>

#include "engine/platform/Notifications.h"
#include "engine/platform/NotificationsPrint.h"
#include "engine/platform/NotificationsRecording.h"

using namespace std::chrono_literals;

namespace {

// The description is built from the name, so Channel("one", "One") carries "One things", the text
// the print test expects.
hl::NotificationChannel Channel(const std::string& id, const std::string& name) {
    hl::NotificationChannel channel;
    channel.id = id;
    channel.name = name;
    channel.description = name + " things";
    return channel;
}

const hl::LocalDateTime kNoon = hl::MakeLocalDateTime(2025, 5, 10, 12, 0, 0);

}  // namespace

TEST(ServicesNotifications, RegisteringAKnownIdReplacesItInPlace) {
    hl::RecordingNotifications center;
    center.RegisterChannel(Channel("a", "First"));
    center.RegisterChannel(Channel("b", "Second"));
    // Same id as the first call: the count stays at 2 and "Renamed" takes slot 0 instead of going
    // behind "b".
    center.RegisterChannel(Channel("a", "Renamed"));

    const std::vector<hl::NotificationChannel> channels = center.Channels();
    ASSERT_EQ(channels.size(), 2u);
    EXPECT_EQ(channels[0], Channel("a", "Renamed"));
    EXPECT_EQ(channels[1], Channel("b", "Second"));
}

TEST(ServicesNotifications, ScheduleIsByFireTimeAndIdsAreNotReusedAfterCancel) {
    hl::RecordingNotifications center;
    const int late = center.Send("late", "x", kNoon + 48h, "c");
    const int early = center.Send("early", "x", kNoon + 1h, "c");
    // Shares its fire time with "late" but is sent after it, so equal times must keep the order of
    // sending.
    const int tie = center.Send("tie", "x", kNoon + 48h, "c");
    EXPECT_NE(late, early);

    std::vector<std::string> titles;
    for (const hl::ScheduledNotification& n : center.Scheduled()) {
        titles.push_back(n.title);
    }
    EXPECT_EQ(titles, (std::vector<std::string>{"early", "late", "tie"}));

    center.CancelAll();
    EXPECT_TRUE(center.Scheduled().empty());
    // Ids go on rising after the schedule is emptied, so an id held from before the cancel can't
    // match a new notification.
    EXPECT_GT(center.Send("again", "x", kNoon, "c"), tie);
}

TEST(ServicesNotifications, PrintListsChannelsThenTheScheduleByFireTime) {
    hl::RecordingNotifications center;
    center.RegisterChannel(Channel("one", "One"));
    center.RegisterChannel(Channel("two", "Two"));
    // Sent latest first, so the output shows the sorting; the second time also needs zero padding,
    // 8, 3, 9 becoming 08:03:09.
    center.Send("Later", "see you", hl::MakeLocalDateTime(2025, 6, 9, 12, 0, 0), "one");
    center.Send("Sooner", "hello there", hl::MakeLocalDateTime(2025, 5, 11, 8, 3, 9), "two");

    std::ostringstream out;
    hl::PrintNotifications(out, center);
    EXPECT_EQ(out.str(),
              "channel\tone\tOne\tOne things\n"
              "channel\ttwo\tTwo\tTwo things\n"
              "scheduled\t2025-05-11T08:03:09\ttwo\tSooner\thello there\n"
              "scheduled\t2025-06-09T12:00:00\tone\tLater\tsee you\n");
}
