/*
 * Table-driven checks of floatToText and textToFloat. The writing rows pin the text form: six
 * significant digits, exponent form outside the plain range, negative zero written as "0" and NaN
 * written without a sign. The reading rows pin which texts parse and what the success flag
 * reports. Two more checks tie the directions together: a written NaN reads back as NaN, and a
 * comma locale set on the process changes neither direction.
 */
#include "floattext.h"

#include <QTest>
#include <clocale>
#include <cmath>
#include <limits>

using quorst::floatToText;
using quorst::textToFloat;

class FloatTextTest : public QObject
{
    Q_OBJECT

private slots:
    void writes_data()
    {
        QTest::addColumn<float>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 4.0f << "4";
        // The double product is rounded to float first; its six-digit text, 6.99993, is the figure
        // the truncated-pyramid page shows.
        QTest::newRow("six digits") << static_cast<float>(0.99999 * 7) << "6.99993";
        QTest::newRow("cone side") << 4.4428935f << "4.44289";
        QTest::newRow("torus") << 39.478603f << "39.4786";
        QTest::newRow("constant") << 1.0472f << "1.0472";
        QTest::newRow("negative") << -2.5f << "-2.5";
        QTest::newRow("small") << 0.0001f << "0.0001";
        // 0.0001 still prints plainly while 0.00001 switches to exponent form; 1234567 needs seven
        // digits, so it switches too.
        QTest::newRow("smaller") << 0.00001f << "1e-05";
        QTest::newRow("large") << 1234567.0f << "1.23457e+06";
        QTest::newRow("negative zero") << -0.0f << "0";
        QTest::newRow("nan") << std::numeric_limits<float>::quiet_NaN() << "nan";
        QTest::newRow("negative nan") << -std::numeric_limits<float>::quiet_NaN() << "nan";
        QTest::newRow("inf") << std::numeric_limits<float>::infinity() << "inf";
        QTest::newRow("-inf") << -std::numeric_limits<float>::infinity() << "-inf";
    }
    void writes()
    {
        QFETCH(float, value);
        QFETCH(QString, text);
        QCOMPARE(floatToText(value), text);
    }

    void reads_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<float>("value");
        QTest::newRow("whole") << "3" << true << 3.0f;
        QTest::newRow("blanks and tabs") << " \t2.5 \t" << true << 2.5f;
        QTest::newRow("exponent") << "1e3" << true << 1000.0f;
        QTest::newRow("plus") << "+4" << true << 4.0f;
        QTest::newRow("minus") << "-1.5" << true << -1.5f;
        QTest::newRow("trailing point") << "7." << true << 7.0f;
        // Overflow is not a failure: the flag stays true and the value is infinity.
        QTest::newRow("huge") << "1e400" << true << std::numeric_limits<float>::infinity();
        QTest::newRow("inf") << "inf" << true << std::numeric_limits<float>::infinity();
        QTest::newRow("-inf") << "-inf" << true << -std::numeric_limits<float>::infinity();
        QTest::newRow("empty") << "" << false << 0.0f;
        QTest::newRow("blank") << "  " << false << 0.0f;
        QTest::newRow("word") << "abc" << false << 0.0f;
        // Only a point separates decimals, and anything left after the number, even after a blank,
        // fails the read.
        QTest::newRow("comma") << "1,5" << false << 0.0f;
        QTest::newRow("tail") << "1.5x" << false << 0.0f;
        QTest::newRow("sign only") << "-" << false << 0.0f;
        QTest::newRow("inner blank") << "1 5" << false << 0.0f;
        QTest::newRow("non-ASCII digit") << QString::fromUtf8("\xd9\xa3") << false << 0.0f;
    }
    void reads()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(float, value);
        // Seeded with the opposite of the expected flag, so the comparison proves textToFloat
        // wrote the flag in every row.
        bool read = !ok;
        QCOMPARE(textToFloat(text, &read), value);
        QCOMPARE(read, ok);
    }

    void readsNanBack()
    {
        bool ok = false;
        QVERIFY(std::isnan(textToFloat(floatToText(std::nanf("")), &ok)));
        QVERIFY(ok);
    }

    // The process locale (a comma locale here) changes neither direction.
    void ignoresProcessLocale()
    {
        // The pointer setlocale returns can be overwritten by the next call, so its text is copied
        // before the locale is switched.
        const char *old = std::setlocale(LC_NUMERIC, nullptr);
        const QByteArray saved = old ? QByteArray(old) : QByteArray("C");
        if (!std::setlocale(LC_NUMERIC, "ru_RU.UTF-8") && !std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
            QSKIP("no comma locale installed");
        bool ok = false;
        const float v = textToFloat(QStringLiteral("2.5"), &ok);
        const QString text = floatToText(6.5f);
        // Restored before the checks, because a failing QVERIFY returns at once and would leave
        // the comma locale set for later tests.
        std::setlocale(LC_NUMERIC, saved.constData());
        QVERIFY(ok);
        QCOMPARE(v, 2.5f);
        QCOMPARE(text, QStringLiteral("6.5"));
    }
};

QTEST_GUILESS_MAIN(FloatTextTest)
#include "floattext_test.moc"
