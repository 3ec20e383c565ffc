// Settings files: one "key value..." line per setting; a key may repeat.
#pragma once

#include <string>
#include <vector>

#include "tools/assetgen/image.h"
#include "tools/assetgen/text_source.h"

namespace assetgen {

class Settings {
public:
    explicit Settings(const std::string& path);
    const std::string& Path() const { return path_; }
    // The one line with this key (an error when missing or repeated).
    const SourceLine& Line(const std::string& key) const;
    // Every line with this key, in file order.
    std::vector<const SourceLine*> Lines(const std::string& key) const;
    bool Has(const std::string& key) const { return !Lines(key).empty(); }
    double Number(const std::string& key, size_t word = 1) const;
    int Integer(const std::string& key, size_t word = 1) const;
    std::vector<int> Integers(const std::string& key) const;
    std::vector<double> Numbers(const std::string& key) const;
    Rgb Colour(const std::string& key) const;
    std::string Word(const std::string& key, size_t word = 1) const;

private:
    std::string path_;
    std::vector<SourceLine> lines_;
};

}  // namespace assetgen
