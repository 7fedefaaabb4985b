#pragma once

// Marks a module that the SDK start-up creates.
class IVMainInit {
public:
    virtual ~IVMainInit() = default;
};
