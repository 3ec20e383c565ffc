/*
 * Parses the song notation into a Song and renders it into MIDI tracks. ReadSong walks the source
 * lines: a line that starts with a block word opens a block and may carry its first data, and any
 * other line continues the most recent block. Once every line is read, it checks that each
 * section's chords fill its bars and that every name it uses exists. RenderSong writes a header
 * track holding the title, time signature and tempo. It then writes one track per part: setup
 * messages followed by notes from a Renderer, which plays grooves, riffs or phrases section by
 * section in song order.
 */
#include "tools/assetgen/music_score.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "tools/assetgen/text_source.h"

namespace assetgen {
namespace {

// 120 ticks at 480 per quarter. Bars are sixteen steps, 1920 ticks, so the notation is always in
// 4/4.
constexpr int64_t kStep = kTicksPerQuarter / 4;  // a sixteenth
constexpr int64_t kBar = 16 * kStep;

// Drum names map to General MIDI percussion keys, played on whichever channel the part uses.
const std::map<std::string, int> kDrumKeys = {
    {"kick", 36}, {"rim", 37},     {"snare", 38},  {"clap", 39},   {"tomlo", 45},  {"hat", 42},
    {"pedalhat", 44}, {"openhat", 46}, {"tommid", 47}, {"tomhi", 50}, {"crash", 49}, {"ride", 51},
    {"china", 52}, {"tamb", 54},   {"splash", 55}, {"cowbell", 56}, {"shaker", 70}, {"bongo", 61},
};

// Maps a chord-quality suffix to semitone offsets above the root; an empty suffix is a major
// triad. Shapes have three to five tones.
const std::map<std::string, std::vector<int>> kChordShapes = {
    {"", {0, 4, 7}},          {"m", {0, 3, 7}},        {"7", {0, 4, 7, 10}},  {"m7", {0, 3, 7, 10}},
    {"maj7", {0, 4, 7, 11}},  {"sus2", {0, 2, 7}},     {"sus4", {0, 5, 7}},   {"dim", {0, 3, 6}},
    {"aug", {0, 4, 8}},       {"5", {0, 7, 12}},       {"add9", {0, 4, 7, 14}}, {"madd9", {0, 3, 7, 14}},
    {"m9", {0, 3, 7, 10, 14}}, {"6", {0, 4, 7, 9}},    {"m6", {0, 3, 7, 9}},
};

// A line whose first word is in this set opens a new block; any other line continues the current
// block.
const std::set<std::string> kBlockWords = {"title", "tempo", "part", "groove", "riff", "phrase", "section", "song"};

// Carries the file path and current line number so parse errors point at the source line.
struct Reader {
    const std::string& Path;
    int Line = 0;
    [[noreturn]] void Error(const std::string& m) const { Fail(Path, Line, m); }
};

// Reads a note letter at `at`, plus an optional # or b, and advances `at` past them. A flat adds
// 11 before the mod 12, so Cb gives 11 (B) and B# wraps round to 0.
int PitchClass(const Reader& r, const std::string& s, size_t& at) {
    static const int kNatural[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (at >= s.size() || s[at] < 'A' || s[at] > 'G') r.Error("expected a note name A-G in " + s);
    int pc = kNatural[s[at] - 'A'];
    ++at;
    if (at < s.size() && s[at] == '#') ++pc, ++at;
    else if (at < s.size() && s[at] == 'b') pc += 11, ++at;
    return pc % 12;
}

// A chord token is root, quality, then an optional length. For example, Am7/2 has root 9 and the
// m7 shape and lasts 8 steps. G*2 lasts 32 steps, two bars. With no length a chord lasts the
// default 16 steps.
Chord ParseChord(const Reader& r, const std::string& token) {
    size_t at = 0;
    Chord c;
    c.Root = PitchClass(r, token, at);
    const size_t end = token.find_first_of("/*", at);
    const std::string quality = token.substr(at, end == std::string::npos ? std::string::npos : end - at);
    auto shape = kChordShapes.find(quality);
    if (shape == kChordShapes.end()) r.Error("unknown chord: " + token);
    c.Intervals = shape->second;
    if (end != std::string::npos) {
        const int n = ParseInteger(r.Path, r.Line, token.substr(end + 1));
        // Zero or negative lengths are rejected. /3 also fails, because 16 is not divisible by 3.
        if (n <= 0) r.Error("bad chord length: " + token);
        if (token[end] == '*') c.Steps = 16 * n;
        else if (16 % n == 0) c.Steps = 16 / n;
        else r.Error("a chord lasts a whole, half or quarter bar: " + token);
    }
    return c;
}

// A note length is a power of two from 1 to 32, counted so that 1 is a whole note of 1920 ticks.
// Marks follow it and chain. For example, 8. gives 240*3/2 = 360 ticks, 8t gives 160, and 4..
// gives 480, then 720, then 1080.
int64_t NoteTicks(const Reader& r, const std::string& d) {
    size_t digits = 0;
    while (digits < d.size() && std::isdigit(static_cast<unsigned char>(d[digits]))) ++digits;
    if (digits == 0) r.Error("expected a note length after /");
    const int value = ParseInteger(r.Path, r.Line, d.substr(0, digits));
    // value & (value - 1) is nonzero exactly when the value is not a power of two.
    if (value <= 0 || value > 32 || (value & (value - 1))) r.Error("note lengths are 1, 2, 4, 8, 16 or 32");
    int64_t ticks = 4 * kTicksPerQuarter / value;
    for (char mark : d.substr(digits)) {
        if (mark == '.') ticks = ticks * 3 / 2;
        else if (mark == 't') ticks = ticks * 2 / 3;
        else r.Error("unknown mark after a note length: " + d);
    }
    return ticks;
}

// Appends one token at the phrase's current end, p.Length. The caller holds barStart across lines
// so that each | checks the ticks since the previous bar line. A trailing ! adds an accent of 20
// to the velocity.
void AddPhraseToken(const Reader& r, Phrase& p, const std::string& token, int64_t& barStart) {
    if (token == "|") {
        if (p.Length - barStart != kBar)
            r.Error("a bar of this phrase lasts " + std::to_string(p.Length - barStart) + " ticks, not " + std::to_string(kBar));
        barStart = p.Length;
        return;
    }
    std::string t = token;
    int accent = 0;
    if (!t.empty() && t.back() == '!') accent = 20, t.pop_back();
    const size_t slash = t.find('/');
    if (slash == std::string::npos) r.Error("a note is NAME OCTAVE / LENGTH: " + token);
    const int64_t ticks = NoteTicks(r, t.substr(slash + 1));
    const std::string pitch = t.substr(0, slash);
    // A hold extends the previous entry and also advances p.Length, so the notes that follow start
    // later.
    if (pitch == "-") {  // holds the note (or rest) before it longer
        if (p.Notes.empty()) r.Error("nothing to hold at the start of a phrase");
        p.Notes.back().Length += ticks;
    } else if (pitch == "r") {
        p.Notes.push_back(WrittenNote{p.Length, ticks, -1, 0});
    } else {
        size_t at = 0;
        const int pc = PitchClass(r, pitch, at);
        const int octave = ParseInteger(r.Path, r.Line, pitch.substr(at));
        // Octave numbering puts C4 at (4+1)*12 + 0 = 60.
        const int midi = (octave + 1) * 12 + pc;
        if (midi < 0 || midi > 127) r.Error("note out of range: " + token);
        p.Notes.push_back(WrittenNote{p.Length, ticks, midi, accent});
    }
    p.Length += ticks;
}

void ReadPartSetting(const Reader& r, MusicPart& part, const std::vector<std::string>& w) {
    // w[0] is "part" and w[1] the name, then key and value pairs, so the word count must be even.
    if (w.size() < 2 || w.size() % 2 != 0) r.Error("part NAME then key value pairs");
    part.Name = w[1];
    for (size_t i = 2; i + 1 < w.size(); i += 2) {
        const std::string& key = w[i];
        if (key == "gate") {
            // Gate is a fraction, so it is read as a real number; every other setting is an
            // integer.
            part.Gate = ParseNumber(r.Path, r.Line, w[i + 1]);
            continue;
        }
        const int v = ParseInteger(r.Path, r.Line, w[i + 1]);
        if (key == "channel") part.Channel = v;
        else if (key == "program") part.Program = v;
        else if (key == "volume") part.Volume = v;
        else if (key == "pan") part.Pan = v;
        else if (key == "reverb") part.Reverb = v;
        else if (key == "chorus") part.Chorus = v;
        else if (key == "velocity") part.Velocity = v;
        else r.Error("unknown part setting: " + key);
    }
    // Checked after all pairs are read. Volume, pan, reverb, chorus and velocity are not checked
    // here; they are clamped when rendering.
    if (part.Channel < 1 || part.Channel > 16 || part.Program < 1 || part.Program > 128) r.Error("channel 1-16, program 1-128");
}

// Step words joined into one pattern; a word ending in *N stands N times.
std::string Joined(const Reader& r, const std::vector<std::string>& w, size_t from, const std::string& allowed) {
    // For example, x...*2 becomes x...x... The count is stripped before the characters are checked
    // against `allowed`.
    std::string s;
    for (size_t i = from; i < w.size(); ++i) {
        std::string word = w[i];
        int times = 1;
        const size_t star = word.find('*');
        if (star != std::string::npos) {
            times = ParseInteger(r.Path, r.Line, word.substr(star + 1));
            word.resize(star);
        }
        if (word.find_first_not_of(allowed) != std::string::npos) r.Error("steps may only be " + allowed + ": " + w[i]);
        for (int t = 0; t < times; ++t) s += word;
    }
    return s;
}

// Riff steps: 1 3 5 7 pick chord tones, 8 t f s pick the same tones an octave up, C plays the
// whole chord, - holds and . rests. Drum steps: X is accented, x normal, o soft and . silent.
const std::string kRiffSteps = "13578tfsC-.";
const std::string kDrumSteps = "xXo.";

}  // namespace

Song ReadSong(const std::string& path) {
    Song song;
    // Block and name persist across lines so that continuation lines attach to the last header.
    std::string block, name;  // the block that continuation lines belong to
    // Reset on each phrase header and carried through its continuation lines, so bar checks can
    // span lines.
    int64_t barStart = 0;
    for (const SourceLine& l : ReadSourceLines(path)) {
        if (l.Words.empty()) continue;
        Reader r{path, l.Number};
        const auto& w = l.Words;
        if (kBlockWords.count(w[0])) {
            block = w[0];
            name = w.size() > 1 ? w[1] : "";
            // Phrases, riffs and grooves share one set of names; sections have their own.
            auto taken = [&] { return song.Phrases.count(name) || song.Riffs.count(name) || song.Grooves.count(name); };
            if (block == "title") {
                // Taken from the raw text after the first "title", so spacing inside the title is
                // kept; only leading spaces are removed.
                song.Title = l.Text.substr(l.Text.find("title") + 5);
                song.Title.erase(0, song.Title.find_first_not_of(' '));
            } else if (block == "tempo") {
                song.Tempo = ParseNumber(path, l.Number, w.at(1));
            } else if (block == "part") {
                MusicPart part;
                ReadPartSetting(r, part, w);
                song.Parts.push_back(part);
            } else if (block == "groove") {
                if (w.size() != 2 || taken()) r.Error("groove NAME (a new name)");
                // operator[] creates an empty groove, so later drum lines attach to it and taken()
                // sees the name.
                song.Grooves[name];
            } else if (block == "riff") {
                if (w.size() < 4 || taken()) r.Error("riff NAME OCTAVE STEPS (a new name)");
                song.Riffs[name] = Riff{ParseInteger(path, l.Number, w[2]), Joined(r, w, 3, kRiffSteps)};
            } else if (block == "phrase") {
                if (w.size() < 2 || taken()) r.Error("phrase NAME NOTES (a new name)");
                barStart = 0;
                // Notes on the header line itself are added here.
                for (size_t i = 2; i < w.size(); ++i) AddPhraseToken(r, song.Phrases[name], w[i], barStart);
                // Makes the entry exist even when the header line carries no notes.
                song.Phrases[name];
            } else if (block == "section") {
                if (w.size() != 3 || song.Sections.count(name)) r.Error("section NAME BARS (a new name)");
                Section s;
                s.Name = name;
                s.Bars = ParseInteger(path, l.Number, w[2]);
                s.Line = l.Number;
                song.Sections[name] = s;
            } else if (block == "song") {
                // Several song lines accumulate their sections in order.
                song.Order.insert(song.Order.end(), w.begin() + 1, w.end());
            }
            continue;
        }
        // A line that continues the block above it.
        if (block == "groove") {
            auto key = kDrumKeys.find(w[0]);
            if (key == kDrumKeys.end() || w.size() < 2) r.Error("DRUM STEPS, with a drum named in the notation");
            song.Grooves[name].Drums.emplace_back(key->second, Joined(r, w, 1, kDrumSteps));
        } else if (block == "riff") {
            song.Riffs[name].Steps += Joined(r, w, 0, kRiffSteps);
        } else if (block == "phrase") {
            for (const auto& token : w) AddPhraseToken(r, song.Phrases[name], token, barStart);
        } else if (block == "section") {
            Section& s = song.Sections[name];
            // A chords line appends chords; any other word names a part, followed by the things it
            // plays.
            if (w[0] == "chords") {
                for (size_t i = 1; i < w.size(); ++i) s.Chords.push_back(ParseChord(r, w[i]));
            } else {
                // Kept as a list, so the same part may appear more than once in a section.
                s.Parts.emplace_back(w[0], std::vector<std::string>(w.begin() + 1, w.end()));
            }
        } else if (block == "song") {
            song.Order.insert(song.Order.end(), w.begin(), w.end());
        } else {
            r.Error("unexpected line: " + l.Text);
        }
    }
    // Every section's chords fill it, and every name it uses exists.
    for (auto& [sectionName, s] : song.Sections) {
        // Errors here point at the section's header line.
        Reader r{path, s.Line};
        int steps = 0;
        for (const Chord& c : s.Chords) steps += c.Steps;
        // For example, a 2-bar section needs 32 steps: two whole-bar chords, or four /2 chords.
        if (steps != 16 * s.Bars) r.Error("the chords of section " + sectionName + " do not fill its " + std::to_string(s.Bars) + " bars");
        for (const auto& [partName, refs] : s.Parts) {
            const std::string& wanted = partName;
            auto part = std::find_if(song.Parts.begin(), song.Parts.end(), [&](const MusicPart& p) { return p.Name == wanted; });
            if (part == song.Parts.end()) r.Error("section " + sectionName + " names no part " + partName);
            for (const std::string& ref : refs) {
                // A reference such as bass-5 has base bass; the signed remainder is a transpose
                // read at render time.
                const std::string base = ref.substr(0, ref.find_first_of("+-"));
                // A channel 10 part may only name grooves; other parts may name riffs or phrases.
                const bool known = part->Channel == 10 ? song.Grooves.count(base) > 0 : song.Riffs.count(base) || song.Phrases.count(base);
                if (!known) r.Error("section " + sectionName + ": " + partName + " cannot play " + ref);
            }
        }
    }
    for (const auto& [riffName, riff] : song.Riffs)
        if (riff.Steps.empty()) Fail(path, 0, "riff " + riffName + " has no steps");
    for (const auto& [grooveName, groove] : song.Grooves)
        for (const auto& drum : groove.Drums)
            if (drum.second.empty()) Fail(path, 0, "groove " + grooveName + " has a drum without steps");
    if (song.Order.empty()) Fail(path, 0, "the song has no order of sections");
    for (const std::string& s : song.Order)
        if (!song.Sections.count(s)) Fail(path, 0, "the song plays an unknown section: " + s);
    return song;
}

namespace {

// Keeps a value in 1..127; zero is excluded because a note-on with velocity 0 acts as a note-off.
int Clamp7(int v) { return std::clamp(v, 1, 127); }

// Binds one part to its track and appends events in play order; the writer sorts them later.
struct Renderer {
    const Song& TheSong;
    MidiTrack& Track;
    const MusicPart& Part;

    // Pitches pushed out of range by a transpose are dropped silently. The sounding length is
    // length times Gate but never under 30 ticks. Note-off uses Order 1 and note-on Order 2, so
    // when a note ends where the next one starts, the off comes first. Setup messages use Order 0
    // and precede both.
    void Note(int64_t start, int64_t length, int pitch, int velocity) {
        if (pitch < 0 || pitch > 127 || length <= 0) return;
        const uint8_t ch = static_cast<uint8_t>(Part.Channel - 1);
        const int64_t sounding = std::max<int64_t>(kStep / 4, static_cast<int64_t>(length * Part.Gate));
        Track.Events.push_back(Channel3(start, 0x90 | ch, uint8_t(pitch), uint8_t(Clamp7(velocity)), 2));
        Track.Events.push_back(Channel3(start + sounding, 0x80 | ch, uint8_t(pitch), 0, 1));
    }

    void Groove(const struct Groove& g, int64_t at, int steps) {
        for (const auto& [key, pattern] : g.Drums) {
            for (int s = 0; s < steps; ++s) {
                const char c = pattern[s % pattern.size()];
                // With velocity 96, X gives 120, x gives 96 and o gives 52; any other symbol is
                // silent.
                const int v = c == 'X' ? Part.Velocity + 24 : c == 'x' ? Part.Velocity : c == 'o' ? Part.Velocity * 55 / 100 : 0;
                // The pattern repeats modulo its length across the section, and each hit is one
                // step long before gating.
                if (v > 0) Note(at + s * kStep, kStep, key, v);
            }
        }
    }

    // A riff follows the chords: each step names chord tones or holds or rests.
    void PlayRiff(const Riff& riff, int transpose, const Section& sec, int64_t at) {
        // Maps every step to the index of the chord sounding at it. The reader's fill check makes
        // it exactly 16*Bars long.
        std::vector<int> chordAt;
        for (size_t i = 0; i < sec.Chords.size(); ++i) chordAt.insert(chordAt.end(), sec.Chords[i].Steps, static_cast<int>(i));
        const int steps = 16 * sec.Bars;
        std::vector<int> pitches;
        // The step where the pending pitches began.
        int64_t started = 0;
        // Ends every pending pitch at endStep, so a note's length covers any holds that followed
        // it.
        auto flush = [&](int endStep) {
            for (int p : pitches) Note(at + started * kStep, (endStep - started) * kStep, p, Part.Velocity);
            pitches.clear();
        };
        for (int s = 0; s < steps; ++s) {
            const char c = riff.Steps[s % riff.Steps.size()];
            // A hold leaves the pending notes sounding.
            if (c == '-') continue;
            // Any other symbol ends what was sounding; a rest then leaves silence.
            flush(s);
            if (c == '.') continue;
            const Chord& chord = sec.Chords[chordAt[s]];
            // For example, octave 3 with root C and no transpose gives 48.
            const int root = (riff.Octave + 1) * 12 + chord.Root + transpose;
            // An index past the chord's size wraps into the next octave, so on a triad tone(3) is
            // the root plus 12 and step 7 plays the octave.
            auto tone = [&](size_t i, int up) {
                const size_t n = chord.Intervals.size();
                return root + chord.Intervals[i % n] + 12 * static_cast<int>(i / n) + up;
            };
            switch (c) {
                case '1': pitches = {tone(0, 0)}; break;
                case '3': pitches = {tone(1, 0)}; break;
                case '5': pitches = {tone(2, 0)}; break;
                case '7': pitches = {tone(3, 0)}; break;
                // Steps 8, t, f and s take the same tones as 1, 3, 5 and 7, raised an octave.
                case '8': pitches = {tone(0, 12)}; break;
                case 't': pitches = {tone(1, 12)}; break;
                case 'f': pitches = {tone(2, 12)}; break;
                case 's': pitches = {tone(3, 12)}; break;
                case 'C':
                    for (size_t i = 0; i < chord.Intervals.size(); ++i) pitches.push_back(tone(i, 0));
                    break;
                default: break;  // the reader lets no other step through
            }
            started = s;
        }
        // Closes whatever is still sounding at the end of the section.
        flush(steps);
    }

    // Plays the listed phrases one after another and loops the list until `length` is filled.
    // Notes that run past the end are shortened, and notes that start past it are skipped.
    void PlayPhrases(const std::vector<std::pair<const Phrase*, int>>& phrases, int64_t at, int64_t length) {
        int64_t t = 0;
        while (t < length) {
            for (const auto& [phrase, transpose] : phrases) {
                // An empty phrase would never advance t, so playback stops there.
                if (phrase->Length == 0) return;
                for (const WrittenNote& n : phrase->Notes) {
                    if (t + n.Start >= length) break;
                    if (n.Pitch >= 0) Note(at + t + n.Start, std::min(n.Length, length - t - n.Start), n.Pitch + transpose, Part.Velocity + n.Accent);
                }
                t += phrase->Length;
                if (t >= length) break;
            }
        }
    }
};

}  // namespace

std::vector<MidiTrack> RenderSong(const Song& song, const std::string& path) {
    // Track 0 is the header; part i goes to track 1 + i.
    std::vector<MidiTrack> tracks(1 + song.Parts.size());
    int64_t end = 0;
    // Total length in ticks; for example, 4 bars is 7680.
    for (const std::string& s : song.Order) end += 16 * song.Sections.at(s).Bars * kStep;
    // Two quarter notes, 960 ticks.
    const int64_t tail = kTicksPerQuarter * 2;  // let the last notes ring
    MidiTrack& head = tracks[0];
    head.Events.push_back(MetaText(0, 0x03, song.Title));
    head.Events.push_back(MetaTimeSignature(0, 4, 4));
    head.Events.push_back(MetaTempo(0, song.Tempo));
    for (size_t i = 0; i < song.Parts.size(); ++i) {
        const MusicPart& part = song.Parts[i];
        MidiTrack& track = tracks[1 + i];
        const uint8_t ch = static_cast<uint8_t>(part.Channel - 1);
        track.Events.push_back(MetaText(0, 0x03, part.Name));
        // Drum channels get no program change. Programs are 1-based in the notation and 0-based in
        // MIDI.
        if (part.Channel != 10) track.Events.push_back(Channel2(0, 0xC0 | ch, uint8_t(part.Program - 1), 0));
        // General MIDI controllers 7, 10, 91 and 93 are volume, pan, reverb and chorus, all sent
        // at tick 0 with Order 0.
        track.Events.push_back(Channel3(0, 0xB0 | ch, 7, uint8_t(Clamp7(part.Volume)), 0));
        track.Events.push_back(Channel3(0, 0xB0 | ch, 10, uint8_t(std::clamp(part.Pan, 0, 127)), 0));
        track.Events.push_back(Channel3(0, 0xB0 | ch, 91, uint8_t(std::clamp(part.Reverb, 0, 127)), 0));
        track.Events.push_back(Channel3(0, 0xB0 | ch, 93, uint8_t(std::clamp(part.Chorus, 0, 127)), 0));
        Renderer render{song, track, part};
        // Advances by every section's length, whether or not this part plays in it, so all parts
        // stay aligned.
        int64_t at = 0;
        for (const std::string& name : song.Order) {
            const Section& sec = song.Sections.at(name);
            for (const auto& [partName, refs] : sec.Parts) {
                if (partName != part.Name) continue;
                std::vector<std::pair<const Phrase*, int>> phrases;
                for (const std::string& ref : refs) {
                    const size_t sign = ref.find_first_of("+-");
                    const std::string base = ref.substr(0, sign);
                    const int transpose = sign == std::string::npos ? 0 : ParseInteger(path, sec.Line, ref.substr(sign));
                    // Grooves and riffs play at once. Phrases are collected and then played in
                    // sequence, filling the section together.
                    if (part.Channel == 10) render.Groove(song.Grooves.at(base), at, 16 * sec.Bars);
                    else if (song.Riffs.count(base)) render.PlayRiff(song.Riffs.at(base), transpose, sec, at);
                    else phrases.emplace_back(&song.Phrases.at(base), transpose);
                }
                if (!phrases.empty()) render.PlayPhrases(phrases, at, 16 * sec.Bars * kStep);
            }
            at += 16 * sec.Bars * kStep;
        }
    }
    // Every track gets the same end, so all tracks finish together.
    for (MidiTrack& t : tracks) t.EndTick = end + tail;
    return tracks;
}

// Four beats per bar, so 32 bars at 120 bpm gives 64 seconds.
double SongSeconds(const Song& song) {
    int bars = 0;
    for (const std::string& s : song.Order) bars += song.Sections.at(s).Bars;
    return bars * 4 * 60.0 / song.Tempo;
}

}  // namespace assetgen
