// Writes a fuzz target's input so that FuzzedDataProvider reads back exactly
// the values given, in the order the target asks for them: the provider takes
// strings from the front of the input and numbers from its end, the first
// number's bytes last. Used to seed the corpora with realistic inputs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>

namespace fuzz_input {

class InputWriter {
public:
    // ConsumeIntegralInRange(min, max) gives value.
    template <typename T>
    void IntegralInRange(T min, T max, T value) {
        const uint64_t range = static_cast<uint64_t>(max) - static_cast<uint64_t>(min);
        const uint64_t offset = static_cast<uint64_t>(value) - static_cast<uint64_t>(min);
        size_t bytes = 0;
        while (bytes < sizeof(T) && (range >> (8 * bytes)) > 0) ++bytes;
        for (size_t i = bytes; i-- > 0;) back_ += static_cast<char>(offset >> (8 * i));  // the first read is the highest
    }
    // ConsumeIntegral<T>() gives value.
    template <typename T>
    void Integral(T value) {
        IntegralInRange(std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), value);
    }
    // ConsumeBool() gives value.
    void Bool(bool value) { Integral<uint8_t>(value ? 1 : 0); }
    // ConsumeRandomLengthString(maxLength) gives text (at most maxLength bytes):
    // each backslash doubled, and a backslash with another byte ends it.
    void String(const std::string& text, size_t maxLength) {
        for (char c : text) {
            front_ += c;
            if (c == '\\') front_ += '\\';
        }
        if (text.size() < maxLength) front_ += "\\;";
    }
    // ConsumeRemainingBytesAsString() gives text: it takes what the numbers
    // before it have left, so it comes after every other value.
    void Rest(const std::string& text) { rest_ = text; }

    std::string Bytes() const { return front_ + rest_ + std::string(back_.rbegin(), back_.rend()); }

private:
    std::string front_, rest_;
    std::string back_;  // in the order the provider reads it, from the input's end backward
};

}  // namespace fuzz_input
