#pragma once

// Registers the component types of src/services (ad policy and adapter, analytics, notifications, the
// connectivity gate, the developer panel, the publisher's hooks). Safe to call again.
void RegisterServicesComponents();
