// Times the ephemeris library on the births marsline-cli reads: for each, the
// Sun to Saturn, the Moon, the mean node and the houses, from its data files.
// Built only for the side-by-side figure of scripts/bench-swe.sh; nothing of
// Marsline links it.
//
//   swe_compare BIRTHS.txt [EPHEMERIS_DIR]
//
// BIRTHS.txt: one birth a line, "year month day hour minute utc_offset_hours lat lon"
// (local clock time; degrees, north and east positive).

#include <swephexp.h>

#include <chrono>
#include <cstdio>
#include <vector>

namespace {

struct Birth {
    int year, month, day, hour, minute;
    double offsetHours, lat, lon;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: %s BIRTHS.txt [EPHEMERIS_DIR]\n", argv[0]);
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    std::FILE* in = std::fopen(argv[1], "r");
    if (!in) {
        std::perror(argv[1]);
        return 2;
    }
    std::vector<Birth> births;
    Birth b{};
    while (std::fscanf(in, "%d %d %d %d %d %lf %lf %lf", &b.year, &b.month, &b.day, &b.hour, &b.minute,
                       &b.offsetHours, &b.lat, &b.lon) == 8)
        births.push_back(b);
    std::fclose(in);

    swe_set_ephe_path(argc == 3 ? argv[2] : MARSLINE_SWE_EPHE_DIR);
    const auto computing = std::chrono::steady_clock::now();
    constexpr int kBodies[] = {SE_SUN, SE_MOON, SE_MERCURY, SE_VENUS, SE_MARS, SE_JUPITER, SE_SATURN, SE_MEAN_NODE};
    // The speed tells a retrograde planet, as Marsline's reading does.
    constexpr int32 kFlags = SEFLG_SWIEPH | SEFLG_SPEED;
    double checksum = 0;
    int failures = 0;
    char error[AS_MAXCH];
    for (const Birth& x : births) {
        const double ut = swe_julday(x.year, x.month, x.day, x.hour + x.minute / 60.0 - x.offsetHours, SE_GREG_CAL);
        for (int body : kBodies) {
            double xx[6];
            const int32 used = swe_calc_ut(ut, body, kFlags, xx, error);
            // A body computed from anything but the data files would not be a fair figure.
            if (used < 0 || !(used & SEFLG_SWIEPH)) ++failures;
            checksum += xx[0];
        }
        double cusps[13], ascmc[10];
        swe_houses(ut, x.lat, x.lon, 'P', cusps, ascmc);
        checksum += ascmc[0] + ascmc[1];
    }
    const auto end = std::chrono::steady_clock::now();
    swe_close();

    const double total = std::chrono::duration<double>(end - start).count();
    const double compute = std::chrono::duration<double>(end - computing).count();
    std::printf("%zu births: %.3f s in all (%.3f s computing), %.0f births/s, checksum %.6f\n", births.size(), total,
                compute, births.size() / total, checksum);
    if (failures > 0) {
        std::fprintf(stderr, "%d bodies not computed from the data files: %s\n", failures, error);
        return 1;
    }
    return 0;
}
