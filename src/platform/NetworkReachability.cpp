/*
 * Forwards Current and Install to the ServiceSlot of this type, and makes a fixed answer of true
 * the default service.
 */
#include "platform/NetworkReachability.h"

#include "platform/ServiceSlot.h"

NetworkReachability& NetworkReachability::Current() { return ServiceSlot<NetworkReachability>::Get(); }
void NetworkReachability::Install(std::unique_ptr<NetworkReachability> reachability) {
    ServiceSlot<NetworkReachability>::Install(std::move(reachability));
}
std::unique_ptr<NetworkReachability> NetworkReachability::MakeDefault() {
    return std::make_unique<FixedReachability>(true);
}
