#pragma once

// What surrounds every track: its two ends, its walls and lid, and the camera's path.
namespace bake {

class Profile;
struct Draft;

/// The plateau and the cliff behind the start.
void beginGround(Profile& ground);

/// The run-out, the cliff and the plateau beyond the finish.
void endGround(Profile& ground);

/// The y that no car gets above.
double skyline(const Draft& draft);

/// Adds the ground's bodies and pictures, the walls, the lid and the camera path.
void addWorld(Draft& draft);

}  // namespace bake
