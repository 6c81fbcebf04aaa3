/*
 * Drives the figure sheet through its edit fields and buttons as a user would, then reads results
 * back from the fields and, where exact rounding matters, from the pages' stored float members.
 * figtest::begin and figtest::end run around every test, and the collected messages() are checked
 * so that no message appears unless one is expected. The worked examples are table rows of tab,
 * inputs, button and expected texts. The later tests cover non-finite results, values shared
 * between figures on one page, and the calculator button, whose program lookup and start are
 * replaced by recording lambdas.
 */
#include "calculator.h"
#include "figtest.h"
#include "sheet.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <cmath>

using namespace quorst;
using figtest::button;
using figtest::edit;
using figtest::messages;
using figtest::type;

using Values = QList<QPair<QString, QString>>; // objectName, text

class PagesTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { figtest::begin(); }
    void cleanup()
    {
        // The finder and starter set in calculatorButton capture that test's locals by reference;
        // resetting them here keeps later tests from calling into a finished test's stack.
        setExecutableFinder({});
        setProgramStarter({});
        figtest::end();
    }

    // The worked examples, driven through the sheet's controls.
    void workedExamples_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<Values>("inputs");
        QTest::addColumn<QString>("handler");
        QTest::addColumn<Values>("shown");

        // Volume is height times base area over three, 3 × 4 / 3 = 4; lateral area is half the
        // perimeter times the apothem, 8 / 2 × 5 = 20.
        QTest::newRow("pyramid")
            << 0 << Values{{"m_fHeight", "3"}, {"m_fBaseArea", "4"}, {"m_fPerimeter", "8"}, {"m_fApothem", "5"}}
            << "OnPyramid" << Values{{"m_fVolume", "4"}, {"m_fLateralArea", "20"}};
        // The top-face fields are filled, but the whole-pyramid button must not use them.
        QTest::newRow("pyramid ignores top face")
            << 0 << Values{{"m_fHeight", "3"}, {"m_fBaseArea", "4"}, {"m_fPerimeter", "8"}, {"m_fApothem", "5"},
                           {"m_fTopPerimeter", "4"}, {"m_fTopArea", "1"}}
            << "OnPyramid" << Values{{"m_fVolume", "4"}, {"m_fLateralArea", "20"}};
        // Lateral area uses both perimeters: (8 + 4) / 2 × 5 = 30. The volume, 3/3 × (4 + 1 + √4)
        // = 7, shows as 6.99993, matching 0.99999 × 7; the row without a top face gives 3.99996
        // the same way.
        QTest::newRow("truncated pyramid")
            << 0 << Values{{"m_fHeight", "3"}, {"m_fBaseArea", "4"}, {"m_fPerimeter", "8"}, {"m_fApothem", "5"},
                           {"m_fTopPerimeter", "4"}, {"m_fTopArea", "1"}}
            << "OnTruncatedPyramid" << Values{{"m_fVolume", "6.99993"}, {"m_fLateralArea", "30"}};
        QTest::newRow("truncated pyramid, no top face")
            << 0 << Values{{"m_fHeight", "3"}, {"m_fBaseArea", "4"}, {"m_fPerimeter", "8"}, {"m_fApothem", "5"}}
            << "OnTruncatedPyramid" << Values{{"m_fVolume", "3.99996"}, {"m_fLateralArea", "20"}};
        // A negative top area makes the root in the volume NaN, written "nan", while the lateral
        // area, which uses no area, stays 20.
        QTest::newRow("truncated pyramid, negative area")
            << 0 << Values{{"m_fHeight", "3"}, {"m_fBaseArea", "4"}, {"m_fPerimeter", "8"}, {"m_fApothem", "5"},
                           {"m_fTopArea", "-1"}}
            << "OnTruncatedPyramid" << Values{{"m_fVolume", "nan"}, {"m_fLateralArea", "20"}};
        // With r = h = 1 the slant is √2. The figures follow from the sheet's π, which the unit
        // cylinder below shows as 3.1416 rather than 3.14159.
        QTest::newRow("cone")
            << 1 << Values{{"m_fConeRadius", "1"}, {"m_fConeHeight", "1"}}
            << "OnCone" << Values{{"m_fConeVolume", "1.0472"}, {"m_fConeLateralArea", "4.44289"},
                                  {"m_fConeArea", "7.58449"}, {"m_fFullHeight", "0"}};
        // The whole-cone height is h·R / (R − r). That gives 1 × 2 / (2 − 1) = 2 here, 1 with r =
        // 0, −1 when r > R and infinity when r = R. On a fresh sheet, where the fields start at 0,
        // it is 0 / 0 = NaN.
        QTest::newRow("truncated cone")
            << 1 << Values{{"m_fConeRadius", "2"}, {"m_fSmallRadius", "1"}, {"m_fConeHeight", "1"}}
            << "OnTruncatedCone" << Values{{"m_fConeVolume", "7.3304"}, {"m_fConeLateralArea", "13.3287"},
                                           {"m_fConeArea", "29.0367"}, {"m_fFullHeight", "2"}};
        QTest::newRow("truncated cone, r = 0")
            << 1 << Values{{"m_fConeRadius", "1"}, {"m_fConeHeight", "1"}}
            << "OnTruncatedCone" << Values{{"m_fConeVolume", "1.0472"}, {"m_fConeLateralArea", "4.44289"},
                                           {"m_fConeArea", "7.58449"}, {"m_fFullHeight", "1"}};
        QTest::newRow("truncated cone, r > R")
            << 1 << Values{{"m_fConeRadius", "1"}, {"m_fSmallRadius", "2"}, {"m_fConeHeight", "1"}}
            << "OnTruncatedCone" << Values{{"m_fFullHeight", "-1"}};
        QTest::newRow("truncated cone, r = R")
            << 1 << Values{{"m_fConeRadius", "1"}, {"m_fSmallRadius", "1"}, {"m_fConeHeight", "1"}}
            << "OnTruncatedCone" << Values{{"m_fConeVolume", "3.1416"}, {"m_fFullHeight", "inf"}};
        QTest::newRow("truncated cone at start")
            << 1 << Values{}
            << "OnTruncatedCone" << Values{{"m_fConeVolume", "0"}, {"m_fConeLateralArea", "0"},
                                           {"m_fConeArea", "0"}, {"m_fFullHeight", "nan"}};
        // Rows also check a field of another figure on the same page, here the cone volume, to
        // show the button leaves it at 0.
        QTest::newRow("cylinder")
            << 1 << Values{{"m_fCylRadius", "1"}, {"m_fCylHeight", "1"}}
            << "OnCylinder" << Values{{"m_fCylVolume", "3.1416"}, {"m_fCylLateralArea", "6.2832"},
                                      {"m_fCylArea", "12.5664"}, {"m_fConeVolume", "0"}};
        // Torus volume is 2π²·2·1² and area 4π²·2·1 with the sheet's π; the prism volume on the
        // same page stays 0.
        QTest::newRow("torus")
            << 2 << Values{{"m_fSectionRadius", "1"}, {"m_fAxisDistance", "2"}}
            << "OnTorus" << Values{{"m_fTorusVolume", "39.4786"}, {"m_fTorusArea", "78.9572"},
                                   {"m_fPrismVolume", "0"}};
        // Volume is base times height, 2 × 3 = 6; lateral area is section perimeter times edge, 4
        // × 5 = 20; the total adds two bases, 24. The typed section area, 77, is not used and
        // stays as typed.
        QTest::newRow("prism")
            << 2 << Values{{"m_fPrismBase", "2"}, {"m_fPrismHeight", "3"}, {"m_fPrismEdge", "5"},
                           {"m_fSectionPerimeter", "4"}, {"m_fSectionArea", "77"}}
            << "OnPrism" << Values{{"m_fPrismVolume", "6"}, {"m_fPrismLateralArea", "20"},
                                   {"m_fPrismArea", "24"}, {"m_fSectionArea", "77"}, {"m_fTorusVolume", "0"}};
        // With no height typed the field reads as 0, so the volume is 0 while the areas, which do
        // not use the height, are unchanged.
        QTest::newRow("prism, h = 0")
            << 2 << Values{{"m_fPrismBase", "2"}, {"m_fPrismEdge", "5"}, {"m_fSectionPerimeter", "4"}}
            << "OnPrism" << Values{{"m_fPrismVolume", "0"}, {"m_fPrismLateralArea", "20"},
                                   {"m_fPrismArea", "24"}};
    }
    void workedExamples()
    {
        QFETCH(int, tab);
        QFETCH(Values, inputs);
        QFETCH(QString, handler);
        QFETCH(Values, shown);
        CSheet sheet(QStringLiteral("Кворст"));
        sheet.show();
        // The index is read back, so a page that cannot be reached fails here rather than at a
        // missing field.
        sheet.tabs()->setCurrentIndex(tab);
        QCOMPARE(sheet.tabs()->currentIndex(), tab);
        for (const auto &[name, text] : inputs)
            type(edit(&sheet, name), text);
        // The button is looked up on the current page only, and results are read from that page,
        // so a button or field placed on another page fails the row.
        button(sheet.tabs()->currentWidget(), handler)->click();
        for (const auto &[name, text] : shown)
            QCOMPARE(edit(sheet.tabs()->currentWidget(), name)->text(), text);
        QVERIFY(messages().isEmpty());
    }

    // The stored values are floats rounded from double arithmetic with the
    // program's constants.
    void storedFloats()
    {
        CSheet sheet(QStringLiteral("Кворст"));
        sheet.show();
        for (const auto &[name, text] : Values{{"m_fHeight", "3"}, {"m_fBaseArea", "4"}, {"m_fPerimeter", "8"},
                                              {"m_fApothem", "5"}, {"m_fTopPerimeter", "4"}, {"m_fTopArea", "1"}})
            type(edit(&sheet, name), text);
        button(&sheet, "OnTruncatedPyramid")->click();
        // Exact float comparison: the stored value is the double result rounded once to float, not
        // 7.
        QCOMPARE(sheet.m_page1.m_fVolume, 6.9999299f);
        sheet.tabs()->setCurrentIndex(2);
        type(edit(&sheet, "m_fSectionRadius"), QStringLiteral("1"));
        type(edit(&sheet, "m_fAxisDistance"), QStringLiteral("2"));
        button(&sheet, "OnTorus")->click();
        QCOMPARE(sheet.m_page3.m_fTorusVolume, 39.478603f);
        QCOMPARE(sheet.m_page3.m_fTorusArea, 78.957207f);
    }

    // A NaN or infinite result does not lock the page: its inputs can still
    // be changed, the page left, and a later calculation shows finite values.
    void nonFiniteResultKeepsPageUsable()
    {
        CSheet sheet(QStringLiteral("Кворст"));
        sheet.show();
        sheet.tabs()->setCurrentIndex(1);
        button(&sheet, "OnTruncatedCone")->click();
        QCOMPARE(edit(&sheet, "m_fFullHeight")->text(), QStringLiteral("nan"));
        type(edit(&sheet, "m_fConeRadius"), QStringLiteral("2"));
        type(edit(&sheet, "m_fSmallRadius"), QStringLiteral("2"));
        type(edit(&sheet, "m_fConeHeight"), QStringLiteral("1"));
        // Typing alone does not recompute: the stored height stays NaN until the button is
        // clicked.
        QVERIFY(std::isnan(sheet.m_page2.m_fFullHeight));
        button(&sheet, "OnTruncatedCone")->click();
        QCOMPARE(edit(&sheet, "m_fFullHeight")->text(), QStringLiteral("inf"));
        // Leaving and re-entering the page must work while its fields hold nan and inf.
        sheet.tabs()->setCurrentIndex(0);
        QCOMPARE(sheet.tabs()->currentIndex(), 0);
        sheet.tabs()->setCurrentIndex(1);
        type(edit(&sheet, "m_fSmallRadius"), QStringLiteral("1"));
        button(&sheet, "OnTruncatedCone")->click();
        QCOMPARE(edit(&sheet, "m_fFullHeight")->text(), QStringLiteral("2"));
        button(&sheet, "IDOK")->click();
        QCOMPARE(sheet.result(), int(QDialog::Accepted));
        QVERIFY(messages().isEmpty());
    }

    // Figures on one page keep each other's values; the cone button leaves
    // the whole-cone height of an earlier truncated cone.
    void figuresKeepEachOthersValues()
    {
        CSheet sheet(QStringLiteral("Кворст"));
        sheet.show();
        sheet.tabs()->setCurrentIndex(1);
        type(edit(&sheet, "m_fConeRadius"), QStringLiteral("2"));
        type(edit(&sheet, "m_fSmallRadius"), QStringLiteral("1"));
        type(edit(&sheet, "m_fConeHeight"), QStringLiteral("1"));
        button(&sheet, "OnTruncatedCone")->click();
        type(edit(&sheet, "m_fCylRadius"), QStringLiteral("1"));
        type(edit(&sheet, "m_fCylHeight"), QStringLiteral("1"));
        button(&sheet, "OnCylinder")->click();
        // The cylinder button must not touch the volume left by the truncated cone.
        QCOMPARE(edit(&sheet, "m_fConeVolume")->text(), QStringLiteral("7.3304"));
        button(&sheet, "OnCone")->click();
        // The cone button recomputes the volume, π/3 × 2² × 1 = 4.1888 with the sheet's π, but
        // keeps the full height of 2 from the truncated cone.
        QCOMPARE(edit(&sheet, "m_fFullHeight")->text(), QStringLiteral("2"));
        QCOMPARE(edit(&sheet, "m_fConeVolume")->text(), QStringLiteral("4.1888"));
        QCOMPARE(edit(&sheet, "m_fCylArea")->text(), QStringLiteral("12.5664"));
    }

    // "Калькулятор" starts the first known calculator found, detached, with
    // no arguments; when none is found it says so. The page never changes.
    void calculatorButton_data()
    {
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<bool>("startWorks");
        QTest::addColumn<QString>("started");
        QTest::addColumn<QString>("message");
        // The finder knows all three names, yet gnome-calculator is started, so it comes before
        // the other two in the search order.
        QTest::newRow("first of several") << QStringList{"xcalc", "kcalc", "gnome-calculator"} << true
                                          << "/usr/bin/gnome-calculator" << "";
        QTest::newRow("only one") << QStringList{"kcalc"} << true << "/usr/bin/kcalc" << "";
        QTest::newRow("none") << QStringList{} << true << "" << "Калькулятор не найден.";
        QTest::newRow("start fails") << QStringList{"xcalc"} << false << "/usr/bin/xcalc"
                                     << "Не удалось запустить калькулятор.";
    }
    void calculatorButton()
    {
        QFETCH(QStringList, installed);
        QFETCH(bool, startWorks);
        QFETCH(QString, started);
        QFETCH(QString, message);
        QStringList calls;
        setExecutableFinder([&](const QString &name) {
            return installed.contains(name) ? QStringLiteral("/usr/bin/") + name : QString();
        });
        setProgramStarter([&](const QString &program, const QStringList &args) {
            calls << program + QLatin1Char('|') + args.join(QLatin1Char(' '));
            return startWorks;
        });
        CSheet sheet(QStringLiteral("Кворст"));
        sheet.show();
        type(edit(&sheet, "m_fHeight"), QStringLiteral("3"));
        button(&sheet, "OnCalculator")->click();
        // The starter is called at most once, with the found path and an empty argument list, and
        // not at all when nothing is found.
        QCOMPARE(calls, started.isEmpty() ? QStringList() : QStringList{started + QLatin1Char('|')});
        if (message.isEmpty()) {
            QVERIFY(messages().isEmpty());
        } else {
            QCOMPARE(messages().size(), 1);
            QCOMPARE(messages().first().text, message);
        }
        // The button neither recalculates nor clears the page: the typed height stays and the
        // volume stays 0.
        QCOMPARE(edit(&sheet, "m_fHeight")->text(), QStringLiteral("3"));
        QCOMPARE(edit(&sheet, "m_fVolume")->text(), QStringLiteral("0"));
        QVERIFY(button(&sheet, "OnCalculator")->isFlat());
    }
};

QTEST_MAIN(PagesTest)
#include "pages_test.moc"
