#pragma once

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <string>
#include <string_view>

namespace marsline {

// A short text put together on the stack and copied once into its string: a
// caller that keeps its strings from one reading to the next keeps their storage
// too, and a fresh string is allocated once. The caller sizes it for its longest
// text; what would not fit is left out rather than written past the end.
template <std::size_t Capacity = 96>
class TextBuffer {
public:
    void Text(std::string_view text) {
        const std::size_t count = std::min(text.size(), Room());
        text.copy(chars_ + size_, count);
        size_ += count;
    }
    void Char(char c) {
        if (Room() > 0) chars_[size_++] = c;
    }
    void Number(long long value) {
        const auto [end, error] = std::to_chars(chars_ + size_, chars_ + Capacity, value);
        if (error == std::errc()) {
            size_ = static_cast<std::size_t>(end - chars_);
        } else {
            Text(Digits(value).View());  // what fits of it
        }
    }
    // As printf's %0*lld spells it: at least `width` characters, the zeros after any sign.
    void ZeroPadded(long long value, int width) {
        const bool negative = value < 0;
        const unsigned long long magnitude = negative ? 0 - static_cast<unsigned long long>(value) : value;
        int length = negative ? 2 : 1;
        for (unsigned long long rest = magnitude; rest >= 10; rest /= 10) ++length;
        if (static_cast<std::size_t>(std::max(length, width)) > Room()) {
            if (negative) Char('-');
            for (int n = length; n < width; ++n) Char('0');
            Text(Digits(value).View().substr(negative ? 1 : 0));
            return;
        }
        char* at = chars_ + size_;
        if (negative) *at++ = '-';
        for (int n = length; n < width; ++n) *at++ = '0';
        size_ = static_cast<std::size_t>(std::to_chars(at, chars_ + Capacity, magnitude).ptr - chars_);
    }

    std::string_view View() const { return {chars_, size_}; }
    void CopyTo(std::string& out) const { out.assign(chars_, size_); }
    std::string Str() const { return std::string(chars_, size_); }

private:
    struct DigitsText {
        char chars[24];
        std::size_t size;
        std::string_view View() const { return {chars, size}; }
    };
    static DigitsText Digits(long long value) {
        DigitsText d;
        d.size = static_cast<std::size_t>(std::to_chars(d.chars, d.chars + sizeof d.chars, value).ptr - d.chars);
        return d;
    }
    std::size_t Room() const { return Capacity - size_; }

    char chars_[Capacity];
    std::size_t size_ = 0;
};

}  // namespace marsline
