// The roughness window: its design state and the pictures of each lay
// direction.
#include "windowtest.h"
#include "units/roughness.h"

namespace {
// Reads the dynamic property picture, the resource path of the label's picture, instead of
// comparing pixmaps. An unset property gives an empty string.
QString shown(const QWidget *w, const char *view)
{
    return gt::get<QLabel>(w, view)->property("picture").toString();
}
} // namespace

// init builds a fresh window and cleanup closes it around every test function, so each starts from
// the design state.
class RoughnessWindowTest : public QObject {
    Q_OBJECT
    Форма27 *w = nullptr;

private slots:
    void initTestCase() { gt::init(); }
    void init() { w = wt::fresh<Форма27>(); }
    void cleanup() { wt::close<Форма27>(); }

    void atOpen()
    {
        QCOMPARE(w->windowTitle(), QStringLiteral("Шероховатость"));
        QVERIFY(tarvel::isRegistered(QStringLiteral("Шероховатость")));
        QCOMPARE(gt::text(w, "Комбо1"), QStringLiteral("Параллельное"));
        // The six lay directions come in a fixed order. directions uses each item's index to find
        // its sample label.
        QCOMPARE(wt::items(w, "Комбо1"), (QStringList{"Параллельное", "Перпендикулярное", "Перекрещивающиеся",
                                                      "Произвольное", "Кругообразное", "Радиальное"}));
        QCOMPARE(shown(w, "Изображение1"), QStringLiteral(":/main/units/lay_parallel.svg"));
        QCOMPARE(shown(w, "Изображение8"), QStringLiteral(":/main/units/sign_parallel.svg"));
        // Метка1 must end with a carriage return and a newline, compared exactly.
        QCOMPARE(gt::text(w, "Метка1"),
                 QStringLiteral("Нанесение обозначений шероховатости поверхности на чертежах по ГОСТ 2.309-73\r\n"));
        // Метка9 ends in a quoted min followed by a colon and a space, with no text after it.
        QVERIFY(gt::text(w, "Метка9").endsWith(QStringLiteral("следует указывать \"min\", например: ")));
        // Every picture is there and drawn.
        for (const char *name : {"Рисунок1", "Рисунок2", "Изображение1", "Изображение8", "Изображение15",
                                 "Изображение16", "Изображение2", "Изображение7", "Изображение9", "Изображение14"})
            QVERIFY2(!gt::get<QLabel>(w, name)->pixmap().isNull(), name);
    }

    // Параллельное has no row because it is the opening state, and every row returns to it at the
    // end.
    void directions_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("sign");
        QTest::newRow("Перпендикулярное") << "Перпендикулярное" << "lay_perpendicular" << "sign_perpendicular";
        QTest::newRow("Перекрещивающиеся") << "Перекрещивающиеся" << "lay_crossed" << "sign_crossed";
        QTest::newRow("Произвольное") << "Произвольное" << "lay_random" << "sign_random";
        QTest::newRow("Кругообразное") << "Кругообразное" << "lay_circular" << "sign_circular";
        QTest::newRow("Радиальное") << "Радиальное" << "lay_radial" << "sign_radial";
    }
    void directions()
    {
        QFETCH(QString, item);
        QFETCH(QString, pattern);
        QFETCH(QString, sign);
        gt::pick(w, "Комбо1", item);
        QCOMPARE(shown(w, "Изображение1"), ":/main/units/" + pattern + ".svg");
        QCOMPARE(shown(w, "Изображение8"), ":/main/units/" + sign + ".svg");
        // The large picture must match in size the sample label numbered by the item's index plus
        // 2. For example, Кругообразное at index 4 pairs with Изображение6.
        QCOMPARE(gt::get<QLabel>(w, "Изображение1")->pixmap().size(),
                 gt::get<QLabel>(w, "Изображение" + QString::number(wt::items(w, "Комбо1").indexOf(item) + 2))
                     ->pixmap()
                     .size());
        // Picking Параллельное again must restore both paths, so switching works in both
        // directions.
        gt::pick(w, "Комбо1", "Параллельное");
        QCOMPARE(shown(w, "Изображение1"), QStringLiteral(":/main/units/lay_parallel.svg"));
        QCOMPARE(shown(w, "Изображение8"), QStringLiteral(":/main/units/sign_parallel.svg"));
    }

    // Typed letters never reach the box; Backspace shortens the text and
    // changes no picture.
    void typing()
    {
        // Starting from Радиальное gives a known text for Backspace to shorten.
        gt::pick(w, "Комбо1", "Радиальное");
        QLineEdit *edit = gt::get<QComboBox>(w, "Комбо1")->lineEdit();
        edit->setFocus();
        // The cursor moves to the end without selecting, so typed keys would append and not
        // replace.
        edit->end(false);
        QTest::keyClicks(edit, "ab1");
        QCOMPARE(gt::text(w, "Комбо1"), QStringLiteral("Радиальное"));
        QTest::keyClick(edit, Qt::Key_Backspace);
        // Backspace removes exactly the last letter.
        QCOMPARE(gt::text(w, "Комбо1"), QStringLiteral("Радиально"));
        QCOMPARE(shown(w, "Изображение1"), QStringLiteral(":/main/units/lay_radial.svg"));
        gt::pick(w, "Комбо1", "Кругообразное");
        // A later pick replaces the shortened text in full and updates the sign picture.
        QCOMPARE(gt::text(w, "Комбо1"), QStringLiteral("Кругообразное"));
        QCOMPARE(shown(w, "Изображение8"), QStringLiteral(":/main/units/sign_circular.svg"));
    }
};

QTEST_MAIN(RoughnessWindowTest)
#include "roughness_test.moc"
