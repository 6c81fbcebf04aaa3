/*
 * Keeps the constant tables of electrode application areas and electrode brands, and turns them
 * into list items and row look-ups by shown text. Each area row points at its own brand array with
 * its count, and names the brand shown when the area is picked. Each brand row gives its electrode
 * type, a coefficient and whether the consumption window offers it.
 */
#include "brands.h"

#include "shell/tables.h"

#include <iterator>

namespace welding {

namespace {

constexpr std::string_view kArea0[] = {"АНО-1", "АНО-3", "АНО-4", "АНО-5", "АНО-6", "ВСЦ-2"};
constexpr std::string_view kArea1[] = {"АНО-3", "АНО-4", "ВСЦ-3", "ДСК-50", "МР-3", "ОЗС-3", "ОЗС-4", "ОЗС-6", "РБУ-5", "СМ-11", "УОНИ-13/45", "УОНИ-13/55", "УОНИ-13/65", "УП-1/45", "УП-1/55", "УП-2/45", "УП-2/55"};
constexpr std::string_view kArea2[] = {"ОЗЛ-8"};
constexpr std::string_view kArea3[] = {"ЗИО-3", "ОЗЛ-7", "ЦЛ-11", "ЦТ-15"};
// Brand counts come from std::size of each array, so adding a brand to an array needs no count
// change. Each shown brand is one of its own area's brands. The row order is the list order, and
// areaOrLast falls back to the last row.
constexpr AreaRow kAreas[] = {
    {"вспомогательные конструкции",
     "Сварка вспомогательных конструкций из углеродистых сталей",
     kArea0, std::size(kArea0), "АНО-3"},
    {"несущие конструкции",
     "Сварка несущих конструкций из углеродистых горячекатанных сталей",
     kArea1, std::size(kArea1), "МР-3"},
    {"антикоррозионные простые",
     "Для сварки конструкций из коррозионно-стойких хромоникелевых сталей, когда к металлу шва не предъявляют жесткие требования стойкости к межкристаллической коррозии",
     kArea2, std::size(kArea2), "ОЗЛ-8"},
    {"антикоррозионные ответственные",
     "Для сварки конструкций из коррозионно-стойких хромоникелевых сталей, когда к металлу шва предъявляют жесткие требования стойкости к межкристаллической коррозии",
     kArea3, std::size(kArea3), "ОЗЛ-7"},
};
// Brands whose last field is false still appear in the area lists but are left out of
// consumptionBrands, and Форма39 ignores them if one is typed in.
constexpr BrandRow kBrands[] = {
    {"АНО-1", "Э42", 1.5, true},
    {"АНО-3", "Э46", 1.6, true},
    {"АНО-4", "Э46", 1.6, true},
    {"АНО-5", "Э42", 1.6, true},
    {"АНО-6", "Э42", 1.7, true},
    {"ВСЦ-2", "Э42", 1.5, true},
    {"ВСЦ-3", "Э50", 1.5, true},
    {"ДСК-50", "Э50А", 1.6, true},
    {"ЗИО-3", "Э-08Х19Н10Г2Б", 1.6, false},
    {"МР-3", "Э46", 1.7, true},
    {"ОЗЛ-7", "Э-08Х20Н9Г2Б", 1.6, false},
    {"ОЗЛ-8", "Э-07Х20Н9", 1.6, false},
    {"ОЗС-3", "Э46", 1.6, true},
    {"ОЗС-4", "Э46", 1.6, true},
    {"ОЗС-6", "Э46", 1.5, true},
    {"РБУ-5", "Э46", 1.7, true},
    {"СМ-11", "Э42А", 1.7, true},
    {"УОНИ-13/45", "Э42А", 1.4, true},
    {"УОНИ-13/55", "Э50А", 1.4, true},
    {"УОНИ-13/65", "Э60", 1.6, true},
    {"УП-1/45", "Э42А", 1.7, true},
    {"УП-1/55", "Э50А", 1.7, true},
    {"УП-2/45", "Э42А", 1.7, true},
    {"УП-2/55", "Э50А", 1.7, true},
    {"ЦЛ-11", "Э-08Х20Н9Г2Б", 1.8, false},
    {"ЦТ-15", "Э-08Х19Н10Г2Б", 1.7, false},
};

} // namespace

QStringList areaItems() { return tarvel::keysOf(kAreas); }

const AreaRow *findArea(const QString &area) { return tarvel::findRow(kAreas, area); }

// Never null: any text that is no area key gives the last row, so callers may use the result
// without a check.
const AreaRow &areaOrLast(const QString &area)
{
    const AreaRow *a = findArea(area);
    return a ? *a : kAreas[std::size(kAreas) - 1];
}

// Converts exactly brandCount entries, in the order of the area's array.
QStringList brandsOf(const AreaRow &area)
{
    QStringList out;
    for (std::size_t i = 0; i < area.brandCount; ++i)
        out << tarvel::qs(area.brands[i]);
    return out;
}

const BrandRow *findBrand(const QString &brand) { return tarvel::findRow(kBrands, brand); }

QStringList consumptionBrands()
{
    QStringList out;
    for (const BrandRow &b : kBrands)
        if (b.consumption)
            out << tarvel::qs(b.key);
    return out;
}

} // namespace welding
