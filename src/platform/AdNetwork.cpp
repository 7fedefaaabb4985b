/*
 * Keeps the ad network in use in a ServiceSlot, with LocalAdNetwork as the default and Install to
 * put another in its place.
 */
#include "platform/AdNetwork.h"

#include "platform/LocalAdNetwork.h"
#include "platform/ServiceSlot.h"

AdNetwork& AdNetwork::Current() { return ServiceSlot<AdNetwork>::Get(); }
void AdNetwork::Install(std::unique_ptr<AdNetwork> network) { ServiceSlot<AdNetwork>::Install(std::move(network)); }
std::unique_ptr<AdNetwork> AdNetwork::MakeDefault() { return std::make_unique<LocalAdNetwork>(); }
