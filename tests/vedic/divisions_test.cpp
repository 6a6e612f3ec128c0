#include "vedic/divisions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace marsline {
namespace {

// Each division stated the way the texts give it: how many parts a sign has and
// which sign each part of each sign falls in, written out rather than computed.
struct Varga {
    Division Which;
    int Parts;
    int (*SignOf)(int sign, int part);
};

// The first part of sign s starts at start[s]; later parts follow in zodiac order.
int FromStart(const int (&start)[12], int s, int k) { return (start[s] + k) % 12; }

const Varga kVargas[] = {
    {Division::D1, 1, [](int s, int) { return s; }},
    // Odd signs: Sun's hora (Leo) first, then the Moon's (Cancer); even signs the other way round.
    {Division::D2, 2, [](int s, int k) { return (s % 2 == 0) == (k == 0) ? 4 : 3; }},
    // The sign itself, the fifth from it, the ninth from it.
    {Division::D3, 3, [](int s, int k) {
         const int step[] = {0, 4, 8};
         return (s + step[k]) % 12;
     }},
    // Odd signs start from themselves, even signs from the seventh.
    {Division::D7, 7, [](int s, int k) {
         const int start[12] = {0, 7, 2, 9, 4, 11, 6, 1, 8, 3, 10, 5};
         return FromStart(start, s, k);
     }},
    // Fire signs start from Aries, earth from Capricorn, air from Libra, water from Cancer.
    {Division::D9, 9, [](int s, int k) {
         const int start[12] = {0, 9, 6, 3, 0, 9, 6, 3, 0, 9, 6, 3};
         return FromStart(start, s, k);
     }},
    // Odd signs start from themselves, even signs from the ninth.
    {Division::D10, 10, [](int s, int k) {
         const int start[12] = {0, 9, 2, 11, 4, 1, 6, 3, 8, 5, 10, 7};
         return FromStart(start, s, k);
     }},
    {Division::D12, 12, [](int s, int k) {
         const int start[12] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
         return FromStart(start, s, k);
     }},
};

// The double nearest the boundary where part k of sign s begins, reckoned in long double.
double Boundary(int s, int k, int n) { return static_cast<double>(30.0L * s + 30.0L * k / n); }

TEST(DivisionSign, EveryBoundaryOfEveryDivision) {
    for (const Varga& v : kVargas) {
        const std::string code(DivisionCode(v.Which));
        for (int s = 0; s < 12; ++s) {
            for (int k = 0; k < v.Parts; ++k) {
                const double at = Boundary(s, k, v.Parts);
                const double next = Boundary(s, k + 1, v.Parts);
                const int expected = v.SignOf(s, k);
                // The part before: the previous part of this sign, or the last part of the previous sign.
                const int before = k > 0 ? v.SignOf(s, k - 1) : v.SignOf((s + 11) % 12, v.Parts - 1);
                SCOPED_TRACE(code + " sign " + std::to_string(s) + " part " + std::to_string(k));
                EXPECT_EQ(DivisionSign(v.Which, at), expected) << "at the boundary " << at;
                EXPECT_EQ(DivisionSign(v.Which, at + 1e-9), expected);
                EXPECT_EQ(DivisionSign(v.Which, (at + next) / 2), expected);
                EXPECT_EQ(DivisionSign(v.Which, std::nextafter(next, 0.0)), expected);
                const double justBefore = s == 0 && k == 0 ? 360.0 : at;
                EXPECT_EQ(DivisionSign(v.Which, std::nextafter(justBefore, 0.0)), before);
                EXPECT_EQ(DivisionSign(v.Which, justBefore - 1e-9), before);
            }
        }
    }
}

TEST(DivisionSign, ThreeHundredSixtyIsAries) {
    for (const Varga& v : kVargas) {
        SCOPED_TRACE(std::string(DivisionCode(v.Which)));
        EXPECT_EQ(DivisionSign(v.Which, 360.0), v.SignOf(0, 0));
        EXPECT_EQ(DivisionSign(v.Which, 0.0), v.SignOf(0, 0));
    }
}

// Values outside the range never index past the tables.
TEST(DivisionSign, OutOfRangeStaysASign) {
    for (const Varga& v : kVargas) {
        for (double lambda : {-1e-300, -0.0, -30.0, 720.0, 1e300, std::nan(""), double(INFINITY)}) {
            const int sign = DivisionSign(v.Which, lambda);
            EXPECT_GE(sign, 0);
            EXPECT_LE(sign, 11);
        }
    }
}

// Navamsa boundaries written as fractions; just below 63 deg 20 min the product
// lambda * 9 / 30 rounds up to the next whole part.
TEST(DivisionSign, NavamsaBoundaryWrittenAsAFraction) {
    EXPECT_EQ(DivisionSign(Division::D9, 10.0 / 3.0), 1);           // Taurus
    EXPECT_EQ(DivisionSign(Division::D9, 30.0 + 10.0 / 3.0), 10);   // Aquarius
    EXPECT_EQ(DivisionSign(Division::D9, 190.0 / 3.0), 7);          // Scorpio
    EXPECT_EQ(DivisionSign(Division::D9, std::nextafter(190.0 / 3.0, 0.0)), 6);  // Libra
}

// 15 August 1947, 0:00, Delhi, as the program reads it.
TEST(DivisionSign, Delhi1947Navamsa) {
    const double ascendant = 37.76202879549574;  // 7 Tau 45
    const double moon = 93.9872664378601;        // 3 Can 59
    const double mars = 67.47131749547596;       // 7 Gem 28
    EXPECT_EQ(DivisionSign(Division::D9, ascendant), 11);  // Pisces
    EXPECT_EQ(DivisionSign(Division::D9, moon), 4);        // Leo
    EXPECT_EQ(DivisionSign(Division::D9, mars), 8);        // Sagittarius
    EXPECT_EQ(DivisionSign(Division::D1, ascendant), 1);
    EXPECT_EQ(DivisionSign(Division::D1, moon), 3);
}

TEST(Division, CodesAndNames) {
    struct Row {
        Division which;
        const char* code;
        const char* name;
    };
    const Row rows[] = {
        {Division::D1, "D1", "Rasi"},         {Division::D2, "D2", "Hora"},
        {Division::D3, "D3", "Drekkana"},     {Division::D7, "D7", "Saptamsa"},
        {Division::D9, "D9", "Navamsa"},      {Division::D10, "D10", "Dasamsa"},
        {Division::D12, "D12", "Dwadasamsa"},
    };
    ASSERT_EQ(std::size(rows), kDivisions.size());
    for (size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(rows[i].code);
        EXPECT_EQ(kDivisions[i], rows[i].which);
        EXPECT_EQ(DivisionCode(rows[i].which), rows[i].code);
        EXPECT_EQ(DivisionName(rows[i].which), rows[i].name);
        EXPECT_EQ(ParseDivision(rows[i].code), rows[i].which);
    }
}

TEST(ParseDivision, OnlyExactCodes) {
    for (const char* text : {"", "D", "d9", "D09", "9", "D 9", "D9 ", "D4", "D13", "Navamsa"}) {
        EXPECT_FALSE(ParseDivision(text).has_value()) << '"' << text << '"';
    }
}

}  // namespace
}  // namespace marsline
