#include "cli/json_writer.h"

#include <rapidjson/allocators.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

#include "report/reading_text.h"
#include "report/report_text.h"
#include "vedic/divisions.h"
#include "vedic/planets.h"

namespace marsline {

namespace {

// The writer's output: a line put together in a buffer of its own (on the stack
// while it fits, so nothing is allocated or cleared for it) and appended to the
// caller's string by Finish.
class LineSink {
public:
    using Ch = char;

    void Reserve(size_t count) {
        if (capacity_ - used_ < count) Grow(count);
    }
    void PutUnsafe(char c) { data_[used_++] = c; }
    void Put(char c) {
        Reserve(1);
        PutUnsafe(c);
    }
    void Append(const char* text, size_t count) {
        Reserve(count);
        char* to = data_ + used_;
        // Most pieces are a few bytes: copied here rather than by a call.
        if (count >= 8 && count <= 16) {
            std::uint64_t head, tail;
            std::memcpy(&head, text, 8);
            std::memcpy(&tail, text + count - 8, 8);
            std::memcpy(to, &head, 8);
            std::memcpy(to + count - 8, &tail, 8);
        } else if (count >= 4 && count < 8) {
            std::uint32_t head, tail;
            std::memcpy(&head, text, 4);
            std::memcpy(&tail, text + count - 4, 4);
            std::memcpy(to, &head, 4);
            std::memcpy(to + count - 4, &tail, 4);
        } else if (count > 0 && count < 4) {
            to[0] = text[0];
            to[count / 2] = text[count / 2];
            to[count - 1] = text[count - 1];
        } else if (count > 16) {
            std::memcpy(to, text, count);
        }
        used_ += count;
    }
    void Flush() {}
    void Finish(std::string& out) const { out.append(data_, used_); }

private:
    [[gnu::noinline]] void Grow(size_t count) {
        const size_t capacity = std::max(2 * capacity_, used_ + count);
        auto larger = std::make_unique_for_overwrite<char[]>(capacity);
        std::memcpy(larger.get(), data_, used_);
        heap_ = std::move(larger);
        data_ = heap_.get();
        capacity_ = capacity;
    }

    char local_[8192];  // a line is about 3 KB
    std::unique_ptr<char[]> heap_;
    char* data_ = local_;
    size_t used_ = 0, capacity_ = sizeof local_;
};

// Found by the writer through argument-dependent lookup.
inline void PutReserve(LineSink& sink, size_t count) { sink.Reserve(count); }
inline void PutUnsafe(LineSink& sink, char c) { sink.PutUnsafe(c); }

// Length of the valid UTF-8 sequence at text[at], or 0 when it is broken; then
// `broken` is the length of its maximal invalid part (at least one byte), which
// becomes one U+FFFD.
size_t Utf8SequenceAt(std::string_view text, size_t at, size_t& broken) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80) return 1;
    size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;   // overlong
        if (lead == 0xED) high = 0x9F;  // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;   // overlong
        if (lead == 0xF4) high = 0x8F;  // past U+10FFFF
    } else {
        broken = 1;
        return 0;
    }
    for (size_t i = 1; i < length; ++i) {
        const bool fits = at + i < text.size() && byte(at + i) >= (i == 1 ? low : 0x80) &&
                          byte(at + i) <= (i == 1 ? high : 0xBF);
        if (!fits) {
            broken = i;
            return 0;
        }
    }
    return length;
}

// True when the text goes into a JSON string as it stands: printable ASCII with no
// quote or backslash. Anything else takes the escaping and repairing path. Eight
// bytes are looked at together; each test below is exact for "some byte is".
bool CopiesUnchanged(std::string_view text) {
    constexpr std::uint64_t kOnes = 0x0101010101010101, kHighs = 0x8080808080808080;
    const auto someByteBelow = [](std::uint64_t w, std::uint64_t n) { return (w - kOnes * n) & ~w & kHighs; };
    std::uint64_t odd = 0;
    size_t at = 0;
    for (; at + 8 <= text.size(); at += 8) {
        std::uint64_t w;
        std::memcpy(&w, text.data() + at, 8);
        odd |= (w & kHighs) | someByteBelow(w, 0x20) | someByteBelow(w ^ (kOnes * '"'), 1) |
               someByteBelow(w ^ (kOnes * '\\'), 1);
    }
    bool plain = odd == 0;
    for (; at < text.size(); ++at) {
        const auto c = static_cast<unsigned char>(text[at]);
        plain &= c >= 0x20 && c < 0x80 && c != '"' && c != '\\';
    }
    return plain;
}

using Allocator = rapidjson::MemoryPoolAllocator<>;
using BaseWriter = rapidjson::Writer<LineSink, rapidjson::UTF8<>, rapidjson::UTF8<>, Allocator>;

// The library's writer keeps the nesting, commas and colons; strings and numbers
// go to the line in blocks rather than a character at a time.
class LineWriter : public BaseWriter {
public:
    using BaseWriter::BaseWriter;

    void String(std::string_view text, std::string& scratch) {
        if (CopiesUnchanged(text)) {
            PlainString(text);
            return;
        }
        scratch.clear();
        AppendJsonString(scratch, text);
        Prefix(rapidjson::kStringType);
        os_->Append(scratch.data(), scratch.size());
        EndValue(true);
    }

    // Keys and the program's own names are plain ASCII: nothing to look at.
    [[gnu::always_inline]] void PlainString(std::string_view text) {
        Prefix(rapidjson::kStringType);
        os_->Reserve(text.size() + 2);
        os_->PutUnsafe('"');
        os_->Append(text.data(), text.size());
        os_->PutUnsafe('"');
        EndValue(true);
    }
    void Key(std::string_view key) { PlainString(key); }

    void Number(std::string_view json) {
        Prefix(rapidjson::kNumberType);
        os_->Append(json.data(), json.size());
        EndValue(true);
    }
};

class ReadingWriter {
public:
    explicit ReadingWriter(std::string& out) : out_(out), stack_(stackMemory_, sizeof stackMemory_), w_(sink_, &stack_, 4) {}

    void Write(const BirthData& b, const Reading& r, const EntrySource& source) {
        w_.StartObject();
        if (!source.File.empty()) Field("file", source.File);
        Field("name", b.Name);
        Field("ayanamsa", r.AyanamsaText);
        Field("lagna", r.AscendantText);
        Field("rashi", r.MoonRashiName);
        Field("nakshatra", r.MoonNakshatraName);
        Field("pada", r.NakshatraPada);
        Field("lord", r.NakshatraLord);
        Key("bodies");
        w_.StartArray();
        for (int i = 0; i < kBodyCount; ++i) {
            const bool retrograde = r.IsRetrogradeSlot(i);
            w_.StartObject();
            PlainField("body", kEnglishBodyNames[i]);
            PlainField("name", kSanskritBodyNames[i]);
            Field("position", r.PlanetPosText[i]);
            Key("longitude");
            Number(r.Longitude[i]);
            Key("retrograde");
            w_.Bool(retrograde);
            w_.EndObject();
        }
        w_.EndArray();
        Key("chart");
        w_.StartArray();
        for (int sign = 0; sign < 12; ++sign) {
            w_.StartArray();
            for (int slot : r.ChartCells[sign]) w_.PlainString(slot == kAscendant ? std::string("Asc") : DisplayName(r, slot));
            w_.EndArray();
        }
        w_.EndArray();
        Key("lagna_result");
        Strings(r.ManglikLines.data(), 3);
        Key("moon_result");
        Strings(r.ManglikLines.data() + 3, 3);
        const std::array<std::string, 8> details = FillPersonalDetails(b);
        Key("details");
        Strings(details.data(), details.size());
        Field("universal_time", UniversalTimeText(r.Birth));
        Key("zone_row");
        w_.Int(b.ZoneRow);
        Key("dst");
        w_.Bool(b.IsDaylightSaving);
        if (!source.TimeZone.empty()) Field("time_zone", source.TimeZone);
        Field("utc_offset", UtcOffsetText(r.Birth));
        Key("venus_result");
        Strings(r.VenusManglikLines.data(), 3);
        Key("dosha");
        w_.StartArray();
        for (const DoshaFacts& f : r.Dosha) Dosha(f);
        w_.EndArray();
        Key("vargas");
        w_.StartObject();
        for (Division d : kDivisions) {
            if (d == Division::D1) continue;
            Key(DivisionCode(d));
            w_.StartArray();
            for (int slot = 0; slot <= kAscendant; ++slot) w_.PlainString(SignAbbreviation(DivisionSign(d, r.Longitude[slot])));
            w_.EndArray();
        }
        w_.EndObject();
        w_.EndObject();
        sink_.Put('\n');
        sink_.Finish(out_);
    }

private:
    void Key(std::string_view key) { w_.Key(key); }

    void String(std::string_view text) { w_.String(text, scratch_); }

    void Field(std::string_view key, std::string_view text) {
        Key(key);
        String(text);
    }

    // For the program's own names, known to be plain ASCII.
    void PlainField(std::string_view key, std::string_view text) {
        Key(key);
        w_.PlainString(text);
    }

    void Number(double value) {
        // The writer has no spelling for NaN or infinity; JSON readers expect null.
        if (!std::isfinite(value)) {
            w_.Null();
            return;
        }
        // The shortest spelling that reads back as the same double, with ".0" on whole numbers as before.
        char text[32];
        const auto end = std::to_chars(std::begin(text), std::end(text), value).ptr;
        size_t length = static_cast<size_t>(end - text);
        if (std::string_view(text, length).find_first_of(".e") == std::string_view::npos) {
            text[length++] = '.';
            text[length++] = '0';
        }
        w_.Number(std::string_view(text, length));
    }

    void Dosha(const DoshaFacts& f) {
        static constexpr std::string_view kReference[] = {"Lagna", "Moon", "Venus"};
        w_.StartObject();
        PlainField("reference", kReference[static_cast<size_t>(f.Reference)]);
        Key("house");
        w_.Int(f.House);
        Key("dosha_house");
        w_.Bool(f.DoshaHouse);
        Key("sign_exception");
        w_.Bool(f.SignExceptionRow >= 0);
        Key("apart");
        w_.StartArray();
        for (size_t i = 0; i < kAssociationPlanets.size(); ++i)
            if (f.Apart[i]) w_.PlainString(kEnglishBodyNames[kAssociationPlanets[i]]);
        w_.EndArray();
        Key("manglik");
        w_.Bool(f.Manglik);
        Field("percentage", f.Percentage);
        w_.EndObject();
    }

    void Strings(const std::string* texts, size_t count) {
        w_.StartArray();
        for (size_t i = 0; i < count; ++i) String(texts[i]);
        w_.EndArray();
    }

    std::string& out_;
    LineSink sink_;
    // The writer's nesting stack lives here, so writing a line allocates nothing of its own.
    alignas(std::max_align_t) char stackMemory_[512];
    Allocator stack_;
    LineWriter w_;
    std::string scratch_;
};

}  // namespace

void AppendJsonString(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    out.push_back('"');
    for (size_t at = 0; at < text.size();) {
        const auto c = static_cast<unsigned char>(text[at]);
        if (c >= 0x80) {
            size_t broken = 0;
            const size_t length = Utf8SequenceAt(text, at, broken);
            if (length == 0) {
                out += "\xEF\xBF\xBD";
                at += broken;
            } else {
                out.append(text, at, length);
                at += length;
            }
            continue;
        }
        ++at;
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20) {
                    out += "\\u00";
                    out.push_back(kHex[c >> 4]);
                    out.push_back(kHex[c & 15]);
                } else {
                    out.push_back(static_cast<char>(c));
                }
        }
    }
    out.push_back('"');
}

void WriteReadingJson(std::string& out, const BirthData& b, const Reading& r, const EntrySource& source) {
    ReadingWriter(out).Write(b, r, source);
}

}  // namespace marsline
