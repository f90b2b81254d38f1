/*
 * Reads a level's JSON text into settings and layers of typed records, in file order. Each
 * object's class name is looked up in a table whose function makes one record type, fills the
 * fields it shares with others and then those of its own `readOwn`. Values pass through `Params`,
 * which keeps a field's default where the key is absent and throws a ContentError naming file and
 * place where a value has the wrong type. A class name that is neither in the table nor decor
 * becomes an UnknownRecord instead of an error.
 */
#include "game/race/creator/LevelData.h"

#include <algorithm>
#include <charconv>
#include <map>

#include "engine/formats/ContentError.h"
#include "engine/formats/Json.h"
#include "game/data/ObjectsData.h"
#include "game/race/creator/ClassNames.h"

namespace {

/// Beyond this a number means nothing in a level, and would overflow the physics engine's floats.
constexpr double LARGEST_NUMBER = 1e8;

/// The members of one JSON object. Reading an absent one leaves the field as it is.
class Params {
public:
    // Keeps references to the object and the file name, so both must outlive it; only the place is
    // its own copy.
    Params(const Value& object, const std::string& fileName, std::string place)
        : object(object), fileName(fileName), place(std::move(place)) {
        if (!object.isObject()) fail("must be an object");
    }

    /// Takes pairs of a key and the field for its value.
    template <class Field, class... Rest>
    void read(const char* key, Field& field, Rest&&... rest) const {
        // An explicit null counts as absent, so the default survives both.
        if (const Value& value = object[key]; !value.isNull()) convert(key, value, field);
        // Peels off one pair per call; an odd number of arguments does not compile.
        if constexpr (sizeof...(rest) > 0) read(rest...);
    }

    // The message starts with the place, as in `layer 0, record 3 (CoinE): "x" must be a number`.
    [[noreturn]] void fail(const std::string& reason) const {
        throw ContentError(fileName, place + ": " + reason);
    }

private:
    // An empty optional means that the value had another type. Since `fail` never returns, the
    // dereference below always has a value.
    template <class T>
    T expect(const std::optional<T>& value, const char* key, const char* kind) const {
        if (!value) fail('"' + std::string(key) + "\" must be " + kind);
        return *value;
    }

    void convert(const char* key, const Value& value, double& field) const {
        field = expect(value.number(), key, "a number");
        // The limit works on both signs and is itself allowed: -1e8 passes, 100000001 does not.
        if (std::abs(field) > LARGEST_NUMBER) fail('"' + std::string(key) + "\" is too large");
    }
    void convert(const char* key, const Value& value, int& field) const {
        // LARGEST_NUMBER is not applied to integers.
        field = expect(value.integer(), key, "a number");
    }
    void convert(const char* key, const Value& value, bool& field) const {
        field = expect(value.boolean(), key, "true or false");
    }
    void convert(const char* key, const Value& value, std::string& field) const {
        field = expect(value.string(), key, "a text");
    }
    // Appends to the field without clearing it. Each vertex is read by a Params of its own, so its
    // coordinates get the same type and size checks as other numbers.
    void convert(const char* key, const Value& value, std::vector<Vec2>& field) const {
        if (!value.isArray()) fail('"' + std::string(key) + "\" must be a list of points");
        for (const Value& item : value.items()) {
            Vec2& point = field.emplace_back();
            Params(item, fileName, place + ", a vertex").read("x", point.x, "y", point.y);
        }
    }
    // `read` gets here only for a present key, so an optional that is still empty afterwards means
    // that the file left it out, which a default of 0 could not show.
    template <class T>
    void convert(const char* key, const Value& value, std::optional<T>& field) const {
        convert(key, value, field.emplace());
    }

    const Value& object;
    const std::string& fileName;
    std::string place;
};

/// The entries of a text separated by commas, without spaces and without empty ones.
std::vector<std::string> readList(const Params& params, const char* key) {
    // An absent key leaves the text empty, which ends as an empty list.
    std::string text;
    params.read(key, text);
    // Starts with one entry so that `back()` is valid before the first comma.
    std::vector<std::string> entries(1);
    for (const char c : text) {
        if (c == ',') {
            entries.emplace_back();
        } else if (c != ' ') {
            // Spaces are dropped inside an entry too: "a b, c" gives "ab" and "c".
            entries.back() += c;
        }
    }
    // Doubled or trailing commas leave empty entries: "3,,12," is split into four and ends as "3"
    // and "12".
    std::erase(entries, "");
    return entries;
}

// What each kind reads beside its position and its box.

void readOwn(const Params&, PointRecord&) {}

void readOwn(const Params& p, BotStartRecord& r) {
    r.ids = readList(p, "ids");
}

void readOwn(const Params& p, GroundRecord& r) {
    p.read("vertices", r.vertices, "thick", r.thick, "direction", r.direction);
    p.read("directed", r.directed, "physic", r.physic, "customMaterial", r.customMaterial);
    p.read("dyFriction", r.dyFriction, "stFriction", r.stFriction, "shape", r.shape);
    p.read("line", r.line, "lineId", r.lineId);
    p.read("camera", r.camera, "cameraOffsetY", r.cameraOffsetY);
}

void readOwn(const Params& p, PlankRecord& r) {
    p.read("vertices", r.vertices, "rotation", r.rotation, "graphic", r.graphic);
    p.read("physic", r.physic, "density", r.density, "isStatic", r.isStatic);
    p.read("shapeH", r.shapeH, "type", r.type, "id", r.id, "action", r.action);
}

void readOwn(const Params& p, LandscapeRecord& r) {
    p.read("vertices", r.vertices, "layer", r.layer, "id", r.id, "physic", r.physic);
}

void readOwn(const Params& p, BotZoneRecord& r) {
    p.read("chance", r.chance, "backChance", r.backChance, "frontChance", r.frontChance);
    for (const std::string& car : readList(p, "cars")) {
        // Created at the first entry, whether it is a number or not. An empty list thus leaves
        // `cars` absent, which stands for every car, while "x" gives a present list without ids.
        if (!r.cars) r.cars.emplace();
        int skinId = 0;
        const char* end = car.data() + car.size();
        // The number must reach the end of the entry, so "12a" is skipped.
        if (std::from_chars(car.data(), end, skinId).ptr == end) r.cars->push_back(skinId);
    }
}

void readOwn(const Params& p, FinishRecord& r) {
    p.read("delay", r.delay);
}

// `readRecord` has already read `type`, so only its range is checked here, against the size of the
// value table. An absent type is 0 and passes.
void readOwn(const Params& p, CoinRecord& r) {
    const int kinds = static_cast<int>(ObjectsData::COIN_VALUES.size());
    if (r.type < 0 || r.type >= kinds) {
        p.fail("\"type\" must be a coin kind, from 0 to " + std::to_string(kinds - 1));
    }
}

void readOwn(const Params& p, TntRecord& r) {
    p.read("delay", r.delay);
}

void readOwn(const Params& p, JointRecord& r) {
    p.read("id", r.id, "speed", r.speed, "toggleId", r.toggleId);
}

void readOwn(const Params& p, ToggleRecord& r) {
    p.read("id", r.id, "hint", r.hint, "off", r.off, "bot", r.bot);
}

void readOwn(const Params& p, CameraZoneRecord& r) {
    p.read("id", r.id);
}

void readOwn(const Params& p, ItemBoxRecord& r) {
    p.read("bot", r.bot, "probably", r.probably);
}

// A bomb is no BoxRecord, so `readRecord` does not read its rotation.
void readOwn(const Params& p, BombRecord& r) {
    p.read("rotation", r.rotation);
}

// Size and scale are optionals here, unlike a box's, so that an absent one differs from 0. The
// name is set by `readObject`.
void readOwn(const Params& p, DecorRecord& r) {
    p.read("rotation", r.rotation, "scaleX", r.scaleX, "scaleY", r.scaleY);
    p.read("width", r.width, "height", r.height, "id", r.id, "front", r.front);
}

// Shared fields come first, because a `readOwn` may check them. A type without its own `readOwn`
// falls back to the empty one for PointRecord, so a forgotten overload still compiles and its keys
// are ignored.
template <class Record>
Record readRecord(const Params& params) {
    Record record;
    params.read("x", record.x, "y", record.y);
    if constexpr (std::is_base_of_v<BoxRecord, Record>) {
        params.read("width", record.width, "height", record.height, "rotation", record.rotation);
    }
    if constexpr (requires { record.type; }) params.read("type", record.type);
    readOwn(params, record);
    return record;
}

template <class Record>
LevelRecord plain(const Params& params) {
    return readRecord<Record>(params);
}

// The kind follows from the class name and not from a key: "JumpZone" and "TiltZone" are read
// alike and differ only in the value set here.
template <class Record, typename Record::Kind kind>
LevelRecord ofKind(const Params& params) {
    Record record = readRecord<Record>(params);
    record.kind = kind;
    return record;
}

using Handler = LevelRecord (*)(const Params&);

// Names must match exactly. A new kind needs its type in LevelRecord, an entry here and a `create`
// in RecordBuilder.
const std::map<std::string_view, Handler> handlers{
    {"PlayerWP", plain<PlayerStartRecord>},
    {"BotWP", plain<BotStartRecord>},
    {ClassNames::GROUND, plain<GroundRecord>},
    {ClassNames::PLANK, plain<PlankRecord>},
    {ClassNames::LANDSCAPE, plain<LandscapeRecord>},
    {"ZoneEnter", plain<ZoneEnterRecord>},
    {"BoostZone", ofKind<BotZoneRecord, BotZoneRecord::Kind::Boost>},
    {"JumpZone", ofKind<BotZoneRecord, BotZoneRecord::Kind::Jump>},
    {"BrakeZone", ofKind<BotZoneRecord, BotZoneRecord::Kind::Brake>},
    {"TiltZone", ofKind<BotZoneRecord, BotZoneRecord::Kind::Tilt>},
    {"FinishZone", plain<FinishRecord>},
    {"CoinE", plain<CoinRecord>},
    {"TntE", ofKind<TntRecord, TntRecord::Kind::Crate>},
    {"Barrel", ofKind<TntRecord, TntRecord::Kind::Barrel>},
    {"ShopE", plain<ShopRecord>},
    {"CactusE", ofKind<DestroyedRecord, DestroyedRecord::Kind::Cactus>},
    {"MarsDestE", ofKind<DestroyedRecord, DestroyedRecord::Kind::Mars>},
    {"IceDestE", ofKind<DestroyedRecord, DestroyedRecord::Kind::Ice>},
    {"BirdsE", ofKind<DestroyedRecord, DestroyedRecord::Kind::Birds>},
    {"Hand", ofKind<DestroyedRecord, DestroyedRecord::Kind::Hand>},
    {"HayE", ofKind<OnceCollideRecord, OnceCollideRecord::Kind::Hay>},
    {"GBarrel", ofKind<OnceCollideRecord, OnceCollideRecord::Kind::GarbageBarrel>},
    {"JointE", plain<JointRecord>},
    {"ToggleE", plain<ToggleRecord>},
    {"CameraZoneE", plain<CameraZoneRecord>},
    {"ItemBox", plain<ItemBoxRecord>},
    {"BombE", plain<BombRecord>},
};

LevelRecord readObject(const Value& object, const std::string& fileName, const std::string& place) {
    std::string className;
    Params(object, fileName, place).read("className", className);
    // Built on demand, because Params throws when "params" is no object, and a record of unknown
    // kind must get by without one.
    const auto params = [&] {
        return Params(object["params"], fileName, place + " (" + className + ")");
    };
    // The table goes before the decor prefixes, so a name that fits both is read as the table
    // says.
    if (const auto handler = handlers.find(className); handler != handlers.end()) {
        return handler->second(params());
    }
    const auto begins = [&](std::string_view prefix) { return className.starts_with(prefix); };
    if (std::ranges::none_of(ClassNames::DECOR_PREFIXES, begins)) return UnknownRecord{};
    auto decor = readRecord<DecorRecord>(params());
    decor.name = className;
    return decor;
}

LevelSettings readSettings(const Params& p) {
    LevelSettings s;
    // Read through an optional because the field's default of 0 could not show that the key is
    // missing; this is the one setting a file must have.
    std::optional<double> gravityY;
    p.read("gravityY", gravityY);
    if (!gravityY) p.fail("\"gravityY\" is missing");
    s.gravityY = *gravityY;
    p.read("theme", s.theme, "timelimit", s.timelimit, "countdown", s.countdown);
    p.read("useBoosters", s.useBoosters, "smartBot", s.smartBot, "bonus", s.bonus);
    p.read("useStunts", s.useStunts, "unlimBoost", s.unlimBoost, "autoBoost", s.autoBoost);
    p.read("disableAccel", s.disableAccel, "boostMult", s.boostMult, "brake", s.brake);
    p.read("mission1Type", s.mission1Type, "mission1Prize", s.mission1Prize);
    p.read("mission2Type", s.mission2Type, "mission2Prize", s.mission2Prize);
    p.read("mission1Value", s.mission1Value, "mission2Value", s.mission2Value);
    p.read("prizes", s.prizes);
    return s;
}

}  // namespace

LevelData LevelData::parse(std::string_view text, const std::string& fileName) {
    const Value file = Json::parse(text, fileName);
    LevelData level;
    level.fileName = fileName;
    level.settings = readSettings(Params(file["settings"], fileName, "\"settings\""));

    // Lets null through, so a file may lack "layers" and a layer may be null; any other value that
    // is no array throws.
    const auto itemsOf = [&](const Value& list, const std::string& name) -> const Value::Array& {
        if (!list.isArray() && !list.isNull()) throw ContentError(fileName, name + " is no list");
        return list.items();
    };
    for (const Value& entry : itemsOf(file["layers"], "\"layers\"")) {
        // Taken before the layer is added, so numbering starts at 0.
        const std::string name = "layer " + std::to_string(level.layers.size());
        auto& layer = level.layers.emplace_back();
        // A null layer keeps its place as an empty optional: with [[a], null, [b]], the last layer
        // still has index 2.
        if (!entry.isNull()) layer.emplace();
        for (const Value& object : itemsOf(entry, name)) {
            // Unknown records are stored as well, so the size is the record's index in the file.
            const std::string place = name + ", record " + std::to_string(layer->size());
            layer->push_back(readObject(object, fileName, place));
        }
    }
    return level;
}
