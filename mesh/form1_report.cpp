// The mesh report: the input summary, the designation, the checks and the
// counts and masses, written line by line into the report pane.

#include "convert.h"
#include "form1.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <limits>

namespace vexlo {

namespace {

QString num(qint64 v) { return QString::number(v); }

// Centres the shorter of two texts against the longer one: k blanks in
// front (half the difference, a half going to the even neighbour) and the
// rest behind. The upper text takes the blanks unless it is the longer one.
void centre(QString &upper, QString &lower)
{
    // On equal sizes this binds to upper with d = 0, so neither text changes.
    QString &shorter = upper.size() > lower.size() ? lower : upper;
    const int d = int(std::abs(upper.size() - lower.size()));
    int k = d / 2;
    // An odd difference whose half is odd gets one blank more in front. For d = 3, k goes from 1
    // to 2: two blanks before and one behind. For d = 5, k stays 2, with three blanks behind.
    if (d % 2 == 1 && k % 2 == 1) ++k;
    shorter = QString(k, QLatin1Char(' ')) + shorter + QString(d - k, QLatin1Char(' '));
}

} // namespace

// The first line since the counter was reset replaces the pane's text; every later line is
// appended.
void TForm1::AddLine(const QString &text)
{
    if (m_lines == 0)
        MemoInfo->setPlainText(text);
    else
        MemoInfo->appendPlainText(text);
    ++m_lines;
}

QString TForm1::RepeatText(const QString &text, int count)
{
    // A zero or negative count gives an empty string.
    return count <= 0 ? QString() : text.repeated(count);
}

void TForm1::BtnGoClick()
{
    // Clears the pane and the line counter, and resets PitchError so that a previous run cannot
    // suppress the counts.
    MemoInfo->clear();
    m_lines = 0;
    PitchError = false;
    try {
        RollKind = CBRoll->currentText();
        ClassProd = CBClassProd->currentText();
        ClassPop = CBClassPop->currentText();
        // A ConversionError from any conversion in this block ends the report at the catch below,
        // after the lines already written.
        MeshType = toInt32(CBType->currentText());
        AddLine(RollKind == QStringLiteral("Ср")
                    ? QStringLiteral("Сетка рулонная типа %1.").arg(MeshType)
                    : QStringLiteral("Сетка типа %1.").arg(MeshType));

        // Each missing required value writes one error line and ends the report; return AddLine
        // works because both are void.
        if (CBDiamProd->currentText().isEmpty())
            return AddLine(QStringLiteral("ОШИБКА: Не задан диаметр продольных стержней!"));
        DiamProd = toInt32(CBDiamProd->currentText());

        // Only types 1..3 may leave the longitudinal pitch empty, taking 200; the other types need
        // a value.
        if (CBStepProd->currentText().isEmpty()) {
            if (MeshType < 1 || MeshType > 3)
                return AddLine(QStringLiteral("ОШИБКА: Не задан шаг продольных стержней!"));
            StepProd = 200;
        } else {
            StepProd = toInt32(CBStepProd->currentText());
        }
        AddLine(QStringLiteral("Продольные стержни - ") + num(DiamProd) + ClassProd
                + QStringLiteral(" с шагом ") + num(StepProd) + QStringLiteral("."));

        // An empty extra pitch is stored as 0, meaning none.
        StepProdAdd = CBStepProdAdd->currentText().isEmpty() ? 0 : toInt32(CBStepProdAdd->currentText());
        AddLine(QStringLiteral("Доборный шаг - ") + num(StepProdAdd) + QStringLiteral("."));

        if (CBDiamPop->currentText().isEmpty())
            return AddLine(QStringLiteral("ОШИБКА: Не задан диаметр поперечных стержней!"));
        DiamPop = toInt32(CBDiamPop->currentText());

        if (CBStepPop->currentText().isEmpty()) {
            // Defaults when the box is empty: 200 for types 2 and 3, 600 for type 1. Types 4 and 5
            // need a value.
            if (MeshType == 2 || MeshType == 3)
                StepPop = 200;
            else if (MeshType == 1)
                StepPop = 600;
            else
                return AddLine(QStringLiteral("ОШИБКА: Не задан шаг поперечных стержней!"));
        } else {
            StepPop = toInt32(CBStepPop->currentText());
        }
        AddLine(QStringLiteral("Поперечные стержни - ") + num(DiamPop) + ClassPop
                + QStringLiteral(" с шагом ") + num(StepPop) + QStringLiteral("."));

        StepPopAdd = CBStepPopAdd->currentText().isEmpty() ? 0 : toInt32(CBStepPopAdd->currentText());
        AddLine(QStringLiteral("Доборный шаг - ") + num(StepPopAdd) + QStringLiteral("."));

        // Width and length are entered in cm and used in mm: ten times the
        // entry must still be a whole number of the report's range.
        constexpr int kMaxCm = std::numeric_limits<int>::max() / 10;
        if (EditWidth->text().isEmpty())
            return AddLine(QStringLiteral("ОШИБКА: Не задана ширина сетки!"));
        MeshWidth = toInt32(EditWidth->text());
        // Keeps MeshWidth·10, as printed below and in the counts, within int range.
        if (MeshWidth > kMaxCm || MeshWidth < -kMaxCm)
            return AddLine(QStringLiteral("ОШИБКА: Слишком большая ширина сетки!"));
        AddLine(QStringLiteral("Ширина сетки - ") + num(MeshWidth * 10) + QStringLiteral(" мм."));

        if (EditLength->text().isEmpty())
            return AddLine(QStringLiteral("ОШИБКА: Не задана длина сетки!"));
        MeshLength = toInt32(EditLength->text());
        if (MeshLength > kMaxCm || MeshLength < -kMaxCm)
            return AddLine(QStringLiteral("ОШИБКА: Слишком большая длина сетки!"));
        AddLine(QStringLiteral("Длина сетки - ") + num(MeshLength * 10) + QStringLiteral(" мм."));

        // Overhangs default to 25 mm, and the second longitudinal overhang defaults to the first.
        FreeProd1 = EditFreeProd1->text().isEmpty() ? 25 : toInt32(EditFreeProd1->text());
        FreeProd2 = EditFreeProd2->text().isEmpty() ? FreeProd1 : toInt32(EditFreeProd2->text());
        AddLine(QStringLiteral("Выпуски продольных стержней - ") + num(FreeProd1) + QStringLiteral(" и ")
                + num(FreeProd2) + QStringLiteral(" мм"));

        FreePop = EditFreePop->text().isEmpty() ? 25 : toInt32(EditFreePop->text());
        AddLine(QStringLiteral("Выпуски поперечных стержней - ") + num(FreePop) + QStringLiteral(" мм"));
    } catch (const ConversionError &) {
        AddLine(QStringLiteral("ОШИБКА в исходных данных!"));
        return;
    }

    AddLine(QStringLiteral("Наименование сетки:"));
    try {
        // CheckBoxOff skips the designation and the standard check. The pitch check always runs,
        // and counts and masses appear only while PitchError stays false.
        if (!CheckBoxOff->isChecked()) {
            WriteDesignation();
            CheckAgainstGost();
        }
        CheckPitchFit();
        if (!PitchError) WriteCountAndMass();
    } catch (const ReportFailure &failure) {
        AddLine(QString::fromUtf8(failure.what()));
    }
}

void TForm1::WriteDesignation()
{
    // The designation is a three-line fraction: type, then the bar fraction, then the size, then
    // the overhang fraction.
    const QString typeText = num(MeshType) + RollKind;

    QString upper = num(DiamProd) + ClassProd;
    // The defaults taken in BtnGoClick are left out, so type 2 with pitch 200 shows only diameter
    // and class.
    if (!(MeshType >= 1 && MeshType <= 3 && StepProd == 200)) upper += QStringLiteral("-") + num(StepProd);
    // The extra pitch is shown in brackets only when it is set and differs from the main pitch.
    if (StepProdAdd != 0 && StepProdAdd != StepProd) upper += QStringLiteral("(%1)").arg(StepProdAdd);

    QString lower = num(DiamPop) + ClassPop;
    const bool defaultPop = ((MeshType == 2 || MeshType == 3) && StepPop == 200) || (MeshType == 1 && StepPop == 600);
    if (!defaultPop) lower += QStringLiteral("-") + num(StepPop);
    if (StepPopAdd != 0 && StepPopAdd != StepPop) lower += QStringLiteral("(%1)").arg(StepPopAdd);

    const QString sizeText = num(MeshWidth) + QStringLiteral("x") + num(MeshLength);

    QString overUpper, overLower;
    // The overhang fraction appears only when an overhang is not 25; otherwise both texts stay
    // empty and bar2 is empty.
    if (!(FreePop == 25 && FreeProd1 == 25 && FreeProd2 == 25)) {
        // Unequal longitudinal overhangs are joined with "+", as in "25+30".
        overUpper = FreeProd1 == FreeProd2 ? num(FreeProd1) : num(FreeProd1) + QStringLiteral("+") + num(FreeProd2);
        overLower = num(FreePop);
    }

    // After centring, the two texts are equally long, so each bar matches its fraction's width.
    centre(upper, lower);
    centre(overUpper, overLower);
    const QString bar1 = RepeatText(QStringLiteral("-"), int(upper.size()));
    const QString bar2 = RepeatText(QStringLiteral("-"), int(overUpper.size()));

    // lead spans typeText plus the space after it, and gap spans sizeText plus its two spaces. For
    // "4Ср", lead is 4 blanks.
    const QString lead = RepeatText(QStringLiteral(" "), int(typeText.size()) + 1);
    const QString gap = RepeatText(QStringLiteral(" "), int(sizeText.size()) + 2);
    AddLine(lead + upper + gap + overUpper);
    AddLine(typeText + QStringLiteral(" ") + bar1 + QStringLiteral(" ") + sizeText + QStringLiteral(" ") + bar2);
    AddLine(lead + lower + gap + overLower);
}

} // namespace vexlo
