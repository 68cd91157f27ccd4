#pragma once
// Interfaces that a higher module registers at start-up for a lower one to call. One
// that nobody registered is a wiring fault: it stops a debug build at once and is
// reported in a release build, never passed over in silence.

// Reports the missing interface `name` (assertion, or an error report in release).
void Interface_ReportMissing(const char* name);

// The registered interface, or nullptr after reporting that it is missing.
template <typename T> T* Interface_Require(T* registered, const char* name)
{
    if (!registered)
        Interface_ReportMissing(name);
    return registered;
}
