#pragma once

/// The running App's clocks, in whole milliseconds.
namespace Clock {

/// Since the app started.
double runTimeMs();

/// Since the epoch.
double epochMs();

/// The start of the local day, since the epoch.
double localMidnightMs();

}  // namespace Clock
