#pragma once
// The window of the mesh program: the designation row of a welded
// reinforcing mesh, the report pane and the standard's document.

#include <QString>
#include <QWidget>
#include <stdexcept>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace vexlo {

class CrestAnimation;
class LineShape;
class DigitKeyFilter;

class TForm1 : public QWidget
{
public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    // Where "См. ГОСТ" looks for and writes the document: the program's
    // folder first, then the user's data folder.
    void setDocumentFolders(const QString &programFolder, const QString &dataFolder);

    // The event handlers, as the controls' user actions run them.
    void FormCreate();
    void CBTypeChange();
    void CBDiamProdChange();
    void CBDiamPopChange();
    void CBClassProdChange();
    void CBClassPopChange();
    void CBStepProdChange();
    void CBStepPopChange();
    void CheckBoxOffClick();
    void BtnGoClick();
    void BtnGostClick();
    void ImageCrestMouseDown(Qt::MouseButton button, bool doubleClick);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Controls, named as the window names them.
    QLabel *ImageHelp;
    QLabel *ImageCrest;
    CrestAnimation *AnimateCrest;
    QFrame *Panel1;
    QComboBox *CBType;
    QComboBox *CBRoll;
    QComboBox *CBDiamProd;
    QComboBox *CBClassProd;
    QLabel *Label1;
    QComboBox *CBStepProd;
    QLabel *Label2;
    QComboBox *CBStepProdAdd;
    QLabel *Label3;
    LineShape *Line1;
    QComboBox *CBDiamPop;
    QComboBox *CBClassPop;
    QLabel *Label4;
    QComboBox *CBStepPop;
    QLabel *Label5;
    QComboBox *CBStepPopAdd;
    QLabel *Label6;
    QLineEdit *EditWidth;
    QLabel *Label7;
    QLineEdit *EditLength;
    QLineEdit *EditFreeProd1;
    QLabel *Label8;
    QLineEdit *EditFreeProd2;
    LineShape *Line;
    QLineEdit *EditFreePop;
    QLabel *LabelHelp;
    QPlainTextEdit *MemoInfo;
    QCheckBox *CheckBoxOff;
    QPushButton *BtnGo;
    QPushButton *BtnGost;
    DigitKeyFilter *m_keyFilter;

    // Private operations.
    void ShowTypeHelp(unsigned type);
    void AddLine(const QString &text);
    static QString RepeatText(const QString &text, int count);
    void WriteDesignation();
    void CheckAgainstGost();
    void CheckPitchFit();
    void WriteCountAndMass();
    static double BarMass(const QString &cls, double diameter, double lengthCm);
    QString SaveResourceToFile(const QString &resource, const QString &path);

    // A failed step of the report: its line ends the report.
    struct ReportFailure : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    // The working values of the report.
    int MeshType = 0;
    QString RollKind;
    QString ClassProd;
    QString ClassPop;
    int DiamProd = 0;
    int StepProd = 0;
    int StepProdAdd = 0;
    int DiamPop = 0;
    int StepPop = 0;
    int StepPopAdd = 0;
    int MeshWidth = 0;
    int MeshLength = 0;
    int FreeProd1 = 0;
    int FreeProd2 = 0;
    int FreePop = 0;
    bool PitchError = false;

    int m_lines = 0;   // lines written into MemoInfo by this report
    QString m_programFolder;
    QString m_dataFolder;

    friend class BtnGoAccess;
};

} // namespace vexlo
