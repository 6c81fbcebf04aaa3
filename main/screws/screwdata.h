#pragma once
// Reference data of the screw window: size rows by standard group and thread.

namespace screws {

struct SizeRow {
    const char *key;
    const char *row;
};

namespace detail {
// Each group ends with {nullptr, nullptr}.
extern const SizeRow k1491Normal[], k1491Extended[], k17473[], k17474Normal[], k17474Extended[], k17475Normal[],
    k17475Extended[], k11644Normal[], k11644Extended[], k1476[], k1478[], k11738[], k1482[], k1488[];
} // namespace detail

} // namespace screws
