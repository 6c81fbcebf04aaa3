#pragma once
// Consumption coefficients of welding electrodes by brand.

#include <QString>

// The coefficient of the electrode brand (exact, case-sensitive match of the
// whole text), or 0 for a text that names no brand.
double КоэффициентРасхода(const QString &brand);

// Number of brands in the table.
int electrodeBrandCount();
