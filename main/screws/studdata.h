#pragma once
// Reference data of the stud window: the size rows of each thread.

namespace studs {

struct StudRow {
    const char *key;       // thread, Latin "M" and "x"
    const char *screwIn;   // 39 characters
    const char *plainHole; // 35 characters
};
extern const StudRow kStudRows[];
extern const int kStudRowCount;

} // namespace studs
