// Writes birth-data files as the lines bench/swe_compare reads:
// "year month day hour minute utc_offset_hours lat lon", one birth a line, local
// clock time, degrees north and east positive. Files that do not validate are left out.
//
//   marsline_births_text FILE.kvh... > births.txt

#include <cstdio>
#include <string>

#include "atlas/zone_history.h"
#include "io/birth_file.h"
#include "entry/validation.h"

int main(int argc, char** argv) {
    using namespace marsline;
    int status = 0;
    for (int i = 1; i < argc; ++i) {
        EntryFields form;
        if (!LoadBirthFile(argv[i], form).Ok()) {
            std::fprintf(stderr, "cannot read %s\n", argv[i]);
            status = 2;
            continue;
        }
        if (ValidateInput(form, true)) continue;
        const BirthData b = CaptureBirthData(form);
        const double offset = ZoneRowOffset(form.ZoneRow, b.IsDaylightSaving).count() / 3600.0;
        const double lat = (b.LatitudeDegrees + b.LatitudeMinutes / 60.0) * (b.IsSouth ? -1 : 1);
        const double lon = (b.LongitudeDegrees + b.LongitudeMinutes / 60.0) * (b.IsEast ? 1 : -1);
        std::printf("%d %d %d %d %d %.17g %.17g %.17g\n", b.Year, b.Month, b.Day, b.Hour, b.Minute, offset, lat, lon);
    }
    return status;
}
