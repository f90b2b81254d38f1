#pragma once

namespace bake {

class Profile;
class Statement;

/// Rounds off a level edge and falls steeply to a floor that is `depth` lower.
void addCliff(Profile& ground, double depth);

/// A pit of the statement's `depth`, whose far rim is `rise` higher than its near one. A car can
/// drive out of it unless it is `sheer`.
void addPit(Profile& ground, Statement& statement, double width, bool sheer);

}  // namespace bake
