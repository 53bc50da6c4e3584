/*
 * Owns the process-wide notification service and wraps a group of changes in begin and commit, or
 * rollback.
 */
#include "engine/platform/Notifications.h"

#include "engine/platform/NotificationsRecording.h"

namespace hl {

namespace {

std::unique_ptr<NotificationCenter>& CurrentCenter() {
    static std::unique_ptr<NotificationCenter> center = std::make_unique<RecordingNotifications>();
    return center;
}

}  // namespace

void NotificationCenter::ChangeTogether(const std::function<void()>& changes) {
    BeginChanges();
    try {
        changes();
    } catch (...) {
        RollbackChanges();
        // The callback's exception is passed on after the rollback, so the caller learns that the
        // group failed.
        throw;
    }
    CommitChanges();
}

NotificationCenter& Notifications() { return *CurrentCenter(); }

void SetNotifications(std::unique_ptr<NotificationCenter> center) {
    // Destroys the previous service, so references from Notifications() end here.
    CurrentCenter() = center ? std::move(center) : std::make_unique<RecordingNotifications>();
}

}  // namespace hl
