#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/geometry/Vec2.h"

// The kinds of record in a level file. Positions are world units with y down, and angles are
// degrees, clockwise, as in the file. Vertices are relative to the record's position.

/// What every record has: its centre, or the origin of its vertices.
struct PointRecord {
    double x = 0;
    double y = 0;

    Vec2 position() const { return {x, y}; }
};

/// A box around the record's position.
struct BoxRecord : PointRecord {
    double width = 0;
    double height = 0;
    double rotation = 0;
};

/// "PlayerWP".
struct PlayerStartRecord : PointRecord {};

/// "BotWP".
struct BotStartRecord : PointRecord {
    std::vector<std::string> ids;  ///< The bots that may start here.
};

/// A ground path: a surface line from left to right with solid ground below it.
struct GroundRecord : PointRecord {
    std::vector<Vec2> vertices;
    double thick = 128;
    double direction = 0;
    bool directed = false;  ///< The thickness runs along `direction` instead of the normals.
    bool physic = false;
    bool customMaterial = false;
    double dyFriction = 0;
    double stFriction = 0;
    bool shape = false;  ///< The area below the line is filled.
    bool line = false;
    int lineId = 0;
    bool camera = false;
    double cameraOffsetY = 0;
};

/// A plank: a strip of thickness `shapeH` along a line.
struct PlankRecord : PointRecord {
    std::vector<Vec2> vertices;
    double rotation = 0;
    bool graphic = false;
    bool physic = false;
    double density = 1;
    bool isStatic = false;
    double shapeH = 0;
    int type = 0;
    int id = -1;
    int action = 0;
};

/// A landscape shape: a textured polygon on one of five depths.
struct LandscapeRecord : PointRecord {
    std::vector<Vec2> vertices;
    int layer = 0;
    int id = -1;
    bool physic = false;
};

/// "ZoneEnter".
struct ZoneEnterRecord : PointRecord {};

/// "BoostZone", "JumpZone", "BrakeZone" and "TiltZone", which steer the bots.
struct BotZoneRecord : BoxRecord {
    enum class Kind { Boost, Jump, Brake, Tilt };

    Kind kind = Kind::Boost;
    std::optional<std::vector<int>> cars;  ///< Skin ids; absent for every car.
    double chance = 0;
    double backChance = 0;
    double frontChance = 0;
};

/// "FinishZone".
struct FinishRecord : BoxRecord {
    double delay = 0;
};

/// "CoinE".
struct CoinRecord : PointRecord {
    int type = 0;
};

/// "TntE" and "Barrel".
struct TntRecord : BoxRecord {
    enum class Kind { Crate, Barrel };

    Kind kind = Kind::Crate;
    std::optional<double> delay;
    int type = 0;
};

/// "ShopE".
struct ShopRecord : PointRecord {
    int type = 0;
};

/// "CactusE", "MarsDestE", "IceDestE", "BirdsE" and "Hand".
struct DestroyedRecord : BoxRecord {
    enum class Kind { Cactus, Mars, Ice, Birds, Hand };

    Kind kind = Kind::Cactus;
    int type = 0;
};

/// "HayE" and "GBarrel".
struct OnceCollideRecord : BoxRecord {
    enum class Kind { Hay, GarbageBarrel };

    Kind kind = Kind::Hay;
    int type = 0;
};

/// "JointE".
struct JointRecord : PointRecord {
    static constexpr int PIVOT = 0, DISTANCE = 1, WELD = 2, MOTOR = 3;

    int type = PIVOT;
    int id = 0;  ///< Pairs the two ends of a distance joint.
    double speed = 0;
    int toggleId = -1;
};

/// "ToggleE".
struct ToggleRecord : BoxRecord {
    int id = 0;
    std::optional<int> hint;
    bool off = false;
    bool bot = false;
};

/// "CameraZoneE".
struct CameraZoneRecord : BoxRecord {
    int id = 0;
};

/// "ItemBox".
struct ItemBoxRecord : BoxRecord {
    bool bot = true;
    std::string probably;  ///< Weights by item id, separated by commas.
};

/// "BombE".
struct BombRecord : PointRecord {
    double rotation = 0;
};

/// Where and how large a picture is: by both scales, or else by its size.
struct TransformRecord : PointRecord {
    double rotation = 0;
    std::optional<double> scaleX, scaleY, width, height;
};

/// A picture or a flipbook, whose class name is its texture's name.
struct DecorRecord : TransformRecord {
    std::string name;
    int id = -1;
    bool front = false;
};

/// A record of no known kind.
struct UnknownRecord {};

using LevelRecord =
    std::variant<UnknownRecord, PlayerStartRecord, BotStartRecord, GroundRecord, PlankRecord,
                 LandscapeRecord, ZoneEnterRecord, BotZoneRecord, FinishRecord, CoinRecord,
                 TntRecord, ShopRecord, DestroyedRecord, OnceCollideRecord, JointRecord,
                 ToggleRecord, CameraZoneRecord, ItemBoxRecord, BombRecord, DecorRecord>;
