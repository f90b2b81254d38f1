#pragma once

/// Switches the items of the zone that the player's car is in. The race controller starts each race
/// with a new one. Dormant: the level builder puts no item into any zone.
class ZoneTracker {
public:
    void update(double carX);

private:
    int current = -1;
};
