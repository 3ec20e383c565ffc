/*
 * Builds a JSON text of the game's global state and writes it to a file. GameStateJson reads both
 * ships, the arena grid, the food and power-up, the active shots, effects and floating texts, the
 * difficulty bonus and any running-loop values present, in a fixed key order. ShipJson, ItemJson
 * and the other record writers each format one record, while Object and ActiveRecords assemble
 * them and Number and Quoted make the scalars. WriteGameState saves that text.
 */
#include "tools/headless/state_dump.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>

#include "game/arena.h"
#include "game/game_records.h"
#include "game/pools.h"
#include "game/running_loop.h"

namespace tools {

namespace {

// The shortest text that reads back as the same number; JSON has no
// infinities or NaN, so those are written as null.
template <typename Real>
std::string Number(Real value) {
    if (!std::isfinite(value)) return "null";
    char text[64];
    // Without a format, to_chars gives the shortest text that reads back the same, so 0.1 stays
    // "0.1".
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

// Integer fields are passed as int64_t{...}, which picks this overload over the template.
std::string Number(int64_t value) { return std::to_string(value); }

// A JSON string; bytes above 127 are taken as Latin-1 characters.
std::string Quoted(const std::string& text) {
    std::string out = "\"";
    // Bytes are read as unsigned, so those above 127 compare as 128 to 255.
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20 || c >= 0x7F) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", c);
            out += escape;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

// {"Name": value, ...} from name and value pairs.
std::string Object(std::initializer_list<std::pair<const char*, std::string>> fields) {
    std::string out = "{";
    for (const auto& [name, value] : fields) {
        // A comma goes before every field but the first, detected by out holding more than "{".
        if (out.size() > 1) out += ", ";
        out += Quoted(name) + ": " + value;
    }
    return out + "}";
}

std::string ShipJson(const game::Ship& ship) {
    std::string segments = "[";
    // Segment slots run from 1 to MaxSegments, and inactive ones are skipped. Each written segment
    // is an array whose first entry is its slot number, so gaps stay visible.
    for (int i = 1; i <= game::MaxSegments; ++i) {
        const game::ShipSegment& s = ship.Seg[i];
        if (s.Active == 0) continue;
        if (segments.size() > 1) segments += ",";
        segments += "\n        [" + Number(int64_t{i}) + ", " + Number(int64_t{s.X}) + ", " + Number(int64_t{s.Y}) +
                    ", " + Number(s.OffX) + ", " + Number(s.OffY) + ", " + Number(int64_t{s.Dir}) + ", " +
                    Number(int64_t{s.Cut}) + "]";
    }
    // An empty list stays "[]"; otherwise the bracket closes on its own indented line.
    segments += segments.size() > 1 ? "\n      ]" : "]";
    return "{\"Lives\": " + Number(int64_t{ship.Lives}) + ", \"Score\": " + Number(ship.Score) +
           ", \"Speed\": " + Number(int64_t{ship.Speed}) + ", \"GhostTime\": " + Number(int64_t{ship.GhostTime}) +
           ", \"WeaponTime\": " + Number(int64_t{ship.WeaponTime}) +
           ", \"MultiplierTime\": " + Number(int64_t{ship.MultiplierTime}) +
           ", \"SpeedUpCountdown\": " + Number(int64_t{ship.SpeedUpCountdown}) + ",\n      \"segments\": " + segments +
           "}";
}

std::string ItemJson(const game::FieldItem& item) {
    return Object({{"Kind", Number(int64_t{item.Kind})},
                   {"X", Number(int64_t{item.X})},
                   {"Y", Number(int64_t{item.Y})},
                   {"Active", Number(int64_t{item.Active})},
                   {"Fade", Number(int64_t{item.Fade})},
                   {"Frame", Number(int64_t{item.Frame})},
                   {"Life", Number(int64_t{item.Life})}});
}

std::string ShotJson(const game::Shot& shot) {
    return Object({{"X", Number(int64_t{shot.X})},
                   {"Y", Number(int64_t{shot.Y})},
                   {"OffX", Number(int64_t{shot.OffX})},
                   {"OffY", Number(int64_t{shot.OffY})},
                   {"Dir", Number(int64_t{shot.Dir})},
                   {"Active", Number(int64_t{shot.Active})}});
}

std::string EffectJson(const game::Effect& effect) {
    return Object({{"Kind", Number(int64_t{effect.Kind})},
                   {"X", Number(int64_t{effect.X})},
                   {"Y", Number(int64_t{effect.Y})},
                   {"Radius", Number(int64_t{effect.Radius})},
                   {"Active", Number(int64_t{effect.Active})}});
}

std::string FloatTextJson(const game::FloatText& text) {
    return Object({{"X", Number(int64_t{text.X})},
                   {"Y", Number(int64_t{text.Y})},
                   {"Life", Number(int64_t{text.Life})},
                   {"Text", Quoted(text.Text)},
                   {"Active", Number(int64_t{text.Active})}});
}

// The records of a pool whose Active is not 0, slot 1 first.
template <typename Record>
std::string ActiveRecords(const Record (&pool)[game::PoolSlots + 1], std::string (*json)(const Record&)) {
    std::string out = "[";
    for (int slot = 1; slot <= game::PoolSlots; ++slot) {
        // Only slots 1 to PoolSlots are read, and slot 0 is never read.
        if (pool[slot].Active == 0) continue;
        if (out.size() > 1) out += ",";
        out += "\n    " + json(pool[slot]);
    }
    return out + (out.size() > 1 ? "\n  ]" : "]");
}

// Row y of the arena as one digit a cell, column 1 first.
std::string ArenaRow(int y) {
    std::string row;
    for (int x = 1; x <= game::ArenaColumns; ++x) {
        const int16_t cell = game::ArenaMap[x][y];
        // The map is indexed column first. One character per cell keeps the rows aligned, and a
        // value outside 0 to 9 shows as "?".
        row += cell >= 0 && cell <= 9 ? static_cast<char>('0' + cell) : '?';
    }
    return row;
}

}  // namespace

std::string GameStateJson() {
    // Only ships 1 and 2 are written, in that order.
    std::string json = "{\n  \"ships\": [\n    " + ShipJson(game::Ships[1]) + ",\n    " + ShipJson(game::Ships[2]) +
                       "\n  ],\n  \"arena\": [";
    // Rows run from 1 to ArenaRows with row 1 first, and each row is a quoted string.
    for (int y = 1; y <= game::ArenaRows; ++y) json += (y > 1 ? ",\n    " : "\n    ") + Quoted(ArenaRow(y));
    json += "\n  ],\n  \"food\": " + ItemJson(game::Food) + ",\n  \"powerup\": " + ItemJson(game::PowerUp) +
            ",\n  \"shots\": " + ActiveRecords(game::Shots, &ShotJson) +
            ",\n  \"effects\": " + ActiveRecords(game::Effects, &EffectJson) +
            ",\n  \"floattexts\": " + ActiveRecords(game::FloatTexts, &FloatTextJson) +
            ",\n  \"DifficultyBonus\": " + Number(int64_t{game::DifficultyBonus});
    // RunningLoop and each of its three fields may be null; only keys with a value are written, so
    // readers must allow them to be absent.
    if (const game::RunningLoopState* loop = game::RunningLoop) {
        if (loop->GameSeconds) json += ",\n  \"GameSeconds\": " + Number(int64_t{*loop->GameSeconds});
        if (loop->GameClock) json += ",\n  \"GameClock\": " + Number(*loop->GameClock);
        if (loop->MessageQueue) json += ",\n  \"MessageQueue\": " + Quoted(*loop->MessageQueue);
    }
    return json + "\n}\n";
}

bool WriteGameState(const std::string& path) {
    // trunc replaces any earlier dump at the same path.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << GameStateJson();
    // Closing before the test lets a failed flush count as a failure.
    file.close();
    // Returns true only if opening, writing and closing all succeeded, since a stream's failure
    // flags stay set.
    return static_cast<bool>(file);
}

}  // namespace tools
