/*
 * Reads a settings file once into memory and answers lookups by key. The constructor keeps every
 * non-blank line, so Words[0] always exists and holds the key. Line insists on exactly one match,
 * and the typed getters go through Line and then parse one word, reporting errors with the file
 * path and that line's number.
 */
#include "tools/assetgen/settings.h"

#include "tools/assetgen/pixel_art.h"

namespace assetgen {

Settings::Settings(const std::string& path) : path_(path) {
    // Blank lines are dropped here so that Lines can read Words[0] without checking.
    for (SourceLine& l : ReadSourceLines(path))
        if (!l.Words.empty()) lines_.push_back(std::move(l));
}

std::vector<const SourceLine*> Settings::Lines(const std::string& key) const {
    std::vector<const SourceLine*> found;
    for (const SourceLine& l : lines_)
        if (l.Words[0] == key) found.push_back(&l);
    return found;
}

const SourceLine& Settings::Line(const std::string& key) const {
    const auto found = Lines(key);
    // Line number 0 is used because there is no line to point at.
    if (found.empty()) Fail(path_, 0, "missing setting: " + key);
    // The error points at the second occurrence, the first one that is extra.
    if (found.size() > 1) Fail(path_, found[1]->Number, "setting given twice: " + key);
    return *found[0];
}

std::string Settings::Word(const std::string& key, size_t word) const {
    const SourceLine& l = Line(key);
    if (l.Words.size() <= word) Fail(path_, l.Number, "too few values for " + key);
    return l.Words[word];
}

double Settings::Number(const std::string& key, size_t word) const {
    // Line(key) runs twice, once here for the line number and once inside Word; both fail in the
    // same way on a missing or repeated key.
    return ParseNumber(path_, Line(key).Number, Word(key, word));
}

int Settings::Integer(const std::string& key, size_t word) const {
    return ParseInteger(path_, Line(key).Number, Word(key, word));
}

std::vector<int> Settings::Integers(const std::string& key) const {
    const SourceLine& l = Line(key);
    std::vector<int> values;
    // Every word after the key, so a line holding only the key gives an empty vector.
    for (size_t i = 1; i < l.Words.size(); ++i) values.push_back(ParseInteger(path_, l.Number, l.Words[i]));
    return values;
}

std::vector<double> Settings::Numbers(const std::string& key) const {
    const SourceLine& l = Line(key);
    std::vector<double> values;
    for (size_t i = 1; i < l.Words.size(); ++i) values.push_back(ParseNumber(path_, l.Number, l.Words[i]));
    return values;
}

// The colour's words start at word 1, right after the key.
Rgb Settings::Colour(const std::string& key) const { return ParseColour(path_, Line(key), 1); }

}  // namespace assetgen
