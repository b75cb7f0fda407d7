#pragma once

#include <QDialog>

#include <cstdint>

class QCheckBox;
class QLineEdit;
class QRadioButton;

// Chooses the joint-solving method and its criterion, and edits the solvers' numeric settings
// with the tool orientation's share of the criteria weighting. The caller puts the values in
// with setValues and reads the public members after the dialog is accepted.
class optionDlg : public QDialog
{
    Q_OBJECT
public:
    explicit optionDlg(QWidget* parent = nullptr, const char* name = nullptr, bool modal = false,
                       Qt::WindowFlags flags = {});

    // Stores the seven values, checks the radio buttons of the method and the criterion, and
    // fills the edits; the orientation factor is shown in percent, with its complement.
    void setValues(int method, int criteria, double precision, int discretisation,
                   std::uint32_t maxIter, double maxDeviation, double orientationFactor);

    // Shows whether methods 1 and 2 take exact angle steps; the box is read back on OK.
    void setExactAngleSteps(bool exact);
    // Shows whether the rows turn C the short way; the box is read back on OK.
    void setContinuousRotary(bool continuous);
    // Shows whether the poses take the face's normal out of the material; read back on OK.
    void setOutwardNormals(bool outward);

    int method = 0;                 // 0 inverse kinematics, 1 resolved motion rate, 2 with criteria
    int criteria = 0;               // 0 Criteria 1, 1 Criteria 2
    double precision = 0.0;         // solver precision
    int discretisation = 0;         // discretisation count
    std::uint32_t maxIter = 0;      // maximum iterations
    double maxDeviation = 0.0;      // maximum angular deviation, degrees
    double orientationFactor = 0.0; // weight factor of the tool orientation, fraction 0..1
    bool exactAngleSteps = false;   // methods 1 and 2 add their angular steps in degrees
    bool continuousRotary = false;  // every method's rows turn C the short way
    bool outwardNormals = false;    // the poses take the face's normal out of the material

public slots:
    // Selects inverse kinematics (method 0).
    void slotInvKinRadio();
    // Selects resolved motion rate (method 1).
    void slotRmrRadio();
    // Selects resolved motion rate with criteria (method 2).
    void slotRmr2Radio();
    // Selects Criteria 1 (criteria 0).
    void slotCriteria1Radio();
    // Explains Criteria 1 in a message box.
    void slotHelp1();
    // Selects Criteria 2 (criteria 1).
    void slotCriteria2Radio();
    // Explains Criteria 2 in a message box.
    void slotHelp2();
    // Reads the five numeric edits and the three boxes into the members and accepts the dialog.
    void slotGetValues();
    // Shows the joint displacements' percentage: 100 minus the tool orientation's.
    void slotUpdateWFJoint(const QString& text);

private:
    void selectMethod(int value, QRadioButton* button);
    void selectCriteria(int value, QRadioButton* button);

    QRadioButton* invkinRadio;
    QRadioButton* rmrRadio;
    QRadioButton* rmr2Radio;
    QRadioButton* criteria1Radio;
    QRadioButton* criteria2Radio;
    QLineEdit* discretEdit;
    QLineEdit* precisionEdit;
    QLineEdit* maxiterEdit;
    QLineEdit* maxdevEdit;
    QLineEdit* wftoolEdit;
    QLineEdit* wfjointEdit;
    QCheckBox* exactStepsCheck;
    QCheckBox* continuousRotaryCheck;
    QCheckBox* outwardNormalsCheck;
};
