/*
 * Builds the solver options dialog from widgets at fixed positions and moves its settings between
 * the public members and those widgets. The caller's values go through setValues and the three
 * check box setters into members and widgets alike. From then on the two kinds of input part ways:
 * a click on a radio button writes its member at once, while the numeric edits and the check boxes
 * are read only when OK runs slotGetValues. The members are therefore a consistent set only after
 * acceptance, since a cancelled dialog may already have changed method or criteria.
 */
#include "optionDlg.h"

#include "DialogNumbers.h"
#include "DialogWidgets.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>

// Leaves the numeric edits empty and both radio groups without a checked button, so setValues has
// to run before the dialog is shown. The order of creation matters: by default Qt moves the focus
// through widgets in the order they were constructed.
optionDlg::optionDlg(QWidget* parent, const char* name, bool modal, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
    setUpDialog(*this, name, "Form1", modal, {511, 333}, tr("Form1"));

    // Radio buttons that share a group box are mutually exclusive (Qt's autoExclusive): the
    // three methods in methodGroup, the two criteria in criteriaGroup.
    auto* methodGroup =
        placeChild<QGroupBox>(this, "methodGroup", {10, 10, 230, 140}, tr("Method"));
    invkinRadio = placeChild<QRadioButton>(methodGroup, "invkinRadio", {10, 20, 150, 20},
                                           tr("Inverse kinematics"));
    rmrRadio = placeChild<QRadioButton>(methodGroup, "rmrRadio", {10, 50, 140, 20},
                                        tr("Resolve motion rate"));
    rmr2Radio = placeChild<QRadioButton>(methodGroup, "rmr2Radio", {10, 80, 200, 20},
                                         tr("Resolve motion rate with criteria"));
    placeChild<QLabel>(methodGroup, "discretLabel", {30, 110, 80, 20}, tr("Discretisation"));
    discretEdit = placeChild<QLineEdit>(methodGroup, "discretEdit", {120, 110, 70, 22});

    // Children are placed relative to their group box: the precision edit at (70, 30) in this box
    // at (10, 160) appears at (80, 190) in the dialog.
    auto* rmrGroup = placeChild<QGroupBox>(this, "rmrGroup", {10, 160, 230, 100},
                                           tr("Resolve motion rate specifications"));
    precisionEdit = placeChild<QLineEdit>(rmrGroup, "precisionEdit", {70, 30, 80, 22});
    placeChild<QLabel>(rmrGroup, "precisionLabel", {10, 30, 61, 20}, tr("Precision"));
    placeChild<QLabel>(rmrGroup, "maxiterLabel", {10, 60, 110, 20}, tr("Maximum iterations"));
    maxiterEdit = placeChild<QLineEdit>(rmrGroup, "maxiterEdit", {120, 60, 90, 22});

    auto* criteriaGroup = placeChild<QGroupBox>(this, "criteriaGroup", {250, 10, 250, 250},
                                                tr("Criteria specifications"));
    criteria1Radio = placeChild<QRadioButton>(criteriaGroup, "criteria1Radio", {20, 30, 80, 19},
                                              tr("Criteria 1"));
    auto* help1Button =
        placeChild<QPushButton>(criteriaGroup, "help1Button", {100, 30, 50, 20}, tr("Help"));
    criteria2Radio = placeChild<QRadioButton>(criteriaGroup, "criteria2Radio", {20, 60, 80, 19},
                                              tr("Criteria 2"));
    auto* help2Button =
        placeChild<QPushButton>(criteriaGroup, "help2Button", {100, 60, 50, 20}, tr("Help"));
    // The help buttons never take Enter from OK, even when one of them comes first.
    help1Button->setAutoDefault(false);
    help2Button->setAutoDefault(false);
    placeChild<QLabel>(criteriaGroup, "maxdevLabel", {30, 90, 184, 15},
                       tr("Maximum angular deviation [deg]"));
    maxdevEdit = placeChild<QLineEdit>(criteriaGroup, "maxdevEdit", {90, 110, 60, 22});
    placeChild<QLabel>(criteriaGroup, "commentLabel", {10, 140, 217, 30},
                       tr("Weight factors for optimisation process:\n"
                          "tool orientation vs joint displacements"));
    placeChild<QLabel>(criteriaGroup, "wftoolLabel", {30, 180, 138, 15},
                       tr("WF tool orientation [%]"));
    wftoolEdit = placeChild<QLineEdit>(criteriaGroup, "wftoolEdit", {170, 180, 60, 22});
    placeChild<QLabel>(criteriaGroup, "wfjointLabel", {10, 210, 158, 15},
                       tr("WF joint displacements [%]"));
    wfjointEdit = placeChild<QLineEdit>(criteriaGroup, "wfjointEdit", {170, 210, 60, 22});
    // Derived from the tool orientation's weight, so it cannot be typed in, and slotGetValues does
    // not read it.
    wfjointEdit->setReadOnly(true);

    // Below the two groups, on either side of OK: the only free room that moves no other
    // widget, then a row of its own under the first box.
    exactStepsCheck =
        placeChild<QCheckBox>(this, "exactStepsCheck", {20, 274, 180, 20}, tr("Exact angle steps"));
    // OK covers x 210 to 280 at this height: the box before it ends at 200 and this one starts at
    // 300.
    continuousRotaryCheck = placeChild<QCheckBox>(
        this, "continuousRotaryCheck", {300, 274, 200, 20}, tr("Continuous rotary axes"));
    outwardNormalsCheck = placeChild<QCheckBox>(this, "outwardNormalsCheck", {20, 304, 220, 20},
                                                tr("Normals out of the material"));

    auto* okButton = placeChild<QPushButton>(this, "okButton", {210, 270, 70, 28}, tr("OK"));
    // Enter presses OK wherever the focus is in the dialog.
    okButton->setDefault(true);

    // clicked fires when the user clicks but not on setChecked, so setValues can check a button
    // without a slot overwriting the number it has just stored.
    connect(invkinRadio, &QRadioButton::clicked, this, &optionDlg::slotInvKinRadio);
    connect(rmrRadio, &QRadioButton::clicked, this, &optionDlg::slotRmrRadio);
    connect(rmr2Radio, &QRadioButton::clicked, this, &optionDlg::slotRmr2Radio);
    connect(criteria1Radio, &QRadioButton::clicked, this, &optionDlg::slotCriteria1Radio);
    connect(help1Button, &QPushButton::clicked, this, &optionDlg::slotHelp1);
    connect(criteria2Radio, &QRadioButton::clicked, this, &optionDlg::slotCriteria2Radio);
    connect(help2Button, &QPushButton::clicked, this, &optionDlg::slotHelp2);
    connect(okButton, &QPushButton::clicked, this, &optionDlg::slotGetValues);
    // textChanged also fires when setText changes the text, so the complement follows setValues as
    // well as typing.
    connect(wftoolEdit, &QLineEdit::textChanged, this, &optionDlg::slotUpdateWFJoint);
}

void optionDlg::setValues(int newMethod, int newCriteria, double newPrecision,
                          int newDiscretisation, std::uint32_t newMaxIter, double newMaxDeviation,
                          double newOrientationFactor)
{
    method = newMethod;
    // A criterion other than 0 checks Criteria 2 below, and its number stays as given until a
    // button is clicked.
    criteria = newCriteria;
    precision = newPrecision;
    discretisation = newDiscretisation;
    maxIter = newMaxIter;
    maxDeviation = newMaxDeviation;
    orientationFactor = newOrientationFactor;

    // A method number outside 0..2 shows as the method with criteria but is kept as given
    // until a button is clicked.
    (method == 0 ? invkinRadio : method == 1 ? rmrRadio : rmr2Radio)->setChecked(true);
    (criteria == 0 ? criteria1Radio : criteria2Radio)->setChecked(true);

    precisionEdit->setText(dialognumbers::shown(precision));
    discretEdit->setText(QString::asprintf("%d", discretisation));
    maxiterEdit->setText(QString::asprintf("%u", maxIter));
    maxdevEdit->setText(dialognumbers::shown(maxDeviation));
    wftoolEdit->setText(dialognumbers::shown(orientationFactor * 100));
    // Set after the orientation's edit, whose textChanged may already have filled this one from
    // the digits displayed there; here it comes from the factor itself. A factor of 0.25 shows as
    // 25 and 75.
    wfjointEdit->setText(dialognumbers::shown(100 - orientationFactor * 100));
}

// The check boxes are outside setValues: each has its own setter, and one that is not called
// leaves its member false and its box unchecked.
void optionDlg::setExactAngleSteps(bool exact)
{
    exactAngleSteps = exact;
    exactStepsCheck->setChecked(exact);
}

void optionDlg::setContinuousRotary(bool continuous)
{
    continuousRotary = continuous;
    continuousRotaryCheck->setChecked(continuous);
}

void optionDlg::setOutwardNormals(bool outward)
{
    outwardNormals = outward;
    outwardNormalsCheck->setChecked(outward);
}

// Shared by the three method slots. setChecked emits no clicked, so calling it from a slot
// connected to clicked does not run that slot again.
void optionDlg::selectMethod(int value, QRadioButton* button)
{
    method = value;
    // A click has checked the button already; a call from code checks it here. Either way its
    // group box's exclusivity turns the other method buttons off.
    button->setChecked(true);
}

void optionDlg::selectCriteria(int value, QRadioButton* button)
{
    criteria = value;
    button->setChecked(true);
}

void optionDlg::slotInvKinRadio()
{
    selectMethod(0, invkinRadio);
}

void optionDlg::slotRmrRadio()
{
    selectMethod(1, rmrRadio);
}

void optionDlg::slotRmr2Radio()
{
    selectMethod(2, rmr2Radio);
}

void optionDlg::slotCriteria1Radio()
{
    selectCriteria(0, criteria1Radio);
}

void optionDlg::slotHelp1()
{
    // Without a parent the box is a top-level window of its own; the call returns only once the
    // user has closed it.
    QMessageBox::information(nullptr, tr("Criteria 1 help"),
                             tr("This criteria tries to reach the mean articular "
                                "positions of the machine (i.e. in the global axis)"));
}

void optionDlg::slotCriteria2Radio()
{
    selectCriteria(1, criteria2Radio);
}

void optionDlg::slotHelp2()
{
    QMessageBox::information(
        nullptr, tr("Criteria 2 help"),
        tr("This criteria tries to reach the mean articular positions of the machine "
           "in the context of the millingof this part (i.e. in the part axis)"));
}

void optionDlg::slotGetValues()
{
    precision = dialognumbers::finite(precisionEdit->text());
    discretisation = dialognumbers::integer(discretEdit->text());
    maxIter = dialognumbers::count(maxiterEdit->text());
    maxDeviation = dialognumbers::finite(maxdevEdit->text());
    // Turns the percentage back into the fraction that setValues multiplied by 100: 25 in the edit
    // becomes 0.25.
    orientationFactor = dialognumbers::finite(wftoolEdit->text()) * 0.01;
    exactAngleSteps = exactStepsCheck->isChecked();
    continuousRotary = continuousRotaryCheck->isChecked();
    outwardNormals = outwardNormalsCheck->isChecked();
    // Comes last because it closes the dialog and emits accepted: whoever reacts to that must find
    // the members already filled.
    done(QDialog::Accepted);
}

void optionDlg::slotUpdateWFJoint(const QString& text)
{
    // Typing 40 shows 60. Nothing is connected to the joint edit's own changes, so this cannot
    // loop back.
    wfjointEdit->setText(dialognumbers::shown(100 - dialognumbers::finite(text)));
}
