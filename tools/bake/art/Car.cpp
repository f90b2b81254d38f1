/*
 * Reads the marked children of a car drawing into pieces, an outline and a fire point, and works
 * out how each piece moves. The constructor takes points through the transform of their child, so
 * they share the units of the car, and it rejects a car whose required marks are wrong. Its
 * complete list of pieces is what jointsOf relies on, since the motion of one piece depends on the
 * others.
 */
#include "bake/art/Car.h"

namespace bake {

namespace {

constexpr double RACE_SCALE = 0.8;
constexpr double GARAGE_SCALE = 1.3;
constexpr double DURATION = 1;  // seconds

constexpr double BOUNCE = 1.8, BOUNCES_A_SECOND = 2;
constexpr double HOVER = 6;
constexpr double ROCK_DEGREES = 0.7;
constexpr double SWAY_DEGREES = 4.5;
constexpr double SWAY_LAG = 0.15;  // of a cycle, behind what the part hangs on
constexpr double WHEEL_TURNS_A_SECOND = 2;

// The first and last key are alike, so that one cycle runs into the next without a jump.
Motion swing(Motion::Channel channel, double from, double to, double cycles, double phase) {
    Motion motion{.ease = Motion::SMOOTH, .phase = phase, .cycles = cycles};
    motion.keys[channel] = {from, to, from};
    return motion;
}

}  // namespace

Car::Car(const Element& element)
    : element(element),
      skin(element.text("q:car")),
      raceScale(element.number("q:race-scale", RACE_SCALE)),
      duration(element.number("q:duration", DURATION)) {
    constexpr std::pair<const char*, Role> ROLES[] = {{"q:body", Role::BODY},
                                                      {"q:art", Role::ART},
                                                      {"q:part", Role::PART},
                                                      {"q:wheel", Role::WHEEL}};
    int fires = 0;
    for (const Element& child : element.children()) {
        child.blame([&] {
            const Matrix place = child.transform();
            for (const auto& [mark, role] : ROLES) {
                if (child.has(mark)) pieces.push_back({role, child, place.apply(Vec2{})});
            }
            if (child.has("q:outline")) {
                for (const Vec2 corner : parsePolygon(child.text("d"))) {
                    outline.push_back(place.apply(corner));
                }
            }
            if (child.has("q:fire")) {
                fire = place.apply(Vec2{child.number("cx", 0), child.number("cy", 0)});
                ++fires;
            }
        });
    }
    if (fires != 1 || std::ranges::count(pieces, Role::BODY, &Piece::role) != 1 ||
        !element.has("q:ground") || element.has("transform") || duration <= 0) {
        throw element.error("a car needs one q:body, one q:fire and a q:ground, and no transform");
    }
}

std::vector<Car::Joint> Car::jointsOf(const Piece& piece) const {
    const auto cycles = [&](double aSecond) {
        // Whole cycles, and at least one, make the loop close: 2 a second over 1.2 seconds is 2.4,
        // which becomes 2.
        return std::max(1.0, std::round(aSecond * duration));
    };
    // A wheel only spins about its own origin; it does not bounce or rock with the rest.
    if (piece.role == Role::WHEEL) {
        Motion spin{.cycles = cycles(WHEEL_TURNS_A_SECOND)};
        spin.keys[Motion::TURN] = {0, 360};
        return {{piece.origin, spin}};
    }

    // A car without wheels moves by 6 units about once a second, in place of 1.8 units twice a
    // second.
    const bool flies = std::ranges::count(pieces, Role::WHEEL, &Piece::role) == 0;
    std::vector<Joint> joints{
        {{},
         swing(Motion::Y, 0, flies ? -HOVER : -BOUNCE, cycles(flies ? 1 : BOUNCES_A_SECOND), 0)},
        {{}, swing(Motion::TURN, -ROCK_DEGREES, ROCK_DEGREES, cycles(1), 0.25)}};
    if (piece.role != Role::PART) return joints;

    double phase = 0.25;
    // The parts form a chain in the order of the drawing, each hanging on the one before. The
    // first gets the phase 0.25 - 0.15 = 0.10 and the second -0.05; the walk ends at the piece
    // itself.
    for (const Piece& link : pieces) {
        if (link.role != Role::PART) continue;
        phase -= SWAY_LAG;
        joints.push_back(
            {link.origin, swing(Motion::TURN, -SWAY_DEGREES, SWAY_DEGREES, cycles(1), phase)});
        if (link.element.node == piece.element.node) break;
    }
    return joints;
}

Matrix Car::garageTransform() const {
    const double scale = element.number("q:garage-scale", GARAGE_SCALE);
    // The constructor insists on q:ground, so its default is not reached here.
    return Matrix::scaling(scale, scale) * Matrix::translation(0, -element.number("q:ground", 0));
}

}  // namespace bake
