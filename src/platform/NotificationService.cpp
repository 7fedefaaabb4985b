/*
 * Forwards Current and Install to the ServiceSlot of this type; the default is a
 * LocalNotifications made without a data directory.
 */
#include "platform/NotificationService.h"

#include "platform/LocalNotifications.h"
#include "platform/ServiceSlot.h"

NotificationService& NotificationService::Current() { return ServiceSlot<NotificationService>::Get(); }
void NotificationService::Install(std::unique_ptr<NotificationService> service) {
    ServiceSlot<NotificationService>::Install(std::move(service));
}
std::unique_ptr<NotificationService> NotificationService::MakeDefault() {
    return std::make_unique<LocalNotifications>();
}
