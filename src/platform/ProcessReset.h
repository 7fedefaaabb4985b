#pragma once

// The one reset point for process-wide state (channels, singletons, random source, clock, stored settings,
// SDK statics). Each holder registers its reset the first time it is used; the test fixture calls Run()
// between tests. Game code never calls Run().
class ProcessReset {
public:
    using Fn = void (*)();
    // Registering the same function again does nothing.
    static void Register(Fn reset);
    // Runs every registered reset, latest registration first. Registrations stay for the next run.
    static void Run();
};
